#include "teor2window.h"
#include "picturetexts.h"
#include "access.h"
#include "build.h"
#include "colors.h"
#include "fcbuttongroup.h"
#include "fcimagebtn.h"
#include "fcimager.h"
#include "fclabel.h"
#include "fcshapebtn.h"
#include "labfonts.h"
#include "labpanel.h"
#include "parampages.h"
#include "picturebox.h"
#include "teor2assets.h"


#include <QLabel>
#include <QPainter>
#include <QScrollBar>
#include <QStackedWidget>

using namespace lab::col;
using teor2::tilePicture;
using teor2::framePicture;
using teor2::ownPicture;
using teor2::refPicture;

namespace {
const QString MainTile = tilePicture("tile_main.png");
const QString DetailTile = tilePicture("tile_detail.png");
const QString FieldTile = tilePicture("tile_field.png");

QString text(const char* label) { return lab::contentText(teor2::text(label)); }
QFont sans(int px, bool bold = false) { return lab::font("MS Sans Serif", px, bold); }
// The long texts of the pages: one face and size, so that each text is
// written to fit its box at it.
QFont prose() { return sans(13); }
QFont prompt() { return sans(13, true); }

// Our faces run wider than those the captions over the structure were set
// in: a caption that would be cut off by its label is set a little smaller.
QFont fitting(const QString& caption, QSize box, int px, bool bold) {
    for (; px > 9; --px) {
        const QRect need = QFontMetrics(sans(px, bold)).boundingRect(QRect(0, 0, box.width(), 100000), 0, caption);
        if (need.width() <= box.width() && need.height() <= box.height()) break;
    }
    return sans(px, bold);
}

// The grey ball of the image buttons, tinted where a button has a colour.
QImage ball(QSize size, const QColor& tint = QColor()) {
    QImage img = lab::picture(framePicture("ball.png"), size);
    if (img.isNull() || !tint.isValid()) return img;
    img = img.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QPainter p(&img);
    p.setCompositionMode(QPainter::CompositionMode_Multiply);
    p.fillRect(img.rect(), tint);
    p.setCompositionMode(QPainter::CompositionMode_DestinationIn);
    p.drawImage(0, 0, lab::picture(framePicture("ball.png"), size));
    return img;
}

// The message arrows of the call flow, top to bottom.
struct MessageArrow {
    FcShapeBtn* Tteor2::*member;
    const char* name;
    const char* caption;
    bool right;          // from exchange A to exchange B
    QRect at;
    QColor face;
    int tag;             // the message's page
    const char* what;
};
const MessageArrow Arrows[] = {
    {&Tteor2::fcShapeBtn4, "fcShapeBtn4", "IAM", true, QRect(296, 288, 129, 25), clMoneyGreen, 7,
     "Начальное адресное сообщение IAM"},
    {&Tteor2::fcShapeBtn5, "fcShapeBtn5", "ACM", false, QRect(297, 328, 129, 25), clSilver, 13,
     "Сообщение о приеме полного номера ACM"},
    {&Tteor2::fcShapeBtn6, "fcShapeBtn6", "ANM", false, QRect(297, 355, 129, 25), clSkyBlue, 14,
     "Сообщение ответа ANM"},
    {&Tteor2::fcShapeBtn7, "fcShapeBtn7", "REL", true, QRect(296, 440, 129, 25), clTeal, 15,
     "Сообщение освобождения REL"},
    {&Tteor2::fcShapeBtn8, "fcShapeBtn8", "RLC", false, QRect(296, 472, 131, 25), clCream, 16,
     "Сообщение о завершении освобождения RLC"},
};

// The clickable rows of the IAM table: each lies over one row of Image7.
struct Row {
    FcLabel* Tteor2::*member;
    const char* name;
    QRect at;
    int tag;             // the parameter's page; 0: the message type row
    const char* what;
};
const Row IamRows[] = {
    {&Tteor2::Label19, "Label19", QRect(88, 252, 289, 20), 0, "Message type"},
    {&Tteor2::Label4, "Label4", QRect(88, 277, 345, 20), 12, "Nature of connection indicators"},
    {&Tteor2::Label6, "Label6", QRect(88, 300, 345, 20), 8, "Forward call indicators"},
    {&Tteor2::Label9, "Label9", QRect(88, 323, 345, 20), 9, "Calling party's category"},
    {&Tteor2::Label10, "Label10", QRect(88, 347, 345, 20), 9, "Transmission medium requirement"},
    {&Tteor2::Label11, "Label11", QRect(88, 372, 321, 20), 10, "Called party number"},
    {&Tteor2::Label12, "Label12", QRect(88, 392, 337, 20), 11, "Calling party number"},
    {&Tteor2::Label13, "Label13", QRect(88, 416, 337, 17), 12, "Optional forward call indicators"},
};
} // namespace

