#pragma once
#include "formkit.h"

class QScrollArea;
class QToolBar;
class QToolButton;

// The working window after registration: a toolbar over the theory pane of
// the chosen work. From here the student starts the test, looks at the
// result, opens the about window or leaves the program.
class TFormMenu : public LabForm {
    Q_OBJECT
public:
    explicit TFormMenu(QWidget* parent = nullptr);

    QToolBar* ToolBar1;
    QToolButton* ToolButton1;
    QToolButton* ToolButton2;
    QToolButton* ToolButton3;
    QToolButton* ToolButton4;
    QToolButton* ToolButton5;
    QToolButton* ToolButton6;   // the link lab, on the chosen work's preset

    QScrollArea* ScrollBoxSU;
    QScrollArea* ScrollBoxFasir;
    QScrollArea* ScrollBoxPCP;
    QScrollArea* ScrollBoxBase;

    void FormActivate();
    void ToolButton2Click();
    void ToolButton3Click();
    void ToolButton4Click();
    void ToolButton5Click();
    void ToolButton6Click();

protected:
    void opened() override;
};
