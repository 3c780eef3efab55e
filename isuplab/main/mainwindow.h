#pragma once
#include "errors.h"
#include "fcimagebtn.h"
#include "fcimager.h"
#include "fclabel.h"
#include "fcstatusbar.h"

#include <QDialog>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QStackedWidget>
#include <QWidget>
#include <functional>

// The lab work's main window: a full-screen wizard of hidden-tab pages that
// registers the student, opens the four stages of the work in their order and
// grades the run. Everything the run needs lives in its controls.
class TForm1 : public QWidget {
    Q_OBJECT
public:
    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

    QStackedWidget* PageControl1 = nullptr;
    QWidget *TabSheet1 = nullptr, *TabSheet2 = nullptr, *TabSheet3 = nullptr, *TabSheet4 = nullptr,
            *TabSheet5 = nullptr, *TabSheet6 = nullptr, *TabSheet7 = nullptr, *TabSheet8 = nullptr;

    // Title page, built with the window.
    FcImager* Image1 = nullptr;
    FcLabel *fcLabel16 = nullptr, *fcLabel1 = nullptr, *fcLabel17 = nullptr;
    FcImageBtn *fcImageBtn1 = nullptr, *fcImageBtn8 = nullptr, *fcImageBtn10 = nullptr,
               *fcImageBtn9 = nullptr;
    FcImageBtn* WorkbenchBtn = nullptr;   // "Разбор сообщения"

    // The other pages are built when they are first shown or one of their
    // controls is first asked for, so that the title page comes up sooner.
    // Registration page.
    FcImager* Image2() { return control<FcImager>(2, "Image2"); }
    FcLabel* fcLabel2() { return control<FcLabel>(2, "fcLabel2"); }
    FcLabel* fcLabel3() { return control<FcLabel>(2, "fcLabel3"); }
    FcLabel* fcLabel4() { return control<FcLabel>(2, "fcLabel4"); }
    QLineEdit* Edit1() { return control<QLineEdit>(2, "Edit1"); }
    QLineEdit* Edit2() { return control<QLineEdit>(2, "Edit2"); }
    FcImageBtn* fcImageBtn2() { return control<FcImageBtn>(2, "fcImageBtn2"); }
    FcStatusBar* fcStatusBar1() { return control<FcStatusBar>(2, "fcStatusBar1"); }
    // Pages between the stages.
    FcImager* Image3() { return control<FcImager>(3, "Image3"); }
    FcLabel* fcLabel5() { return control<FcLabel>(3, "fcLabel5"); }
    FcImageBtn* fcImageBtn3() { return control<FcImageBtn>(3, "fcImageBtn3"); }
    FcImager* Image4() { return control<FcImager>(4, "Image4"); }
    FcLabel* fcLabel6() { return control<FcLabel>(4, "fcLabel6"); }
    FcImageBtn* fcImageBtn4() { return control<FcImageBtn>(4, "fcImageBtn4"); }
    FcImager* Image5() { return control<FcImager>(5, "Image5"); }
    FcLabel* fcLabel7() { return control<FcLabel>(5, "fcLabel7"); }
    FcImageBtn* fcImageBtn5() { return control<FcImageBtn>(5, "fcImageBtn5"); }
    // Work-finished page.
    FcImager* Image9() { return control<FcImager>(6, "Image9"); }
    FcLabel* fcLabel8() { return control<FcLabel>(6, "fcLabel8"); }
    FcImageBtn* fcImageBtn6() { return control<FcImageBtn>(6, "fcImageBtn6"); }
    FcStatusBar* fcStatusBar2() { return control<FcStatusBar>(6, "fcStatusBar2"); }
    // Results page. Label4's Tag is the score store of the current run.
    FcImager* Image7() { return control<FcImager>(7, "Image7"); }
    FcLabel* fcLabel9() { return control<FcLabel>(7, "fcLabel9"); }
    FcLabel* fcLabel10() { return control<FcLabel>(7, "fcLabel10"); }
    FcLabel* fcLabel11() { return control<FcLabel>(7, "fcLabel11"); }
    FcLabel* fcLabel12() { return control<FcLabel>(7, "fcLabel12"); }
    FcLabel* fcLabel13() { return control<FcLabel>(7, "fcLabel13"); }
    FcLabel* fcLabel14() { return control<FcLabel>(7, "fcLabel14"); }
    FcLabel* fcLabel15() { return control<FcLabel>(7, "fcLabel15"); }
    QLabel* Label1() { return control<QLabel>(7, "Label1"); }
    QLabel* Label2() { return control<QLabel>(7, "Label2"); }
    QLabel* Label3() { return control<QLabel>(7, "Label3"); }
    QLabel* Label4() { return control<QLabel>(7, "Label4"); }
    QLabel* Label5() { return control<QLabel>(7, "Label5"); }
    QLabel* Label6() { return control<QLabel>(7, "Label6"); }
    QLabel* Label7() { return control<QLabel>(7, "Label7"); }
    FcImageBtn* fcImageBtn7() { return control<FcImageBtn>(7, "fcImageBtn7"); }
    // About page.
    QFrame* Panel1() { return control<QFrame>(8, "Panel1"); }
    FcImager* Image6() { return control<FcImager>(8, "Image6"); }
    FcImager* Image8() { return control<FcImager>(8, "Image8"); }
    QLabel* Label8() { return control<QLabel>(8, "Label8"); }
    QLabel* Label9() { return control<QLabel>(8, "Label9"); }
    QLabel* Label10() { return control<QLabel>(8, "Label10"); }
    FcImageBtn* fcImageBtn11() { return control<FcImageBtn>(8, "fcImageBtn11"); }

