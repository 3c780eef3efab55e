#pragma once
#include <QColor>
#include "testframe.h"

#include <QVector>

class FcButtonGroup;
class FcImageBtn;
class FcLabel;
class FcShapeBtn;
class LabBevel;
class LabPanel;
class PictureBox;
class QCheckBox;
class QLineEdit;
class QRadioButton;
class QScrollBar;

namespace lab { class KeyFilter; }

// Test part one: ten questions on the characteristics of SS7 (levels of the
// message transfer part, signal units and their fields, the service
// information octet, time slots), one per page, on the test frame.
class Tpart1 : public TestFrame {
    Q_OBJECT
public:
    explicit Tpart1(QWidget* parent = nullptr);

    // The red and the fuchsia that mark the options a wrong answer missed:
    // light tints, so that the options' maroon, purple and blue captions stay
    // legible on them.
    static inline const QColor MarkRed{0xFF, 0xA0, 0xA0};
    static inline const QColor MarkFuchsia{0xFF, 0xA8, 0xFF};

    QStackedWidget* PageControl1 = nullptr;
    QWidget *TabSheet1 = nullptr, *TabSheet2 = nullptr, *TabSheet3 = nullptr, *TabSheet4 = nullptr,
            *TabSheet5 = nullptr, *TabSheet6 = nullptr, *TabSheet7 = nullptr, *TabSheet8 = nullptr,
            *TabSheet9 = nullptr, *TabSheet10 = nullptr;
    LabPanel *Panel1 = nullptr, *Panel2 = nullptr, *Panel3 = nullptr, *Panel4 = nullptr,
             *Panel5 = nullptr, *Panel6 = nullptr, *Panel7 = nullptr, *Panel8 = nullptr,
             *Panel9 = nullptr, *Panel10 = nullptr;

    // The counter panel's right-answers caption, value and frame.
    QLabel* Label4 = nullptr;
    QLabel* Label6 = nullptr;
    LabBevel* Bevel1 = nullptr;

