#pragma once
#include "panekit.h"

// Work 1: the formats of the signal units, field by field.
class PaneSU : public TheoryPane {
    Q_OBJECT
public:
    explicit PaneSU(QWidget* menu);

    QLabel* Label1;
    PaneText* Memo1;
    PanePicture* Image1;
    QLabel* StaticText1;
    PanePicture* Image2;
    PaneText* Memo2;
    PanePicture* Image3;
    PaneText* Memo4;
    PaneText* Memo5;
    PanePicture* Image4;
    PaneText* Memo3;
    PanePicture* Image5;
    PaneText* Memo6;
    PaneText* Memo7;
    PanePicture* Image6;
    PaneText* Memo9;
    PanePicture* Image7;
    PaneText* Memo8;
    PanePicture* Image8;
    PaneText* Memo10;
    PanePicture* Image9;
    PaneText* Memo11;

    void ScrollBoxSUResize();

protected:
    void paneResized() override { ScrollBoxSUResize(); }
};
