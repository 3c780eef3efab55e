#pragma once
#include "formkit.h"

// "О программе": what the program is and who made it.
class TFormAbout : public LabForm {
    Q_OBJECT
public:
    explicit TFormAbout(QWidget* parent = nullptr);

    QLabel* Image1;
    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    QLabel* Label5;
    QLabel* Label6;
    QLabel* Label4;
    QLabel* LabelLicence;
};
