#include "teor1window.h"
#include "access.h"
#include "build.h"
#include "colors.h"
#include "fcbuttongroup.h"
#include "fcshapebtn.h"
#include "labfonts.h"
#include "labpanel.h"
#include "picturebox.h"

#include <QLabel>
#include <QScrollBar>

using namespace lab::col;

namespace {
const QString MainTile = QStringLiteral(":/theory/pictures/teor1/tile_main.png");
const QString DetailTile = QStringLiteral(":/theory/pictures/teor1/tile_detail.png");
const QString FieldTile = QStringLiteral(":/theory/pictures/teor1/tile_field.png");

QString text(const char* label) {
    return lab::contentText(QStringLiteral("teor1/") + QLatin1String(label) + QStringLiteral(".txt"));
}
QFont sans(int px, bool bold = false) { return lab::font("MS Sans Serif", px, bold); }

// The fields of a message signal unit as the strip draws them, left to right.
struct Field {
    const char* caption;
    QColor face;
    int tag;            // page opened; 0: the disabled spare field
    enum Click { None, Flag, Sequence } click;
};
const Field Fields[] = {
    {"F", clMoneyGreen, 7, Field::Flag},
    {"CK", clInfoBk, 7, Field::Flag},
    {"SIF", clGray, 11, Field::None},
    {"SIO", clCream, 10, Field::None},
    {"X", clBtnFace, 0, Field::None},
    {"LI", clMedGray, 9, Field::None},
    {"FIB", clSkyBlue, 8, Field::Sequence},
    {"FSN", clSilver, 8, Field::Sequence},
    {"BIB", clGradientActiveCaption, 8, Field::Sequence},
    {"BSN", clSilver, 8, Field::Sequence},
    {"F", clMoneyGreen, 7, Field::Flag},
};
} // namespace

Tteor1::Tteor1(QWidget* parent)
    : TheoryFrame({QStringLiteral("teor1"), QPoint(208, 200), false, QStringLiteral("TabSheet12")},
                  parent) {
    // The caption stays the one the program has always had; a screen
    // reader reads the window by its section.
    setAccessibleName(QStringLiteral("Теория, раздел 1. Характеристика ОКС №7"));
    buildPage1();
    buildPage2();
    buildPage3();
    buildLevelPages();
    buildFieldPages();
    addHelpPage(601, text("Label22"));
    Panel8->raise();
    lab::orderTabsByReading(this);
}

void Tteor1::buildPage1() {
    QWidget* p = addPage("TabSheet1", {MainTile});
    addHeader(p, QStringLiteral("1.     Характеристика ОКС №7."), clBlack);
    QLabel* l2 = addText(p, "Label2", QRect(32, 48, 640, 24),
                         QStringLiteral("1.1.    Преимущества общеканальной сигнализации."), clNavy,
                         lab::font("Times New Roman", 19, true));
    l2->setWordWrap(false);
    addText(p, "Label1", QRect(24, 88, 673, 497), text("Label1"), clBlack, sans(13));
}

