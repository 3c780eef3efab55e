#pragma once
#include "panekit.h"

// Work 3: the preventive cyclic retransmission method.
class PanePCP : public TheoryPane {
    Q_OBJECT
public:
    explicit PanePCP(QWidget* menu);

    QLabel* Label4;
    PaneText* Memo15;
    QLineEdit* Edit8;
    ChartSurface* ChartPCP;
    QPushButton* BBPCP;

    void ScrollBoxPCPResize();

protected:
    void paneResized() override { ScrollBoxPCPResize(); }
};
