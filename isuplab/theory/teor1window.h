#pragma once
#include "theoryframe.h"

class QAbstractButton;

// Theory section one: characteristics of the signalling system, its
// reference model with the three levels of the message transfer part, and
// the fields of the signal units.
class Tteor1 : public TheoryFrame {
    Q_OBJECT
public:
    explicit Tteor1(QWidget* parent = nullptr);

    // "TabSheet2": the reference model and its level buttons.
    PictureBox* Image1 = nullptr;
    QScrollBar* ScrollBar1 = nullptr;
    FcShapeBtn* fcShapeBtn1 = nullptr;
    FcShapeBtn* fcShapeBtn2 = nullptr;
    FcShapeBtn* fcShapeBtn3 = nullptr;
    // "TabSheet3": the field strip.
    FcButtonGroup* fcButtonGroup2 = nullptr;
    // "TabSheet7" and "TabSheet8": the texts coloured by the pressed field.
    QLabel* Label9 = nullptr;
    QLabel* Label10 = nullptr;
    QLabel* Label11 = nullptr;
    QLabel* Label14 = nullptr;
    QLabel* Label15 = nullptr;
    QLabel* Label16 = nullptr;
    // "TabSheet8": the acknowledgement procedures scrolled in Panel7.
    LabPanel* Panel7 = nullptr;
    PictureBox* Image5 = nullptr;
    QLabel* Label12 = nullptr;
    QLabel* Label13 = nullptr;
    QScrollBar* ScrollBar2 = nullptr;

    // "Да" confirmed leaving the program.
    bool QuitOnClose = false;

    void FormActivate();
    void fcShapeBtn1Click(QAbstractButton* sender);
    void ScrollBar1Change(int position);
    void ScrollBar2Change(int position);
    void fcButtonGroup2Change(QAbstractButton* from, QAbstractButton* to);
    void fcButtonGroup2fcShapeBtn1Click();
    void fcButtonGroup2fcShapeBtn10Click();
    void fcButtonGroup2fcShapeBtn1MouseEnter(FcShapeBtn* sender);
    void fcButtonGroup2fcShapeBtn1MouseLeave(FcShapeBtn* sender);
    void Button1Click() override;

protected:
    void startShowing() override;
    bool leavesProgramOnClose() const override { return QuitOnClose; }

private:
    void buildPage1();
    void buildPage2();
    void buildPage3();
    void buildLevelPages();
    void buildFieldPages();
    QString pressedField() const;
    QVector<ScrolledPicture> m_scrolled;
};
