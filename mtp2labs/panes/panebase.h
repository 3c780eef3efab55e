#pragma once
#include "panekit.h"

// Work 4: the basic error-correction method.
class PaneBase : public TheoryPane {
    Q_OBJECT
public:
    explicit PaneBase(QWidget* menu);

    QLabel* Label5;
    PaneText* Memo16;
    QLineEdit* Edit9;
    ChartSurface* ChartBase;
    QPushButton* BBBase;

    void ScrollBoxBaseResize();

protected:
    void paneResized() override { ScrollBoxBaseResize(); }
};
