#pragma once
#include "formkit.h"
#include "journal.h"
#include "questionbank.h"

#include <array>

class ChartSurface;
class QListWidget;
class QPushButton;
class QTimer;
class UpperEdit;

// One test of the chosen work: question 0 first, then 29 more drawn at
// random without repetition, answered by typing or by ticks. It counts right
// and wrong answers, runs a clock and at the end grades the run, hands the
// results to the result window and returns to the menu.
class TFormTest2 : public LabForm {
    Q_OBJECT
public:
    explicit TFormTest2(QWidget* parent = nullptr);

    QLabel* Image1;
    LabBevel* Bevel1;
    LabBevel* Bevel2;
    QLabel* Label1;
    QLabel* Label2;
    QLabel* LabelVerno;
    QLabel* LabelNeverno;
    LabBevel* Bevel3;
    QLabel* LabelMin;
    QLabel* LabelTime;
    QLabel* LabelVopros;
    QLabel* LabelVopros2;
    UpperEdit* EditOtvet;
    QListWidget* CheckListBox1;
    QPushButton* Dalee;
    QPushButton* Dalee1;
    ChartSurface* ChartAnima;
    ChartSurface* ChartImage;
    QTimer* Timer1;

    // The state of the run; a test resets what it needs when it starts.
    Bank VoprWork{};                 // working copy of the chosen work's bank
    int NomVopr = 0;                 // question on screen; the menu sets 0 before a test
    std::array<int, 54> AskedList{}; // questions asked so far, entry 0 is question 0
    int AskCount = 0;                // number of the question on screen, 1..30
    int VernoCount = 0;
    int NevernoCount = 0;
    double Percent = 0;
    int Tick10 = 0;                  // 0..9, advanced by the clock, never reset
    int Seconds = 0;
    double Minutes = 0;
    double SecPart = 0;
    QString TimeText;                // "minutes:seconds", no leading zeros
    journal::Run run;                // the test as the journal gets it

    void FormActivate();
    void DaleeClick();
    void Dalee1Click();
    void Timer1Timer();
    void FormClose();
    void FormResize();
    void ChartAnimaClick();

    void ShowVopros(int k);
    void ShowTextVopros(int k);
    void ShowImageVopros(int k);
    void ShowAnimaVopros(int k);
    void ShowMultiVopros(int k);
    void NextVopros();
    void PassResults();
    static int GradeOf(double p);

    // The form's width as the original counts it (with its frame); the
    // layout switches at 600.
    int formWidth() const { return lab::outerWidthOf(width()); }

protected:
    void opened() override;
    void resizeEvent(QResizeEvent* e) override;

public slots:
    void done(int r) override;

private:
    void showNext(QPushButton* next);
    void keepClockReadable();
    void answered(bool right);
    void finishTest();
    // The drawings that belong to a question: the still picture on
    // ChartImage and the scene on ChartAnima, which ends by putting the
    // question text into LabelVopros2.
    void drawQuestionPicture(const vopr& q);
    void playQuestionScene(const vopr& q);
};

// A question's text as a label shows it: the stored "\r\n" pairs become
// line breaks.
QString shownText(const QString& stored);