    // Question 1.
    QLabel* Label1 = nullptr;
    QCheckBox *CheckBox1 = nullptr, *CheckBox2 = nullptr, *CheckBox3 = nullptr, *CheckBox4 = nullptr,
              *CheckBox5 = nullptr, *CheckBox6 = nullptr, *CheckBox7 = nullptr;
    FcImageBtn* fcImageBtn1 = nullptr;
    // Question 2.
    QLabel *Label2 = nullptr, *Label9 = nullptr;
    PictureBox* Image1 = nullptr;
    QScrollBar* ScrollBar1 = nullptr;
    FcShapeBtn *fcShapeBtn1 = nullptr, *fcShapeBtn2 = nullptr, *fcShapeBtn3 = nullptr;
    // Question 3.
    QLabel* Label10 = nullptr;
    PictureBox *Image2 = nullptr, *Image3 = nullptr, *Image4 = nullptr;
    // Question 4.
    QLabel *Label11 = nullptr, *Label12 = nullptr;
    PictureBox* Image5 = nullptr;
    QLineEdit *Edit1 = nullptr, *Edit2 = nullptr, *Edit3 = nullptr;
    FcImageBtn* fcImageBtn2 = nullptr;
    // Question 5.
    QLabel* Label13 = nullptr;
    PictureBox* Image6 = nullptr;
    QRadioButton *RadioButton1 = nullptr, *RadioButton2 = nullptr, *RadioButton3 = nullptr,
                 *RadioButton4 = nullptr, *RadioButton5 = nullptr, *RadioButton6 = nullptr;
    FcImageBtn* fcImageBtn3 = nullptr;
    // Question 6.
    QLabel *Label14 = nullptr, *Label15 = nullptr, *Label16 = nullptr;
    FcButtonGroup* fcButtonGroup1 = nullptr;
    FcShapeBtn *fcButtonGroup1fcShapeBtn1 = nullptr, *fcButtonGroup1fcShapeBtn2 = nullptr,
               *fcButtonGroup1fcShapeBtn3 = nullptr, *fcButtonGroup1fcShapeBtn4 = nullptr,
               *fcButtonGroup1fcShapeBtn5 = nullptr, *fcButtonGroup1fcShapeBtn6 = nullptr,
               *fcButtonGroup1fcShapeBtn7 = nullptr, *fcButtonGroup1fcShapeBtn8 = nullptr,
               *fcButtonGroup1fcShapeBtn9 = nullptr, *fcButtonGroup1fcShapeBtn10 = nullptr,
               *fcButtonGroup1fcShapeBtn11 = nullptr;
    // Question 7.
    QLabel *Label17 = nullptr, *Label18 = nullptr;
    PictureBox* Image7 = nullptr;
    QLineEdit *Edit4 = nullptr, *Edit5 = nullptr, *Edit6 = nullptr, *Edit7 = nullptr,
              *Edit8 = nullptr, *Edit9 = nullptr;
    FcImageBtn* fcImageBtn4 = nullptr;
    // Question 8.
    QLabel* Label19 = nullptr;
    QCheckBox *CheckBox8 = nullptr, *CheckBox9 = nullptr, *CheckBox10 = nullptr, *CheckBox11 = nullptr,
              *CheckBox12 = nullptr, *CheckBox13 = nullptr;
    FcImageBtn* fcImageBtn5 = nullptr;
    // Question 9.
    QLabel *Label30 = nullptr, *Label31 = nullptr, *Label32 = nullptr;
    FcLabel *Label20 = nullptr, *Label21 = nullptr, *Label22 = nullptr, *Label23 = nullptr,
            *Label24 = nullptr, *Label25 = nullptr, *Label26 = nullptr, *Label27 = nullptr,
            *Label28 = nullptr, *Label29 = nullptr;
    FcButtonGroup* fcButtonGroup2 = nullptr;
    FcShapeBtn *fcButtonGroup2fcShapeBtn1 = nullptr, *fcButtonGroup2fcShapeBtn2 = nullptr,
               *fcButtonGroup2fcShapeBtn3 = nullptr, *fcButtonGroup2fcShapeBtn4 = nullptr,
               *fcButtonGroup2fcShapeBtn5 = nullptr, *fcButtonGroup2fcShapeBtn6 = nullptr,
               *fcButtonGroup2fcShapeBtn7 = nullptr, *fcButtonGroup2fcShapeBtn8 = nullptr,
               *fcButtonGroup2fcShapeBtn9 = nullptr, *fcButtonGroup2fcShapeBtn10 = nullptr,
               *fcButtonGroup2fcShapeBtn11 = nullptr;
    // The ten slots, left to right (the fifth button is no slot).
    QVector<FcShapeBtn*> slots9() const;
    FcImageBtn* fcImageBtn6 = nullptr;
    // Question 10.
    QLabel *Label33 = nullptr, *Label34 = nullptr, *Label35 = nullptr;
    PictureBox* Image8 = nullptr;
    QLineEdit* Edit10 = nullptr;
    FcImageBtn* fcImageBtn7 = nullptr;

    // Key filters of the answer boxes.
    lab::KeyFilter *Edit1KeyPress = nullptr, *Edit4KeyPress = nullptr, *Edit10KeyPress = nullptr;

    // Handlers.
    void FormShow();
    void fcImageBtn1Click();
    void fcShapeBtn2Click();
    void fcShapeBtn1Click();
    void ScrollBar1Change(int position);
    void Image2Click();
    void Image3Click();
    void fcImageBtn2Click();
    void TabSheet4Show();
    void fcImageBtn3Click();
    void fcButtonGroup1fcShapeBtn1Click();
    void fcImageBtn4Click();
    void TabSheet7Show();
    void fcImageBtn5Click();
    void Label20Click(FcLabel* Sender);
    void fcButtonGroup2fcShapeBtn1Click(FcShapeBtn* Sender);
    void fcImageBtn6Click();
    void fcImageBtn7Click();
    void TabSheet10Show();

protected:
    void showEvent(QShowEvent* e) override;
    void pageShown(QWidget* page) override;

private:
    void buildQuestion1();
    void buildQuestion2();
    void buildQuestion3();
    void buildQuestion4();
    void buildQuestion5();
    void buildQuestion6();
    void buildQuestion7();
    void buildQuestion8();
    void buildQuestion9();
    void buildQuestion10();
    bool m_started = false;
};