Tteor2::Tteor2(QWidget* parent)
    : TheoryFrame({QStringLiteral("teor2"), QPoint(240, 256), true, QStringLiteral("TabSheet09")},
                  parent) {
    setAccessibleName(QStringLiteral("Теория, раздел 2. Подсистема пользователей ISUP"));
    buildPage1();
    buildPage2();
    buildPage3();
    buildMessageTable();
    buildRoutingLabel();
    buildParameterTable();
    buildIam();
    buildParameterPages();
    buildAcmToRlc();
    buildIndicatorPages();
    buildExample();
    QWidget* help = addHelpPage(617, text("Label22"));
    help->setAccessibleName(QStringLiteral("Помощь"));
    buildExampleColumn();
    connect(fcButtonGroup3fcShapeBtn2, &QAbstractButton::clicked, this,
            &Tteor2::fcButtonGroup3fcShapeBtn2Click);
    Panel8->raise();
    lab::orderTabsByReading(this);
}

// ---- shared pieces -------------------------------------------------------

// The large pictures are read when their page is first shown: opening the
// window must not wait for all of them.
PictureBox* Tteor2::addPicture(QWidget* parent, const char* name, const QRect& r, const QString& resource) {
    auto* img = lab::make<PictureBox>(parent, name, r.x(), r.y(), r.width(), r.height());
    img->setPictureFile(resource, r.size());
    isup::describePicture(img, resource);
    return img;
}

FcImageBtn* Tteor2::addArrow(QWidget* parent, const char* name, QPoint at, bool up) {
    auto* b = lab::make<FcImageBtn>(parent, name, at.x(), at.y(), 25, 41);
    b->setPicture(lab::picture(refPicture(up ? "arrow_up.png" : "arrow_down.png"), QSize(25, 41)));
    b->setAccessibleName(up ? QStringLiteral("Назад по таблице") : QStringLiteral("Вперед по таблице"));
    return b;
}

FcShapeBtn* Tteor2::addBackArrow(QWidget* parent, const char* name, QPoint at) {
    auto* b = lab::make<FcShapeBtn>(parent, name, at.x(), at.y(), 75, 33);
    b->setShape(FcShapeBtn::LeftArrow);
    b->setFlat(false);
    b->setColor(clSkyBlue);
    b->setCaptionColor(clBlack);
    b->setFont(sans(11, true));
    b->setCaption(QStringLiteral("      Назад"));
    b->setAccessibleName(QStringLiteral("Назад"));
    connect(b, &FcShapeBtn::entered, this, [this, b] { fcShapeBtn4MouseEnter(b); });
    connect(b, &FcShapeBtn::left, this, [this, b] { fcShapeBtn4MouseLeave(b); });
    return b;
}

FcLabel* Tteor2::addRowLabel(QWidget* parent, const char* name, const QRect& r, int tag) {
    auto* l = lab::make<FcLabel>(parent, name, r.x(), r.y(), r.width(), r.height());
    l->setClickable(true);
    if (tag) lab::setTag(l, tag);
    return l;
}

QLabel* Tteor2::addFramedText(QWidget* parent, const char* name, const QRect& r, const QString& t,
                              const QColor& color, const QFont& font, const QColor& ground) {
    QLabel* l = addText(parent, name, r, t, color, font);
    lab::setBackground(l, ground);
    // The text keeps clear of the raised frame drawn around it.
    l->setContentsMargins(4, 3, 4, 3);
    auto* frame = lab::make<LabBevel>(parent, (QByteArray(name) + "Frame").constData(), r.x(), r.y(),
                                      r.width(), r.height());
    frame->setLook(LabBevel::Raised);
    return l;
}