void Tteor1::buildPage2() {
    QWidget* p = addPage("TabSheet2", {MainTile});
    Image1 = addImage(p, "Image1", QRect(2, 0, 711, 966), ":/theory/pictures/teor1/ss7_model.png");
    struct Level {
        FcShapeBtn** btn;
        const char* name;
        int tag;
        QRect at;
        QColor face, textColor;
        int px;
        const char* caption;
    };
    const Level levels[] = {
        {&fcShapeBtn3, "fcShapeBtn3", 6, QRect(230, 685, 219, 75), clRed, clAqua, 11,
         "MTP-3 (Q.704)\r\n(Маршрутизаторы CP, CCNP, ...)"},
        {&fcShapeBtn2, "fcShapeBtn2", 5, QRect(230, 760, 378, 56), clAqua, clRed, 16,
         " MTP-2 (Q.703)\r\n(Сигнальные терминалы типа ST2, SILT, ...)"},
        {&fcShapeBtn1, "fcShapeBtn1", 4, QRect(230, 817, 378, 56), clLime, clBlue, 16,
         "MTP-1 (Q.702, G.704, G.707, ...)\r\n(64 кбит/с в СП-PDH, SDH,...)"},
    };
    for (const Level& lv : levels) {
        auto* b = lab::make<FcShapeBtn>(p, lv.name, lv.at.x(), lv.at.y(), lv.at.width(), lv.at.height());
        b->setShape(FcShapeBtn::RoundRect);
        b->setFlat(true);
        b->setColor(lv.face);
        b->setCaptionColor(lv.textColor);
        b->setFont(sans(lv.px, true));
        b->setCaption(QString::fromUtf8(lv.caption));
        lab::setTag(b, lv.tag);
        connect(b, &QAbstractButton::clicked, this, [this, b] { fcShapeBtn1Click(b); });
        *lv.btn = b;
    }
    // The header stays above the picture that scrolls under it.
    addHeader(p, QStringLiteral("1.2.   Эталонная модель системы ОКС №7."), clNavy);
    ScrollBar1 = addScrollBar(p, "ScrollBar1", QRect(p->width() - 16, 25, 16, 564), 50, 50);
    m_scrolled.push_back({ScrollBar1, Image1, 4, {{fcShapeBtn1, 817}, {fcShapeBtn2, 760}, {fcShapeBtn3, 685}}});
    connect(ScrollBar1, &QScrollBar::valueChanged, this, &Tteor1::ScrollBar1Change);
}

void Tteor1::buildPage3() {
    QWidget* p = addPage("TabSheet3", {MainTile});
    addHeader(p, QStringLiteral("1.3.  Функции и коды полей сигнальных единиц (СЕ)."), clRed);
    addText(p, "Label3", QRect(48, 48, 617, 297), text("Label3"), clBlack, sans(13));

    fcButtonGroup2 = lab::make<FcButtonGroup>(p, "fcButtonGroup2", 16, 360, 670, 57);
    fcButtonGroup2->setVertical(false);
    fcButtonGroup2->setMargin(2);
    fcButtonGroup2->setSpacing(1);
    fcButtonGroup2->setBevels(FcButtonGroup::BevelNone, FcButtonGroup::BevelRaised, 0);
    fcButtonGroup2->setClickStyle(FcButtonGroup::Radio);
    fcButtonGroup2->setAutoBold(true);
    connect(fcButtonGroup2, &FcButtonGroup::changing, this, &Tteor1::fcButtonGroup2Change);
    int i = 0;
    for (const Field& f : Fields) {
        ++i;
        const QByteArray name = "fcButtonGroup2fcShapeBtn" + QByteArray::number(i);
        auto* b = lab::make<FcShapeBtn>(fcButtonGroup2, name.constData(), 0, 0, i <= 7 ? 60 : 59, 53);
        b->setShape(FcShapeBtn::Rect);
        b->setFlat(false);
        b->setColor(f.face);
        b->setCaption(QString::fromLatin1(f.caption));
        fcButtonGroup2->addButton(b);
        if (f.tag == 0) {
            b->setFont(lab::font("Arial", 35));
            b->setCaptionColor(clWindowText);
            b->setEnabled(false);
            b->setDisabledCursor(Qt::ForbiddenCursor);
            continue;
        }
        b->setFont(lab::font("Times New Roman", 24, true));
        b->setCaptionColor(clRed);
        lab::setTag(b, f.tag);
        if (f.click == Field::Flag)
            connect(b, &QAbstractButton::clicked, this, &Tteor1::fcButtonGroup2fcShapeBtn1Click);
        else if (f.click == Field::Sequence)
            connect(b, &QAbstractButton::clicked, this, &Tteor1::fcButtonGroup2fcShapeBtn10Click);
        connect(b, &FcShapeBtn::entered, this, [this, b] { fcButtonGroup2fcShapeBtn1MouseEnter(b); });
        connect(b, &FcShapeBtn::left, this, [this, b] { fcButtonGroup2fcShapeBtn1MouseLeave(b); });
    }
    QLabel* widths = addText(p, "Label4", QRect(16, 416, 665, 20),
                             QStringLiteral("     8         16    8xN, N≥2     8          2          6          1          7           1          7         8"),
                             clBlack, sans(16, true));
    widths->setWordWrap(false);
    // The widths are spaced to stand under their fields; our face is a little
    // narrower than the one they were spaced for, so the gaps are widened
    // until the last width stands under the last field.
    const QString spaced = widths->text();
    const QWidget* last = fcButtonGroup2->buttons().last();
    const int target = fcButtonGroup2->x() + last->x() + last->width() / 2 - widths->x();
    QFontMetricsF fm(widths->font());
    const double natural = fm.horizontalAdvance(spaced) - fm.horizontalAdvance(QLatin1Char('8')) / 2;
    QFont f = widths->font();
    // Qt widens each run of blanks once, not each blank.
    const int runs = int(spaced.split(QLatin1Char(' '), Qt::SkipEmptyParts).size());
    f.setWordSpacing((target - natural) / runs);
    widths->setFont(f);
    addText(p, "Label6", QRect(48, 456, 609, 97), text("Label6"), clNavy, sans(16));
}

