#pragma once
#include "theoryframe.h"

#include <array>

class FcLabel;
class QAbstractButton;

// Theory section two: the ISDN user part. The structure of its messages, the
// call set-up and release between two exchanges, the tables of messages and
// parameters, the routing label, the parameters of IAM, ACM and REL, and a
// captured IAM taken apart octet by octet (the coding example).
class Tteor2 : public TheoryFrame {
    Q_OBJECT
public:
    explicit Tteor2(QWidget* parent = nullptr);

    // The coding example is the place the parameter pages return to.
    bool FromExample = false;

    // "TabSheet2": the structure of a message, scrolled in Panel9.
    QLabel* Label23 = nullptr;
    LabPanel* Panel9 = nullptr;
    PictureBox* Image1 = nullptr;
    QScrollBar* ScrollBar1 = nullptr;
    FcLabel* fcLabel1 = nullptr;
    FcLabel* fcLabel2 = nullptr;
    FcLabel* fcLabel3 = nullptr;

    // "TabSheet3": the call flow and its animation.
    PictureBox* Image5 = nullptr;
    PictureBox* Image6 = nullptr;
    FcShapeBtn* fcShapeBtn4 = nullptr;   // IAM
    FcShapeBtn* fcShapeBtn5 = nullptr;   // ACM
    FcShapeBtn* fcShapeBtn6 = nullptr;   // ANM
    FcShapeBtn* fcShapeBtn7 = nullptr;   // REL
    FcShapeBtn* fcShapeBtn8 = nullptr;   // RLC
    FcImageBtn* fcImageBtn2 = nullptr;   // "Начать" / "Далее"; its Tag is the step
    FcImageBtn* fcImageBtn3 = nullptr;   // "Показать с начала"

    // "TabSheet4": the message table in two parts.
    QLabel* Label5 = nullptr;
    QStackedWidget* PageControl3 = nullptr;
    QWidget* TabSheet20 = nullptr;
    QWidget* TabSheet21 = nullptr;
    PictureBox* Image2 = nullptr;
    PictureBox* Image19 = nullptr;
    FcImageBtn* fcImageBtn8 = nullptr;
    FcImageBtn* fcImageBtn9 = nullptr;

    // "TabSheet5": the routing label and its three texts.
    PictureBox* Image3 = nullptr;
    QLabel* Label7 = nullptr;
    QLabel* Label24 = nullptr;
    QLabel* Label25 = nullptr;
    FcShapeBtn* fcShapeBtn1 = nullptr;   // OPC | DPC
    FcShapeBtn* fcShapeBtn2 = nullptr;   // CIC | SLS
    FcShapeBtn* fcShapeBtn3 = nullptr;   // Routing Label

    // "TabSheet6": the parameter table in two parts.
    QLabel* Label8 = nullptr;
    QStackedWidget* PageControl2 = nullptr;
    QWidget* TabSheet18 = nullptr;
    QWidget* TabSheet19 = nullptr;
    PictureBox* Image4 = nullptr;
    PictureBox* Image17 = nullptr;
    FcLabel* fcLabel4 = nullptr;         // "см. таблицу"
    FcImageBtn* fcImageBtn6 = nullptr;
    FcImageBtn* fcImageBtn7 = nullptr;

    // "TabSheet7": the initial address message and its clickable rows.
    QLabel* Label3 = nullptr;
    PictureBox* Image7 = nullptr;
    FcLabel* Label19 = nullptr;
    FcLabel* Label4 = nullptr;
    FcLabel* Label6 = nullptr;
    FcLabel* Label9 = nullptr;
    FcLabel* Label10 = nullptr;
    FcLabel* Label11 = nullptr;
    FcLabel* Label12 = nullptr;
    FcLabel* Label13 = nullptr;
    QLabel* Label20 = nullptr;           // "0000 0001"
    QLabel* Label14 = nullptr;

    // "TabSheet8" to "TabSheet12", the parameter pages shared with test part two.
    FcShapeBtn* fcShapeBtn9 = nullptr;
    FcShapeBtn* fcShapeBtn10 = nullptr;
    FcShapeBtn* fcShapeBtn11 = nullptr;
    FcShapeBtn* fcShapeBtn12 = nullptr;
    FcShapeBtn* fcShapeBtn13 = nullptr;