QStackedWidget* Tteor2::addSubPages(QWidget* parent, const char* name, const QRect& r) {
    return lab::make<QStackedWidget>(parent, name, r.x(), r.y(), r.width(), r.height());
}

QWidget* Tteor2::addSubPage(QStackedWidget* pages, const char* name) {
    auto* p = new QWidget;
    p->setObjectName(QString::fromLatin1(name));
    pages->addWidget(p);
    p->resize(pages->size());
    return p;
}

// Through the sub-pages in their order, round from the last to the first.
void Tteor2::stepSubPage(QStackedWidget* pages, int by) {
    const int n = pages->count();
    if (n) pages->setCurrentIndex(((pages->currentIndex() + by) % n + n) % n);
}

void Tteor2::showOneOf(QWidget* shown, std::initializer_list<QWidget*> hidden) {
    for (QWidget* w : hidden) w->hide();
    shown->show();
}

// ---- main pages ----------------------------------------------------------

void Tteor2::buildPage1() {
    QWidget* p = addPage("TabSheet1", {MainTile});
    addHeader(p, QStringLiteral("2.   Подсистема пользователей ISUP."), clBlack);
    QLabel* l2 = addText(p, "Label2", QRect(32, 48, 640, 24), QStringLiteral("2.1. Назначение подсистемы ISUP."),
                         clNavy, lab::font("Times New Roman", 19, true));
    l2->setWordWrap(false);
    addText(p, "Label1", QRect(32, 96, 657, 433), text("Label1"), clBlack, prose());
}

void Tteor2::buildPage2() {
    QWidget* p = addPage("TabSheet2", {MainTile});
    addHeader(p, QStringLiteral("2.2. Структура сообщений подсистемы ISUP."), clNavy);
    Label23 = addFramedText(p, "Label23", QRect(4, 32, 695, 97), text("Label23"), clBlack, prose(),
                            clMoneyGreen);

    Panel9 = lab::make<LabPanel>(p, "Panel9", 8, 136, 689, 441);
    Panel9->setColor(clSkyBlue);
    Panel9->setBevels(LabPanel::Raised, LabPanel::None, 1);
    auto* tiles = new FcImager(Panel9);
    tiles->setObjectName(QStringLiteral("Panel9Imager"));
    tiles->setPicture(lab::picture(DetailTile));
    tiles->alignToParent();
    Image1 = addPicture(Panel9, "Image1", QRect(20, 0, 659, 804), refPicture("structure.png"));

    // The labels over the picture name its parts and open their pages.
    struct Part {
        FcLabel* Tteor2::*member;
        const char* name;
        QRect at;
        const char* caption;
        int px;
        bool bold, turned;
        int tag;
    };
    const Part parts[] = {
        {&Tteor2::fcLabel1, "fcLabel1", QRect(608, 109, 39, 107), "     Этикетка\r\nмаршрутизации", 16, false,
         true, 5},
        {&Tteor2::fcLabel2, "fcLabel2", QRect(104, 216, 409, 16),
         "Тип сообщения (Message Type - MT)   (см. табл. 4/Q.763)", 13, true, false, 4},
        {&Tteor2::fcLabel3, "fcLabel3", QRect(640, 400, 25, 166), "Параметры сообщения", 16, true, true, 6},
    };
    for (const Part& part : parts) {
        auto* l = lab::make<FcLabel>(Panel9, part.name, part.at.x(), part.at.y(), part.at.width(),
                                     part.at.height());
        l->setCaption(QString::fromUtf8(part.caption));
        l->setColor(clRed);
        QSize box = part.at.size();
        if (part.turned) {
            l->setAngle(90);
            box.transpose();
        }
        l->setFont(fitting(lab::caption(QString::fromUtf8(part.caption)), box - QSize(2, 1), part.px, part.bold));
        l->setClickable(true);
        l->setAccessibleName(lab::caption(QString::fromUtf8(part.caption)).simplified());
        lab::setTag(l, part.tag);
        connect(l, &FcLabel::clicked, this, [this, l] { fcLabel2Click(l); });
        this->*part.member = l;
    }

    ScrollBar1 = addScrollBar(Panel9, "ScrollBar1", QRect(689 - 16, 0, 16, 441), 35, 20);
    m_structure = {ScrollBar1, Image1, 4, {{fcLabel2, 216}, {fcLabel1, 109}, {fcLabel3, 400}}};
    connect(ScrollBar1, &QScrollBar::valueChanged, this, &Tteor2::ScrollBar1Change);
    // The raised frame of the panel stays drawn over the picture moving in it.
    auto* frame = lab::make<LabBevel>(Panel9, "Panel9Frame", 0, 0, 689, 441);
    frame->setLook(LabBevel::Raised);
    ScrollBar1->raise();
}