    // Starts decoding the title page's picture on a thread of its own, so
    // that it is ready when the window is built; called by the program first
    // thing, before the fonts are set up (the two take about as long).
    static void prefetchTitlePicture();

    // The grade for a count of right answers.
    static QString Grade(int score);

    // The stages of a run, in their order.
    enum class Stage { Teor1, Part1, Teor2, Part2 };
    // Opens one stage window. By default it is ShowStageWindow of the stage's
    // window class; a test puts its own opener here to follow a run.
    std::function<void(Stage)> openStage;

    // Opens a stage window modally: hourglass while it is created, then a
    // modal run; the window is destroyed when it closes. A window that fails
    // to be created is reported by the general error handler and not shown.
    template <class W> void ShowStageWindow() {
        showStage([]() -> QDialog* { return new W; });
    }

    // Handlers.
    void FormActivate();
    void fcImageBtn1MouseEnter(FcImageBtn* Sender);
    void fcImageBtn1MouseLeave(FcImageBtn* Sender);
    void fcImageBtn1Click();
    void Edit2KeyPress(QChar Key);
    void fcImageBtn2Click();
    void fcImageBtn3Click();
    void fcImageBtn4Click();
    void fcImageBtn5Click();
    void fcImageBtn6Click();
    void fcImageBtn7Click();
    void fcImageBtn8Click();
    void fcImageBtn9Click();
    void fcImageBtn10Click();
    void fcImageBtn11Click();
    void WorkbenchBtnClick();

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    // A control of page `page` (1 to 8), the page built first if need be.
    template <class T> T* control(int page, const char* name) {
        QWidget* sheet = buildPage(page);
        return sheet->findChild<T*>(QLatin1String(name));
    }
    QWidget* buildPage(int page);
    void showStage(const std::function<QDialog*()>& create);
    void buildPages();
    void buildRegistrationPage();
    void buildResultsPage();
    void buildAboutPage();
    bool m_activated = false;
    bool m_built[8] = {};
};

// The one main window; stage windows reach the score store through it and
// end the program by closing it.
extern TForm1* Form1;
