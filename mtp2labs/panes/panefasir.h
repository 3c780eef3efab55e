#pragma once
#include "panekit.h"

// Work 2: the functions of level 2, the path of signal units through its
// blocks, and link alignment.
class PaneFasir : public TheoryPane {
    Q_OBJECT
public:
    explicit PaneFasir(QWidget* menu);

    QLabel* Label2;
    PaneText* Memo12;
    QLabel* Label3;
    ChartSurface* Chart2;
    QPushButton* BBMSU;
    QPushButton* BBLSSU;
    QPushButton* BBFISU;
    PaneText* Memo13;
    QLineEdit* Edit1;
    QLineEdit* Edit2;
    QLineEdit* Edit3;
    QLineEdit* Edit4;
    QLineEdit* Edit5;
    QLineEdit* Edit6;
    QLineEdit* Edit7;
    ChartSurface* Chart1;
    QPushButton* BBFas;

    void ScrollBoxFasirResize();

protected:
    void paneResized() override { ScrollBoxFasirResize(); }
};