void Tteor2::buildPage3() {
    QWidget* p = addPage("TabSheet3", {MainTile});
    addHeader(p, QStringLiteral("2.3. Установление и разрушение соединений по ОКС №7."), clRed);
    Image5 = addPicture(p, "Image5", QRect(56, 32, 591, 517), ownPicture("callflow.png"));
    Image6 = addPicture(p, "Image6", QRect(160, 392, 401, 35), ownPicture("speech.png"));
    Image6->setAccessibleName(QStringLiteral("Разговор / передача данных"));
    Image6->hide();
    for (const MessageArrow& a : Arrows) {
        auto* b = lab::make<FcShapeBtn>(p, a.name, a.at.x(), a.at.y(), a.at.width(), a.at.height());
        b->setShape(a.right ? FcShapeBtn::RightArrow : FcShapeBtn::LeftArrow);
        b->setFlat(false);
        b->setColor(a.face);
        b->setCaptionColor(clBlack);
        b->setFont(sans(11, true));
        b->setCaption(QString::fromLatin1(a.caption));
        b->setAccessibleName(QString::fromUtf8(a.what));
        lab::setTag(b, a.tag);
        b->hide();
        connect(b, &QAbstractButton::clicked, this, [this, b] { fcShapeBtn5Click(b); });
        connect(b, &FcShapeBtn::entered, this, [this, b] { fcShapeBtn4MouseEnter(b); });
        connect(b, &FcShapeBtn::left, this, [this, b] { fcShapeBtn4MouseLeave(b); });
        this->*a.member = b;
    }

    fcImageBtn2 = lab::make<FcImageBtn>(p, "fcImageBtn2", 320, 528, 89, 49);
    fcImageBtn2->setPicture(ball(QSize(89, 49)));
    fcImageBtn2->setCaption(QStringLiteral("Начать"));
    fcImageBtn2->setCaptionColor(clNavy);
    fcImageBtn2->setFont(sans(13, true));
    fcImageBtn2->setAccessibleName(QStringLiteral("Начать"));
    lab::setTag(fcImageBtn2, 4);
    connect(fcImageBtn2, &QAbstractButton::clicked, this, &Tteor2::fcImageBtn2Click);

    fcImageBtn3 = lab::make<FcImageBtn>(p, "fcImageBtn3", 568, 528, 121, 49);
    fcImageBtn3->setPicture(ball(QSize(121, 49), clSkyBlue));
    fcImageBtn3->setCaption(QStringLiteral("Показать с начала"));
    fcImageBtn3->setCaptionColor(clNavy);
    fcImageBtn3->setFont(sans(11, true));
    fcImageBtn3->setAccessibleName(QStringLiteral("Показать с начала"));
    fcImageBtn3->hide();
    connect(fcImageBtn3, &QAbstractButton::clicked, this, &Tteor2::fcImageBtn3Click);
}

// ---- detail pages ----------------------------------------------------------