void Tteor1::buildLevelPages() {
    QWidget* p4 = addPage("TabSheet4", {DetailTile});
    addImage(p4, "Image2", QRect(48, 24, 606, 345), ":/theory/pictures/teor1/data_link.png");
    addHeader(p4, QStringLiteral("1.2.1.   Уровень 1 подсистемы МТР."), clBlack);
    addText(p4, "Label5", QRect(40, 368, 641, 217), text("Label5"), clNavy, sans(15));

    QWidget* p5 = addPage("TabSheet5", {DetailTile});
    addImage(p5, "Image3", QRect(40, 24, 620, 376), ":/theory/pictures/teor1/signalling_link.png");
    addHeader(p5, QStringLiteral("1.2.2.   Уровень 2 подсистемы МТР."), clBlack);
    addText(p5, "Label7", QRect(16, 392, 673, 193), text("Label7"), clMaroon, sans(13));

    QWidget* p6 = addPage("TabSheet6", {DetailTile});
    addHeader(p6, QStringLiteral("1.2.3.   Уровень 3 подсистемы МТР."), clBlack);
    addText(p6, "Label8", QRect(16, 32, 673, 273), text("Label8"), clNavy, sans(14));
    addImage(p6, "Image4", QRect(64, 312, 577, 250), ":/theory/pictures/teor1/level3.png");
}