    // "TabSheet13" to "TabSheet16": ACM, ANM, REL, RLC.
    QLabel* Label15 = nullptr;
    PictureBox* Image13 = nullptr;
    FcLabel* Label48 = nullptr;
    QLabel* Label49 = nullptr;
    QLabel* Label29 = nullptr;
    PictureBox* Image14 = nullptr;
    QLabel* Label30 = nullptr;
    PictureBox* Image15 = nullptr;
    FcLabel* Label50 = nullptr;
    QLabel* Label53 = nullptr;
    QLabel* Label31 = nullptr;
    PictureBox* Image16 = nullptr;

    // "TabSheet30" and "TabSheet31": backward call and cause indicators,
    // each with a text in two parts.
    PictureBox* Image28 = nullptr;
    QLabel* Label46 = nullptr;
    QLabel* Label47 = nullptr;
    FcImageBtn* fcImageBtn18 = nullptr;
    FcImageBtn* fcImageBtn19 = nullptr;
    FcShapeBtn* fcShapeBtn15 = nullptr;
    PictureBox* Image29 = nullptr;
    QLabel* Label51 = nullptr;
    QLabel* Label52 = nullptr;
    FcImageBtn* fcImageBtn20 = nullptr;
    FcImageBtn* fcImageBtn21 = nullptr;
    FcShapeBtn* fcShapeBtn16 = nullptr;

    // "TabSheet17": the coding example.
    QLabel* Label45 = nullptr;
    QLabel* Label44 = nullptr;
    std::array<FcImageBtn*, 8> segments{};   // fcImageBtn10 .. fcImageBtn17
    PictureBox* Image18 = nullptr;
    QStackedWidget* PageControl4 = nullptr;
    FcImageBtn* fcImageBtn4 = nullptr;       // down
    FcImageBtn* fcImageBtn5 = nullptr;       // up
    FcShapeBtn* fcShapeBtn14 = nullptr;      // in the column: back to the example
    FcShapeBtn* WorkbenchButton = nullptr;   // in the column: "Разбор сообщения"

    // Handlers.
    void FormShow();
    void fcImageBtn1Click() override;
    void fcButtonGroup3fcShapeBtn2Click();
    void ScrollBar1Change(int position);
    void fcLabel2Click(QObject* sender);
    void fcShapeBtn5Click(QObject* sender);
    void fcShapeBtn4MouseEnter(FcShapeBtn* sender);
    void fcShapeBtn4MouseLeave(FcShapeBtn* sender);
    void fcImageBtn2Click();
    void fcImageBtn3Click();
    void fcShapeBtn3Click();
    void fcShapeBtn1Click();
    void fcShapeBtn2Click();
    void Label19Click();
    void Label4Click(QObject* sender);
    void fcShapeBtn9Click();
    void fcShapeBtn15Click();
    void fcShapeBtn16Click();
    void fcImageBtn8Click();
    void fcImageBtn9Click();
    void fcImageBtn7Click();
    void fcImageBtn6Click();
    void fcImageBtn18Click();
    void fcImageBtn19Click();
    void fcImageBtn20Click();
    void fcImageBtn21Click();
    void fcImageBtn10Click(QObject* sender);
    void fcImageBtn4Click();
    void fcImageBtn5Click();
    void Label32Click(QObject* sender);
    void WorkbenchButtonClick();

protected:
    void startShowing() override;

private:
    void buildPage1();
    void buildPage2();
    void buildPage3();
    void buildMessageTable();
    void buildRoutingLabel();
    void buildParameterTable();
    void buildIam();
    void buildParameterPages();
    void buildAcmToRlc();
    void buildIndicatorPages();
    void buildExample();
    void buildExampleColumn();

    // Shared by the pages.
    static PictureBox* addPicture(QWidget* parent, const char* name, const QRect& r, const QString& resource);
    FcImageBtn* addArrow(QWidget* parent, const char* name, QPoint at, bool up);
    FcShapeBtn* addBackArrow(QWidget* parent, const char* name, QPoint at);
    FcLabel* addRowLabel(QWidget* parent, const char* name, const QRect& r, int tag);
    QLabel* addFramedText(QWidget* parent, const char* name, const QRect& r, const QString& text,
                          const QColor& color, const QFont& font, const QColor& ground);
    QStackedWidget* addSubPages(QWidget* parent, const char* name, const QRect& r);
    QWidget* addSubPage(QStackedWidget* pages, const char* name);
    static void stepSubPage(QStackedWidget* pages, int by);
    static void keepClearOfArrows(std::initializer_list<QLabel*> texts, int arrowsLeft);
    static void showOneOf(QWidget* shown, std::initializer_list<QWidget*> hidden);
    void openMessagePage(int n);

    ScrolledPicture m_structure{};
};