void Tteor2::buildMessageTable() {
    QWidget* p = addPage("TabSheet4", {DetailTile});
    addHeader(p, QStringLiteral("Сообщения подсистемы ISUP."), clBlack);
    Label5 = addFramedText(p, "Label5", QRect(4, 32, 697, 89), text("Label5"), clNavy, sans(16), clSkyBlue);
    PageControl3 = addSubPages(p, "PageControl3", QRect(0, 144, 673, 393));
    TabSheet20 = addSubPage(PageControl3, "TabSheet20");
    Image2 = addPicture(TabSheet20, "Image2", QRect(0, 0, 661, 369), refPicture("table4_1.png"));
    TabSheet21 = addSubPage(PageControl3, "TabSheet21");
    Image19 = addPicture(TabSheet21, "Image19", QRect(0, 0, 661, 383), refPicture("table4_2.png"));
    fcImageBtn8 = addArrow(p, "fcImageBtn8", QPoint(674, 272), true);
    fcImageBtn9 = addArrow(p, "fcImageBtn9", QPoint(674, 352), false);
    connect(fcImageBtn8, &QAbstractButton::clicked, this, &Tteor2::fcImageBtn8Click);
    connect(fcImageBtn9, &QAbstractButton::clicked, this, &Tteor2::fcImageBtn9Click);
}

void Tteor2::buildRoutingLabel() {
    QWidget* p = addPage("TabSheet5", {DetailTile});
    Image3 = addPicture(p, "Image3", QRect(24, 175, 663, 432), ownPicture("routing_label.png"));
    addHeader(p, QStringLiteral("Этикетка маршрутизации."), clBlack);
    Label7 = addText(p, "Label7", QRect(16, 32, 689, 137), text("Label7"), clMaroon, prose());
    Label24 = addText(p, "Label24", QRect(0, 32, 705, 137), text("Label24"), clNavy, prose());
    Label25 = addText(p, "Label25", QRect(8, 23, 705, 188), text("Label25"), clBlack, prose());
    Label24->hide();
    Label25->hide();

    struct Field {
        FcShapeBtn* Tteor2::*member;
        const char* name;
        QRect at;
        QColor face, textColor;
        FcLabel::Style style;
        const char* caption;
        const char* what;
        void (Tteor2::*click)();
    };
    const Field fields[] = {
        {&Tteor2::fcShapeBtn3, "fcShapeBtn3", QRect(81, 217, 565, 24), clYellow, clBlack, FcLabel::Lowered,
         "Routing Label", "Этикетка маршрутизации", &Tteor2::fcShapeBtn3Click},
        {&Tteor2::fcShapeBtn1, "fcShapeBtn1", QRect(318, 242, 329, 38), clRed, clWhite, FcLabel::Outlined,
         "  OPC (КИП)       |        DPC (КПН)", "Коды пунктов OPC и DPC", &Tteor2::fcShapeBtn1Click},
        {&Tteor2::fcShapeBtn2, "fcShapeBtn2", QRect(128, 242, 187, 19), clRed, clWhite, FcLabel::Outlined,
         "       CIC(КИК)     | SLS", "Коды CIC и SLS", &Tteor2::fcShapeBtn2Click},
    };
    for (const Field& f : fields) {
        auto* b = lab::make<FcShapeBtn>(p, f.name, f.at.x(), f.at.y(), f.at.width(), f.at.height());
        b->setShape(FcShapeBtn::Rect);
        b->setFlat(true);
        b->setColor(f.face);
        b->setCaptionColor(f.textColor);
        b->setCaptionStyle(f.style);
        b->setFont(sans(16, true));
        b->setCaption(QString::fromUtf8(f.caption));
        b->setAccessibleName(QString::fromUtf8(f.what));
        connect(b, &QAbstractButton::clicked, this, f.click);
        this->*f.member = b;
    }
}

