#pragma once
#include "formkit.h"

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
};
