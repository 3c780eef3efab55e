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

    // Title page.
    FcImager* Image1 = nullptr;
    FcLabel *fcLabel16 = nullptr, *fcLabel1 = nullptr, *fcLabel17 = nullptr;
    FcImageBtn *fcImageBtn1 = nullptr, *fcImageBtn8 = nullptr, *fcImageBtn10 = nullptr,
               *fcImageBtn9 = nullptr;
    // Registration page.
    FcImager* Image2 = nullptr;
    FcLabel *fcLabel2 = nullptr, *fcLabel3 = nullptr, *fcLabel4 = nullptr;
    QLineEdit *Edit1 = nullptr, *Edit2 = nullptr;
    FcImageBtn* fcImageBtn2 = nullptr;
    FcStatusBar* fcStatusBar1 = nullptr;
    // Pages between the stages.
    FcImager *Image3 = nullptr, *Image4 = nullptr, *Image5 = nullptr;
    FcLabel *fcLabel5 = nullptr, *fcLabel6 = nullptr, *fcLabel7 = nullptr;
    FcImageBtn *fcImageBtn3 = nullptr, *fcImageBtn4 = nullptr, *fcImageBtn5 = nullptr;
    // Work-finished page.
    FcImager* Image9 = nullptr;
    FcLabel* fcLabel8 = nullptr;
    FcImageBtn* fcImageBtn6 = nullptr;
    FcStatusBar* fcStatusBar2 = nullptr;
    // Results page. Label4's Tag is the score store of the current run.
    FcImager* Image7 = nullptr;
    FcLabel *fcLabel9 = nullptr, *fcLabel10 = nullptr, *fcLabel11 = nullptr, *fcLabel12 = nullptr,
            *fcLabel13 = nullptr, *fcLabel14 = nullptr, *fcLabel15 = nullptr;
    QLabel *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr, *Label4 = nullptr,
           *Label5 = nullptr, *Label6 = nullptr, *Label7 = nullptr;
    FcImageBtn* fcImageBtn7 = nullptr;
    // About page.
    QFrame* Panel1 = nullptr;
    FcImager *Image6 = nullptr, *Image8 = nullptr;
    QLabel *Label8 = nullptr, *Label9 = nullptr, *Label10 = nullptr;
    FcImageBtn* fcImageBtn11 = nullptr;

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

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void showStage(const std::function<QDialog*()>& create);
    void buildPages();
    void buildResultsPage();
    void buildAboutPage();
    bool m_activated = false;
};

// The one main window; stage windows reach the score store through it and
// end the program by closing it.
extern TForm1* Form1;