void Tteor2::buildParameterTable() {
    QWidget* p = addPage("TabSheet6", {DetailTile});
    addHeader(p, QStringLiteral("Параметры сообщений ISUP."), clBlack);
    Label8 = addText(p, "Label8", QRect(8, 32, 689, 153), text("Label8"), clNavy, prose());
    PageControl2 = addSubPages(p, "PageControl2", QRect(16, 168, 641, 401));
    TabSheet18 = addSubPage(PageControl2, "TabSheet18");
    Image4 = addPicture(TabSheet18, "Image4", QRect(0, 0, 634, 393), refPicture("params_1.png"));
    fcLabel4 = lab::make<FcLabel>(TabSheet18, "fcLabel4", 470, 37, 73, 15);
    fcLabel4->setCaption(QStringLiteral("см. таблицу"));
    fcLabel4->setColor(clRed);
    fcLabel4->setFill(clWhite);
    fcLabel4->setFont(sans(11, true));
    fcLabel4->setClickable(true);
    fcLabel4->setAccessibleName(QStringLiteral("см. таблицу"));
    lab::setTag(fcLabel4, 4);
    connect(fcLabel4, &FcLabel::clicked, this, [this] { fcLabel2Click(fcLabel4); });
    TabSheet19 = addSubPage(PageControl2, "TabSheet19");
    Image17 = addPicture(TabSheet19, "Image17", QRect(0, 0, 633, 392), refPicture("params_2.png"));
    fcImageBtn7 = addArrow(p, "fcImageBtn7", QPoint(671, 320), true);
    fcImageBtn6 = addArrow(p, "fcImageBtn6", QPoint(671, 384), false);
    connect(fcImageBtn7, &QAbstractButton::clicked, this, &Tteor2::fcImageBtn7Click);
    connect(fcImageBtn6, &QAbstractButton::clicked, this, &Tteor2::fcImageBtn6Click);
}

void Tteor2::buildIam() {
    QWidget* p = addPage("TabSheet7", {DetailTile});
    Label3 = addText(p, "Label3", QRect(8, 24, 689, 129), text("Label3"), clMaroon, prose());
    Image7 = addPicture(p, "Image7", QRect(80, 176, 557, 344), refPicture("iam_table.png"));
    Label20 = addText(p, "Label20", QRect(320, 184, 80, 16), QStringLiteral("0000 0001"), clRed, sans(13, true));
    Label20->setWordWrap(false);
    Label20->hide();
    for (const Row& r : IamRows) {
        FcLabel* l = addRowLabel(p, r.name, r.at, r.tag);
        l->setAccessibleName(QString::fromLatin1(r.what));
        if (r.tag)
            connect(l, &FcLabel::clicked, this, [this, l] { Label4Click(l); });
        else
            connect(l, &FcLabel::clicked, this, &Tteor2::Label19Click);
        this->*r.member = l;
    }
    Label14 = addText(p, "Label14", QRect(144, 528, 540, 20),
                      QStringLiteral("Выберите любой из параметров для подробного рассмотрения."), clRed, prompt());
    Label14->setWordWrap(false);
}

void Tteor2::buildParameterPages() {
    const isupref::ParameterPages pages = isupref::addParameterPages(PageControl1);
    fcShapeBtn9 = pages.fcShapeBtn9;
    fcShapeBtn10 = pages.fcShapeBtn10;
    fcShapeBtn11 = pages.fcShapeBtn11;
    fcShapeBtn12 = pages.fcShapeBtn12;
    fcShapeBtn13 = pages.fcShapeBtn13;
    for (FcShapeBtn* b : {fcShapeBtn9, fcShapeBtn10, fcShapeBtn11, fcShapeBtn12, fcShapeBtn13})
        connect(b, &QAbstractButton::clicked, this, &Tteor2::fcShapeBtn9Click);
}