void Tteor1::buildFieldPages() {
    const Background faded{FieldTile, -50, -10};

    QWidget* p7 = addPage("TabSheet7", faded);
    Label9 = addText(p7, "Label9", QRect(16, 8, 681, 305), text("Label9"), clNavy, sans(18));
    Label10 = addText(p7, "Label10", QRect(16, 320, 689, 257), text("Label10"), clNavy, sans(18));

    QWidget* p8 = addPage("TabSheet8", faded);
    Label11 = addText(p8, "Label11", QRect(16, 8, 681, 88), text("Label11"), clBlack, sans(13));
    Label14 = addText(p8, "Label14", QRect(16, 96, 681, 56), text("Label14"), clBlack, sans(13));
    Label15 = addText(p8, "Label15", QRect(16, 152, 681, 72), text("Label15"), clBlack, sans(13));
    Label16 = addText(p8, "Label16", QRect(16, 224, 681, 40), text("Label16"), clBlack, sans(13));
    Panel7 = lab::make<LabPanel>(p8, "Panel7", 16, 264, 673, 305);
    Panel7->setColor(clMedGray);
    Panel7->setBevels(LabPanel::Lowered, LabPanel::None, 3);
    // The picture and its captions scroll inside the panel's bevel.
    auto* view = lab::make<QWidget>(Panel7, "Panel7Client", 3, 3, 667, 299);
    Image5 = addImage(view, "Image5", QRect(0, 0, 652, 556), ":/theory/pictures/teor1/acknowledgement.png");
    Label12 = addText(view, "Label12", QRect(16, 16, 620, 60),
                      QStringLiteral("Процедуры положительного (а) и отрицательного (б) подтверждения\r\n"
                                     "                              приема сигнальной единицы:\r\n"),
                      clNavy, sans(16));
    Label13 = addText(view, "Label13", QRect(16, 546, 620, 48), text("Label13"), clMaroon, sans(13));
    ScrollBar2 = addScrollBar(view, "ScrollBar2", QRect(667 - 16, 0, 16, 299), 20, 20);
    m_scrolled.push_back({ScrollBar2, Image5, 3, {{Label12, 16}, {Label13, 546}}});
    connect(ScrollBar2, &QScrollBar::valueChanged, this, &Tteor1::ScrollBar2Change);

    QWidget* p9 = addPage("TabSheet9", faded);
    addText(p9, "Label17", QRect(16, 16, 673, 180), text("Label17"), clBlack, sans(13));
    addImage(p9, "Image6", QRect(40, 200, 634, 390), ":/theory/pictures/teor1/su_formats.png");

    QWidget* p10 = addPage("TabSheet10", faded);
    addText(p10, "Label18", QRect(16, 8, 681, 316), text("Label18"), clBlack, sans(14));
    addText(p10, "Label19", QRect(104, 328, 521, 60),
            QStringLiteral("       Пример кодирования БСИ для сообщения адресованного в междугородную сеть к подсистеме пользователей ЦСИС (ISUP) :"),
            clMaroon, sans(16));
    addImage(p10, "Image7", QRect(120, 392, 484, 162), ":/theory/pictures/teor1/sio_example.png");

    QWidget* p11 = addPage("TabSheet11", {FieldTile});
    addText(p11, "Label20", QRect(40, 24, 641, 156), text("Label20"), clBlack, sans(13));
    addImage(p11, "Image8", QRect(128, 184, 440, 181), ":/theory/pictures/teor1/sif_parts.png");
    addText(p11, "Label21", QRect(112, 424, 481, 60),
            QStringLiteral("         Подробно функции и коды ПСИ будут рассмотрены для подсистемы пользователей ЦСИС (ISUP) в следующем разделе."),
            clMaroon, sans(16));
}

void Tteor1::startShowing() { FormActivate(); }

void Tteor1::FormActivate() { TheoryFrame::startShowing(); }

void Tteor1::fcShapeBtn1Click(QAbstractButton* sender) { enterDetailPage(lab::tag(sender)); }

void Tteor1::ScrollBar1Change(int position) { scrollPicture(m_scrolled[0], position); }
void Tteor1::ScrollBar2Change(int position) { scrollPicture(m_scrolled[1], position); }

void Tteor1::fcButtonGroup2Change(QAbstractButton*, QAbstractButton* to) {
    enterDetailPage(lab::tag(to));
}

QString Tteor1::pressedField() const {
    QAbstractButton* b = fcButtonGroup2->selected();
    return b ? b->text() : QString();
}

void Tteor1::fcButtonGroup2fcShapeBtn1Click() {
    const QString f = pressedField();
    if (f == QLatin1String("F")) {
        lab::setColors(Label9, clMaroon);
        lab::setColors(Label10, clNavy);
    } else if (f == QLatin1String("CK")) {
        lab::setColors(Label10, clMaroon);
        lab::setColors(Label9, clNavy);
    }
}

void Tteor1::fcButtonGroup2fcShapeBtn10Click() {
    for (QLabel* l : {Label11, Label14, Label15, Label16}) lab::setColors(l, clBlack);
    const QString f = pressedField();
    QLabel* mark = f == QLatin1String("BSN")   ? Label11
                   : f == QLatin1String("BIB") ? Label14
                   : f == QLatin1String("FSN") ? Label15
                   : f == QLatin1String("FIB") ? Label16
                                               : nullptr;
    if (mark) lab::setColors(mark, clMaroon);
}

void Tteor1::fcButtonGroup2fcShapeBtn1MouseEnter(FcShapeBtn* sender) { sender->setCaptionColor(clLime); }
void Tteor1::fcButtonGroup2fcShapeBtn1MouseLeave(FcShapeBtn* sender) { sender->setCaptionColor(clRed); }

void Tteor1::Button1Click() {
    if (ExitRequested) QuitOnClose = true;
    TheoryFrame::Button1Click();
}
