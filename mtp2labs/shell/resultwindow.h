#pragma once
#include "formkit.h"
#include "journal.h"

class QPushButton;

// The outcome of the last finished test: who, how many questions, how many
// right, how long and the grade. The test writes the values (PassResults);
// the menu shows the window as often as the student likes.
class TFormOzenka : public LabForm {
    Q_OBJECT
public:
    explicit TFormOzenka(QWidget* parent = nullptr);

    QLabel* Image1;
    QFrame* Shape1;
    QLabel* Label7;
    QLabel* LabelSoname;
    QLabel* Label8;
    QLabel* LabelGroup;
    QLabel* Label9;
    QLabel* Label10;
    QLabel* LabelVopros;
    QLabel* Label11;
    QLabel* LabelVerno;
    QLabel* Label12;
    QLabel* LabelTime;
    QLabel* Label1;
    QLabel* LabelResult;

    // The result on paper and in the journal.
    QPushButton* ButtonPrint;
    QPushButton* ButtonPdf;
    QLabel* LabelJournal;     // where the result is kept when the journal refused it
    journal::Record shown;    // the result on screen, for printing

    // A finished test's record and what became of it in the journal.
    void showRecord(const journal::Record& r, const journal::Written& w);
};