void Tteor2::buildAcmToRlc() {
    QWidget* p13 = addPage("TabSheet13", {DetailTile});
    Image13 = addPicture(p13, "Image13", QRect(40, 96, 575, 473), ownPicture("acm_table.png"));
    Label15 = addText(p13, "Label15", QRect(88, 0, 537, 105), text("Label15"), clMaroon, prose());
    Label48 = addRowLabel(p13, "Label48", QRect(56, 192, 321, 24), 30);
    Label48->setAccessibleName(QStringLiteral("Backward call indicators"));
    connect(Label48, &FcLabel::clicked, this, [this] { Label4Click(Label48); });
    Label49 = addText(p13, "Label49", QRect(384, 520, 320, 40),
                      QStringLiteral("Выберите обязательный фиксированный\r\nпараметр  для подробного рассмотрения."),
                      clRed, prompt());
    Label49->setWordWrap(false);

    QWidget* p14 = addPage("TabSheet14", {DetailTile});
    Image14 = addPicture(p14, "Image14", QRect(80, 120, 562, 465), ownPicture("anm_table.png"));
    Label29 = addText(p14, "Label29", QRect(56, 0, 601, 137), text("Label29"), clMaroon, prose());

    QWidget* p15 = addPage("TabSheet15", {DetailTile});
    Image15 = addPicture(p15, "Image15", QRect(72, 136, 564, 449), ownPicture("rel_table.png"));
    Label30 = addText(p15, "Label30", QRect(48, 16, 641, 113), text("Label30"), clMaroon, prose());
    Label50 = addRowLabel(p15, "Label50", QRect(80, 232, 321, 24), 31);
    Label50->setAccessibleName(QStringLiteral("Cause indicators"));
    connect(Label50, &FcLabel::clicked, this, [this] { Label4Click(Label50); });
    Label53 = addText(p15, "Label53", QRect(392, 552, 312, 40),
                      QStringLiteral("  Выберите обязательный переменный\r\nпараметр  для подробного рассмотрения."),
                      clRed, prompt());
    Label53->setWordWrap(false);

    QWidget* p16 = addPage("TabSheet16", {DetailTile});
    Label31 = addText(p16, "Label31", QRect(64, 56, 569, 121), text("Label31"), clMaroon, prose());
    Image16 = addPicture(p16, "Image16", QRect(72, 216, 552, 190), ownPicture("rlc_table.png"));
}

void Tteor2::buildIndicatorPages() {
    const Background faded{FieldTile, -20, 0};

    QWidget* p30 = addPage("TabSheet30", faded);
    Image28 = addPicture(p30, "Image28", QRect(104, 8, 511, 114), ownPicture("bci.png"));
    Label46 = addText(p30, "Label46", QRect(40, 168, 649, 369), text("Label46"), clBlack, prose());
    Label47 = addText(p30, "Label47", QRect(40, 168, 637, 400), text("Label47"), clBlack, prose());
    Label47->hide();
    keepClearOfArrows({Label46, Label47}, 647);
    fcImageBtn18 = addArrow(p30, "fcImageBtn18", QPoint(647, 296), true);
    fcImageBtn19 = addArrow(p30, "fcImageBtn19", QPoint(647, 368), false);
    connect(fcImageBtn18, &QAbstractButton::clicked, this, &Tteor2::fcImageBtn18Click);
    connect(fcImageBtn19, &QAbstractButton::clicked, this, &Tteor2::fcImageBtn19Click);
    fcShapeBtn15 = addBackArrow(p30, "fcShapeBtn15", QPoint(624, 544));
    connect(fcShapeBtn15, &QAbstractButton::clicked, this, &Tteor2::fcShapeBtn15Click);

    QWidget* p31 = addPage("TabSheet31", faded);
    Image29 = addPicture(p31, "Image29", QRect(104, 8, 491, 131), ownPicture("cause.png"));
    Label51 = addText(p31, "Label51", QRect(32, 168, 649, 329), text("Label51"), clBlack, prose());
    Label52 = addText(p31, "Label52", QRect(32, 184, 649, 393), text("Label52"), clBlack, prose());
    Label52->hide();
    keepClearOfArrows({Label51, Label52}, 647);
    fcImageBtn20 = addArrow(p31, "fcImageBtn20", QPoint(647, 296), true);
    fcImageBtn21 = addArrow(p31, "fcImageBtn21", QPoint(647, 368), false);
    connect(fcImageBtn20, &QAbstractButton::clicked, this, &Tteor2::fcImageBtn20Click);
    connect(fcImageBtn21, &QAbstractButton::clicked, this, &Tteor2::fcImageBtn21Click);
    fcShapeBtn16 = addBackArrow(p31, "fcShapeBtn16", QPoint(616, 544));
    connect(fcShapeBtn16, &QAbstractButton::clicked, this, &Tteor2::fcShapeBtn16Click);
}

// The two-part texts reach across the place of their arrows: their lines end
// before the arrows so that no word lies under them.
void Tteor2::keepClearOfArrows(std::initializer_list<QLabel*> texts, int arrowsLeft) {
    for (QLabel* l : texts) l->setContentsMargins(0, 0, std::max(0, l->geometry().right() + 1 - arrowsLeft + 4), 0);
}

// ---- handlers ----------------------------------------------------------------

void Tteor2::startShowing() { FormShow(); }

