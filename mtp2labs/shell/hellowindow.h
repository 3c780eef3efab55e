#pragma once
#include "formkit.h"

class QGroupBox;
class QPushButton;
class UpperEdit;

// The first real window: the student picks one of the four works, then
// registers with surname and group. Its controls hold the facts the other
// windows read: the work number (LabelNomer), surname and group.
class TFormHello : public LabForm {
    Q_OBJECT
public:
    explicit TFormHello(QWidget* parent = nullptr);

    QGroupBox* GroupBoxLabs;
    QLabel* Image1;
    QLabel* Label3;
    QLabel* Label4;
    QLabel* Image3;
    QLabel* Image4;
    QPushButton* BitBtnLab1;
    QPushButton* BitBtnLab2;
    QPushButton* BitBtnLab3;
    QPushButton* BitBtnLab4;
    QPushButton* BitBtnLab5;
    QPushButton* ButtonJournal;   // "Журнал результатов", for the teacher
    QPushButton* BitBtnLab6;   // the link lab

    QGroupBox* GroupBoxHello;
    QLabel* Image2;
    LabBevel* Bevel1;
    QLabel* Label5;
    QLabel* LabelNomer;
    QLabel* LabelCaption;
    QLabel* Label2;
    UpperEdit* EditSoname;
    QLabel* Label1;
    UpperEdit* EditGroup;
    QPushButton* BBStart;

    void BitBtnLab1Click();
    void BitBtnLab2Click();
    void BitBtnLab3Click();
    void BitBtnLab4Click();
    void BitBtnLab5Click();
    void BitBtnLab6Click();
    void BBStartClick();

signals:
    // The window was closed: the program ends.
    void closed();

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void OpenRegistration();
    void chooseWork(int index);
};