void Tteor2::FormShow() {
    TheoryFrame::startShowing();
    FromExample = false;
}

void Tteor2::fcImageBtn1Click() {
    TheoryFrame::fcImageBtn1Click();
    FromExample = false;
    fcShapeBtn14->hide();
}

void Tteor2::fcButtonGroup3fcShapeBtn2Click() {
    enterDetailPage(page(17));
    FromExample = true;
}

void Tteor2::ScrollBar1Change(int position) { scrollPicture(m_structure, position); }

void Tteor2::fcLabel2Click(QObject* sender) { enterDetailPage(lab::tag(sender)); }

void Tteor2::fcShapeBtn5Click(QObject* sender) { enterDetailPage(lab::tag(sender)); }

void Tteor2::fcShapeBtn4MouseEnter(FcShapeBtn* sender) { sender->setCaptionColor(clRed); }
void Tteor2::fcShapeBtn4MouseLeave(FcShapeBtn* sender) { sender->setCaptionColor(clBlack); }

void Tteor2::fcImageBtn2Click() {
    const int t = lab::tag(fcImageBtn2);
    if (auto* arrow = findChild<FcShapeBtn*>(QStringLiteral("fcShapeBtn") + QString::number(t))) arrow->show();
    fcImageBtn3->show();
    fcImageBtn2->setCaption(QStringLiteral("Далее"));
    fcImageBtn2->setAccessibleName(QStringLiteral("Далее"));
    if (t == 6) Image6->show();
    if (t == 8) {
        // Its focus stays on the call flow: "Показать с начала" is what is
        // left of it, not the command column beyond.
        const bool focused = fcImageBtn2->hasFocus();
        fcImageBtn2->hide();
        if (focused) fcImageBtn3->setFocus(Qt::OtherFocusReason);
    }
    lab::setTag(fcImageBtn2, t + 1);
}

void Tteor2::fcImageBtn3Click() {
    fcImageBtn3->hide();
    for (FcShapeBtn* b : {fcShapeBtn4, fcShapeBtn5, fcShapeBtn6, fcShapeBtn7, fcShapeBtn8}) b->hide();
    Image6->hide();
    fcImageBtn2->setCaption(QStringLiteral("Начать"));
    fcImageBtn2->setAccessibleName(QStringLiteral("Начать"));
    lab::setTag(fcImageBtn2, 4);
    fcImageBtn2->show();
}

void Tteor2::fcShapeBtn3Click() { showOneOf(Label7, {Label24, Label25}); }
void Tteor2::fcShapeBtn1Click() { showOneOf(Label24, {Label7, Label25}); }
void Tteor2::fcShapeBtn2Click() { showOneOf(Label25, {Label7, Label24}); }

void Tteor2::Label19Click() { Label20->show(); }

void Tteor2::Label4Click(QObject* sender) {
    enterDetailPage(lab::tag(sender));
    Label20->hide();
}

// Back from a parameter page: to the example while it is the place to
// return to, else to the message page the parameter belongs to.
void Tteor2::openMessagePage(int n) {
    if (FromExample) {
        openPage(17);
        fcShapeBtn14->hide();
    } else {
        openPage(n);
    }
}

void Tteor2::fcShapeBtn9Click() { openMessagePage(7); }
void Tteor2::fcShapeBtn15Click() { openMessagePage(13); }
void Tteor2::fcShapeBtn16Click() { openMessagePage(15); }

void Tteor2::fcImageBtn8Click() { stepSubPage(PageControl3, -1); }
void Tteor2::fcImageBtn9Click() { stepSubPage(PageControl3, +1); }
void Tteor2::fcImageBtn7Click() { stepSubPage(PageControl2, -1); }
void Tteor2::fcImageBtn6Click() { stepSubPage(PageControl2, +1); }

void Tteor2::fcImageBtn18Click() { showOneOf(Label46, {Label47}); }
void Tteor2::fcImageBtn19Click() { showOneOf(Label47, {Label46}); }
void Tteor2::fcImageBtn20Click() { showOneOf(Label51, {Label52}); }
void Tteor2::fcImageBtn21Click() { showOneOf(Label52, {Label51}); }
