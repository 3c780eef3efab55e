#include "mainwindow.h"
#include "licence.h"
#include "runjournal.h"
#include "photo.h"
#include "access.h"
#include "nameentry.h"
#include "screenfit.h"
#include "build.h"
#include "colors.h"
#include "labfonts.h"
#include "picturebox.h"
#include "part1window.h"
#include "part2window.h"
#include "teor1window.h"
#include "teor2window.h"
#include "workbench.h"

#include <QFile>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPointer>
#include <climits>
#include <exception>
#include <future>
#include <memory>

TForm1* Form1 = nullptr;

namespace {
using namespace lab::col;
using Style = FcLabel::Style;

const QString kPictures = QStringLiteral(":/main/pictures/");
QImage picture(const char* file) { return lab::readPicture(kPictures + QLatin1String(file)); }

// The title picture, decoded ahead on a thread of its own (see
// prefetchTitlePicture), or here when nobody asked for it ahead.
QImage titlePhoto() { return lab::readPhoto(kPictures + QLatin1String("title.jpg")); }
std::future<QImage>& titleDecoding() {
    static std::future<QImage> decoding;
    return decoding;
}
QImage titlePicture() {
    if (titleDecoding().valid()) return titleDecoding().get();
    return titlePhoto();
}

const char* const kMsSans = "MS Sans Serif";
const char* const kTimes = "Times New Roman";

// 3-D captions of the pages. A zero size means the label takes the size of
// its caption. Only the title page's are members of the window; the others
// are found by name when their page has been built.
struct Text3D {
    FcLabel* TForm1::*member;
    const char* name;
    int page;
    QRect geo;
    const char* text;
    QColor color;
    const char* family;
    int px;
    Style style;
    int depth = 0;
    QColor nearColor = QColor();
    bool wrap = false;
};

const char* const kBeforeTest1 =
    "      Сейчас вам предлагается ответить \r\n     на 10 вопросов по первому разделу\r\n"
    "     программы \"Характеристика ОКС №7\".\r\n\r\n\r\n\r\n\r\n"
    "Для начала опроса нажмите кнопку \"Далее\".";
const char* const kBeforeTheory2 =
    "           Сейчас вам предлагается ознакомиться \r\nсо вторым теоретическим разделом программы,\r\n"
    "посвященным подсистеме пользователей ISUP.\r\n\r\n\r\n\r\n\r\n"
    "   Для продолжения нажмите кнопку \"Далее\".";
const char* const kBeforeTest2 =
    "  Сейчас вам предлагается ответить на 20 \r\nвопросов по второму разделу программы \r\n"
    "     \"Подсистема пользователей ISUP\".\r\n\r\n\r\n\r\n\r\n"
    "Для начала опроса нажмите кнопку \"Далее\".";
const char* const kWorkDone = "  Работа завершена, для просмотра \r\nрезультатов нажмите кнопку \"Далее\".";
// The place and year line of the title page and the credits of the about page.
const char* const kPlaceYear = "Учебный класс, 2024";
const char* const kCredit1 = "Лабораторный практикум по сетям сигнализации";
const char* const kCredit2 = "Учебная версия для занятий";

const std::vector<Text3D>& texts3D() {
    using F = TForm1;
    static const std::vector<Text3D> rows = {
        {&F::fcLabel16, "fcLabel16", 1, {208, 184, 372, 46}, "Лабораторная работа :", clNavy, kTimes, 35, Style::Raised, 6},
        {&F::fcLabel1, "fcLabel1", 1, {56, 240, 699, 53}, "\"Изучение подсистемы ОКС №7 - ISUP\".", clLime, kTimes, 37, Style::Outlined, 9, clSilver},
        {&F::fcLabel17, "fcLabel17", 1, {288, 552, 212, 27}, kPlaceYear, clBlack, kMsSans, 19, Style::Lowered, 3},
        {nullptr, "fcLabel2", 2, {176, 128, 453, 35}, "Пожалуйста, введите свои данные :", clNavy, kMsSans, 24, Style::Raised, 6},
        {nullptr, "fcLabel3", 2, {144, 224, 138, 35}, "Фамилия :", clMaroon, kMsSans, 24, Style::Raised},
        {nullptr, "fcLabel4", 2, {170, 304, 109, 35}, "Группа :", clMaroon, kMsSans, 24, Style::Raised},
        {nullptr, "fcLabel5", 3, {136, 192, 601, 201}, kBeforeTest1, clSilver, kMsSans, 24, Style::Outlined, 6, {}, true},
        {nullptr, "fcLabel6", 4, {104, 176, 625, 161}, kBeforeTheory2, clSilver, kMsSans, 24, Style::Outlined, 6, {}, true},
        {nullptr, "fcLabel7", 5, {136, 192, 601, 201}, kBeforeTest2, clSilver, kMsSans, 24, Style::Outlined, 6, {}, true},
        {nullptr, "fcLabel8", 6, {168, 240, 481, 73}, kWorkDone, clTeal, kMsSans, 24, Style::Outlined, 0, {}, true},
        {nullptr, "fcLabel9", 7, {16, 130, 0, 0}, "Фамилия :", clMaroon, kMsSans, 24, Style::Raised},
        {nullptr, "fcLabel10", 7, {42, 170, 0, 0}, "Группа :", clMaroon, kMsSans, 24, Style::Raised},
        {nullptr, "fcLabel14", 7, {467, 130, 0, 0}, "Время начала :", clNavy, kMsSans, 24, Style::Raised},
        {nullptr, "fcLabel15", 7, {422, 170, 0, 0}, "Время окончания :", clNavy, kMsSans, 24, Style::Raised},
        {nullptr, "fcLabel11", 7, {291, 234, 0, 0}, "Задано вопросов :", clBlue, kMsSans, 24, Style::Raised},
        {nullptr, "fcLabel12", 7, {248, 282, 0, 0}, "Правильных ответов :", clBlue, kMsSans, 24, Style::Raised},
        {nullptr, "fcLabel13", 7, {256, 474, 0, 0}, "Ваша оценка :", clRed, kMsSans, 24, Style::Raised},
    };
    return rows;
}

// Image buttons: a grey ball with a navy caption, except the terminal of
// fcImageBtn1.
struct Button {
    FcImageBtn* TForm1::*member;
    const char* name;
    int page;
    QRect geo;
    const char* caption;
    const char* family;
    int px;
    void (TForm1::*click)();
};

const std::vector<Button>& buttons() {
    using F = TForm1;
    static const std::vector<Button> rows = {
        {&F::fcImageBtn1, "fcImageBtn1", 1, {576, 400, 209, 185}, "              Начать\r\n          работу\r\n \r\n \r\n \r\n", kTimes, 19, &F::fcImageBtn1Click},
        {&F::fcImageBtn8, "fcImageBtn8", 1, {72, 456, 113, 73}, " Выход", kMsSans, 16, &F::fcImageBtn8Click},
        {&F::fcImageBtn10, "fcImageBtn10", 1, {196, 456, 137, 73}, " Просмотр\r\n результатов", kMsSans, 13, &F::fcImageBtn10Click},
        {&F::fcImageBtn9, "fcImageBtn9", 1, {344, 456, 113, 73}, " О программе", kMsSans, 13, &F::fcImageBtn9Click},
        {&F::WorkbenchBtn, "WorkbenchBtn", 1, {462, 456, 113, 73}, " Разбор\r\n сообщения", kMsSans, 13, &F::WorkbenchBtnClick},
        {nullptr, "fcImageBtn2", 2, {608, 456, 113, 57}, "Далее", kMsSans, 16, &F::fcImageBtn2Click},
        {nullptr, "fcImageBtn3", 3, {608, 456, 113, 57}, "Далее", kMsSans, 16, &F::fcImageBtn3Click},
        {nullptr, "fcImageBtn4", 4, {608, 456, 113, 57}, "Далее", kMsSans, 16, &F::fcImageBtn4Click},
        {nullptr, "fcImageBtn5", 5, {608, 456, 113, 57}, "Далее", kMsSans, 16, &F::fcImageBtn5Click},
        {nullptr, "fcImageBtn6", 6, {336, 384, 113, 57}, "Далее", kMsSans, 16, &F::fcImageBtn6Click},
        {nullptr, "fcImageBtn7", 7, {336, 520, 113, 65}, "Выход\r\nв меню", kTimes, 19, &F::fcImageBtn7Click},
        {nullptr, "fcImageBtn11", 8, {648, 504, 113, 49}, "Назад", kMsSans, 16, &F::fcImageBtn11Click},
    };
    return rows;
}

// Plain value labels of the results page and their initial captions.
struct Value {
    const char* name;
    QPoint at;
    QColor color;
    const char* text;
};

const std::vector<Value>& values() {
    static const std::vector<Value> rows = {
        {"Label1", {168, 130}, clLime, "Label1"},
        {"Label2", {168, 170}, clLime, "Label2"},
        {"Label6", {680, 134}, clBlack, "Label1"},
        {"Label7", {680, 174}, clTeal, "Label1"},
        {"Label3", {544, 237}, clLime, "30"},
        {"Label4", {544, 284}, clLime, "00"},
        {"Label5", {448, 479}, clNavy, "Label1"},
    };
    return rows;
}

// Grading bands, best first: the first band whose floor the score reaches.
struct Band { int from; const char* grade; };
constexpr Band kBands[] = {
    {26, "Отлично !"},
    {20, "Хорошо"},
    {10, "Удовлетворительно"},
    {INT_MIN, "Плохо !"},
};

// A transparent plain label that, like the original's, sizes itself to its
// caption whenever the caption changes.
void setCaption(QLabel* l, const QString& text) {
    l->setText(lab::caption(text));
    l->adjustSize();
}

QLabel* plainLabel(QWidget* page, const char* name, QPoint at, const QColor& color, const QFont& f) {
    auto* l = lab::make<QLabel>(page, name, at.x(), at.y(), 10, 10);
    l->setFont(f);
    lab::setColors(l, color);
    return l;
}

// Copies a clock strip's clock panel: the time of day at this moment.
QString clockOf(FcStatusBar* bar) { return bar->panelText(0); }

// The pages' clock strips: lime on black, in the page's size of face.
FcStatusBar* clockStrip(QWidget* page, const char* name, QRect geo, int px) {
    FcStatusBar::Panel p;
    p.name = QStringLiteral("Panel0");
    p.width = 50;
    p.color = clBlack;
    p.textColor = clLime;
    p.font = lab::font(kMsSans, px);
    return lab::clockStrip(page, name, geo, p);
}

FcImager* background(QWidget* page, const char* name, QRect geo, const char* file) {
    auto* im = lab::make<FcImager>(page, name, geo.x(), geo.y(), geo.width(), geo.height());
    im->setPictureFile(kPictures + QLatin1String(file), FcImager::Stretch);
    im->lower();
    return im;
}
} // namespace

void TForm1::prefetchTitlePicture() {
    if (!titleDecoding().valid())
        titleDecoding() = std::async(std::launch::async, titlePhoto);
}

QString TForm1::Grade(int score) {
    for (const Band& b : kBands)
        if (score >= b.from) return QString::fromUtf8(b.grade);
    return QString();
}

TForm1::TForm1(QWidget* parent) : QWidget(parent) {
    setObjectName("Form1");
    setWindowTitle("Form1");
    // The caption is never shown; a screen reader reads the window by the
    // work's title.
    setAccessibleName(QStringLiteral("Лабораторная работа: Изучение подсистемы ОКС №7 - ISUP"));
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    setGeometry(QRect(lab::screenOrigin(), QSize(802, 600)));
    setFixedSize(802, 600);
    setFont(lab::defaultFont());
    lab::setBackground(this, clBtnFace);
    if (!Form1) Form1 = this;

    openStage = [this](Stage s) {
        switch (s) {
        case Stage::Teor1: ShowStageWindow<Tteor1>(); break;
        case Stage::Part1: ShowStageWindow<Tpart1>(); break;
        case Stage::Teor2: ShowStageWindow<Tteor2>(); break;
        case Stage::Part2: ShowStageWindow<Tpart2>(); break;
        }
    };
    buildPages();
}

TForm1::~TForm1() {
    // The program ends in the middle of a run: the journal learns how far it got.
    if (Form1 == this) isup::currentRun().abandon();
    if (Form1 == this) Form1 = nullptr;
}

void TForm1::buildPages() {
    // The page set fills the window; its pages sit inside the frame a page
    // control keeps around them even with its tabs hidden.
    PageControl1 = lab::make<QStackedWidget>(this, "PageControl1", 0, 0, 802, 600);
    PageControl1->setContentsMargins(4, 4, 4, 6);
    QWidget** sheets[] = {&TabSheet1, &TabSheet2, &TabSheet3, &TabSheet4,
                          &TabSheet5, &TabSheet6, &TabSheet7, &TabSheet8};
    for (int i = 0; i < 8; ++i) {
        auto* page = new QWidget;
        page->setObjectName(QStringLiteral("TabSheet%1").arg(i + 1));
        PageControl1->addWidget(page);
        *sheets[i] = page;
    }
    // Only the title page is built now; a page is built when it is first
    // shown (or a control on it is asked for).
    connect(PageControl1, &QStackedWidget::currentChanged, this, [this](int i) { buildPage(i + 1); });
    buildPage(1);
    isup::buildJournalEntry(TabSheet1);
    // Taken last: the picture has been decoding while the page was built.
    Image1->setPicture(titlePicture(), FcImager::Stretch);
    PageControl1->setCurrentWidget(TabSheet1);
}

QWidget* TForm1::buildPage(int n) {
    QWidget* const sheets[] = {TabSheet1, TabSheet2, TabSheet3, TabSheet4,
                               TabSheet5, TabSheet6, TabSheet7, TabSheet8};
    QWidget* const sheet = sheets[n - 1];
    if (m_built[n - 1]) return sheet;
    m_built[n - 1] = true;

    // The pictures behind the pages; the title page's is decoded ahead, the
    // others are read when they are first drawn. The stone is calmed on every
    // page, and set pale under the dark captions and the teal text, dark
    // under the silver texts; the results page has pale stone where the
    // captions stand and dark windows under the lime values.
    struct Ground { int page; const char* name; QRect geo; const char* file; int contrast, lightness; };
    static const Ground grounds[] = {
        {1, "Image1", {0, 0, 794, 590}, "title.jpg", 0, 0},
        {2, "Image2", {0, 0, 794, 568}, "stone.jpg", -50, 40},
        {3, "Image3", {0, 0, 794, 590}, "stone.jpg", -50, -30},
        {4, "Image4", {0, 0, 794, 590}, "stone.jpg", -50, -30},
        {5, "Image5", {0, 0, 794, 590}, "stone.jpg", -50, -30},
        {6, "Image9", {0, 0, 794, 560}, "stone.jpg", -50, 40},
        {7, "Image7", {0, 0, 794, 590}, "results.jpg", 0, 0},
    };
    for (const Ground& g : grounds)
        if (g.page == n) {
            FcImager* im = background(sheet, g.name, g.geo, g.file);
            if (g.contrast || g.lightness) im->setAdjustment(g.contrast, g.lightness);
            if (n == 1) Image1 = im;
        }

    for (const Text3D& t : texts3D()) {
        if (t.page != n) continue;
        const QRect& g = t.geo;
        auto* l = lab::make<FcLabel>(sheet, t.name, g.x(), g.y(), g.width(), g.height());
        l->setFont(lab::font(t.family, t.px, true));
        l->setCaption(QString::fromUtf8(t.text));
        l->setColor(t.color);
        l->setStyle3D(t.style);
        l->setExtrusion(t.depth, t.nearColor);
        l->setWordWrap(t.wrap);
        if (g.width() == 0) l->adjustToText();
        if (t.member) this->*t.member = l;
    }

    static const QImage ball = picture("ball.png");
    for (const Button& b : buttons()) {
        if (b.page != n) continue;
        const QRect& g = b.geo;
        auto* btn = lab::make<FcImageBtn>(sheet, b.name, g.x(), g.y(), g.width(), g.height());
        btn->setFont(lab::font(b.family, b.px, true));
        btn->setCaption(QString::fromUtf8(b.caption));
        btn->setCaptionColor(clNavy);
        btn->setPicture(ball);
        connect(btn, &QAbstractButton::clicked, this, b.click);
        connect(btn, &FcImageBtn::entered, this, [this, btn] { fcImageBtn1MouseEnter(btn); });
        connect(btn, &FcImageBtn::left, this, [this, btn] { fcImageBtn1MouseLeave(btn); });
        if (b.member) this->*b.member = btn;
    }

    switch (n) {
    case 1:
        fcImageBtn1->setPicture(picture("terminal.png"), QImage(), true);
        fcImageBtn1->setCaptionStyle(FcLabel::Lowered);
        fcImageBtn10->setEnabled(false);
        break;
    case 2: buildRegistrationPage(); break;
    case 6: clockStrip(TabSheet6, "fcStatusBar2", {0, 560, 794, 30}, 19); break;
    case 7: buildResultsPage(); break;
    case 8: buildAboutPage(); break;
    default: break;
    }

    // Tab reads the page as it reads; registration keeps its own order:
    // surname, group, "Далее".
    lab::orderTabsByReading(this, {QStringLiteral("TabSheet2")});

    // A page built while it is on screen shows what was built on it (but
    // not what was hidden on purpose).
    if (sheet->isVisible())
        for (QWidget* w : sheet->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
            if (!w->testAttribute(Qt::WA_WState_ExplicitShowHide)) w->show();
    return sheet;
}

// Registration: surname and group, the start-time clock.
void TForm1::buildRegistrationPage() {
    auto edit = [&](const char* name, QRect g, int maxLength) {
        auto* e = lab::make<QLineEdit>(TabSheet2, name, g.x(), g.y(), g.width(), g.height());
        e->setFont(lab::font(kMsSans, 19, true));
        QPalette p = e->palette();
        p.setColor(QPalette::Base, clSilver);
        p.setColor(QPalette::Text, clBlack);
        e->setPalette(p);
        lab::makeNameEntry(e, maxLength);
        return e;
    };
    QLineEdit* e1 = edit("Edit1", {288, 224, 225, 33}, 15);
    QLineEdit* e2 = edit("Edit2", {288, 304, 73, 33}, 5);
    e2->installEventFilter(this);
    lab::describe(e1, QStringLiteral("Фамилия"), fcLabel2()->caption());
    lab::describe(e2, QStringLiteral("Группа"), fcLabel2()->caption());
    FcImageBtn* next = TabSheet2->findChild<FcImageBtn*>(QStringLiteral("fcImageBtn2"));
    next->hide();
    next->setFocusPolicy(Qt::TabFocus);
    setTabOrder(e1, e2);
    setTabOrder(e2, next);
    clockStrip(TabSheet2, "fcStatusBar1", {0, 568, 794, 22}, 11);
}

void TForm1::buildResultsPage() {
    const QFont f = lab::font(kMsSans, 24, true);
    for (const Value& v : values()) {
        QLabel* l = plainLabel(TabSheet7, v.name, v.at, v.color, f);
        setCaption(l, QString::fromUtf8(v.text));
        if (qstrcmp(v.name, "Label4") == 0) lab::setTag(l, 0);
    }
    isup::buildResultActions(TabSheet7);
}

void TForm1::buildAboutPage() {
    auto* Panel1 = lab::make<QFrame>(TabSheet8, "Panel1", 0, 0, 794, 590);
    lab::setBackground(Panel1, clNavy);
    Panel1->lower();
    // The stone over the navy panel, darkened so the lime text stays legible.
    FcImager* Image6 = background(Panel1, "Image6", {0, 0, 794, 590}, "stone.jpg");
    Image6->setAdjustment(0, -35);

    QFile about(QStringLiteral(":/main/texts/about.txt"));
    about.open(QIODevice::ReadOnly);
    auto* Label8 = lab::make<QLabel>(TabSheet8, "Label8", 112, 24, 593, 377);
    // The grading table in the text is laid out with runs of blanks for a
    // face a little narrower than ours; characters are set a shade closer so
    // that every row of the table stays on one line.
    QFont aboutFont = lab::font(kMsSans, 24);
    aboutFont.setLetterSpacing(QFont::AbsoluteSpacing, -0.4);
    Label8->setFont(aboutFont);
    lab::setColors(Label8, clLime);
    Label8->setWordWrap(true);
    Label8->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label8->setText(QString::fromUtf8(about.readAll()));

    const QFont credits = lab::font(kMsSans, 16, true);
    QLabel* Label9 = plainLabel(TabSheet8, "Label9", {136, 432}, clWhite, credits);
    setCaption(Label9, QString::fromUtf8(kCredit1));
    QLabel* Label10 = plainLabel(TabSheet8, "Label10", {304, 496}, clYellow, credits);
    setCaption(Label10, QString::fromUtf8(kCredit2));
    // Between the two credits, quieter than they are.
    QLabel* LabelLicence = plainLabel(TabSheet8, "LabelLicence", {136, 466}, clSilver, lab::font(kMsSans, 13));
    setCaption(LabelLicence, lab::versionAndLicence());
    FcImager* Image8 = background(TabSheet8, "Image8", {48, 432, 79, 116}, "about.png");
    Image8->raise();
    TabSheet8->findChild<FcImageBtn*>(QStringLiteral("fcImageBtn11"))->raise();
}

// The title page greets the student when the window first comes up. Later
// activations (a stage window closing, switching programs) keep the page; the
// first show stands for the first activation because a window system without a
// window manager activates the window only at the first click, which would
// otherwise undo that click's page change.
void TForm1::showEvent(QShowEvent* e) {
    if (!m_activated) {
        m_activated = true;
        FormActivate();
    }
    QWidget::showEvent(e);
}

void TForm1::FormActivate() { PageControl1->setCurrentWidget(TabSheet1); }

void TForm1::fcImageBtn1MouseEnter(FcImageBtn* Sender) { Sender->setCaptionColor(clRed); }
void TForm1::fcImageBtn1MouseLeave(FcImageBtn* Sender) { Sender->setCaptionColor(clNavy); }

void TForm1::fcImageBtn1Click() {
    PageControl1->setCurrentWidget(TabSheet2);
    Edit1()->setFocus();
    Edit1()->setText(QString());
    Edit2()->setText(QString());
}

// Keys typed into the group box: any character key (not focus moves) counts,
// checked against what the boxes hold before the key takes effect.
bool TForm1::eventFilter(QObject* watched, QEvent* e) {
    if (e->type() == QEvent::KeyPress && watched->objectName() == QLatin1String("Edit2")) {
        auto* k = static_cast<QKeyEvent*>(e);
        if (!k->text().isEmpty() && k->key() != Qt::Key_Tab && k->key() != Qt::Key_Backtab)
            Edit2KeyPress(k->text().front());
    }
    return QWidget::eventFilter(watched, e);
}

void TForm1::Edit2KeyPress(QChar) {
    const QString twoBlanks = QStringLiteral("  ");
    if (Edit1()->text() != twoBlanks && Edit2()->text() != twoBlanks) fcImageBtn2()->setVisible(true);
}

void TForm1::fcImageBtn2Click() {
    setCaption(Label6(), clockOf(fcStatusBar1()));
    PageControl1->setCurrentWidget(TabSheet3);
    lab::setTag(Label4(), 0);
    fcImageBtn2()->hide();
    isup::currentRun().begin(QStringLiteral("isuplab"), QStringLiteral("Подсистема ISUP"), Edit1()->text(), Edit2()->text());
    openStage(Stage::Teor1);
}

// Each stage opens on top of the page that leads to the next one, so the
// student finds that page when the stage window closes.
void TForm1::fcImageBtn3Click() {
    PageControl1->setCurrentWidget(TabSheet4);
    openStage(Stage::Part1);
}

void TForm1::fcImageBtn4Click() {
    PageControl1->setCurrentWidget(TabSheet5);
    openStage(Stage::Teor2);
}

void TForm1::fcImageBtn5Click() {
    PageControl1->setCurrentWidget(TabSheet6);
    openStage(Stage::Part2);
}

void TForm1::fcImageBtn6Click() {
    const int score = lab::tag(Label4());
    setCaption(Label4(), QString::number(score));
    setCaption(Label5(), Grade(score));
    // Surname and group end before the captions to their right.
    lab::showName(Label1(), Edit1()->text(), fcLabel14()->x() - 8);
    lab::showName(Label2(), Edit2()->text(), fcLabel15()->x() - 8);
    setCaption(Label7(), clockOf(fcStatusBar2()));
    isup::showRecorded(TabSheet7, isup::currentRun().finish(Label3()->text().toInt(), score, Grade(score)));
    PageControl1->setCurrentWidget(TabSheet7);
}

void TForm1::fcImageBtn7Click() {
    PageControl1->setCurrentWidget(TabSheet1);
    fcImageBtn10->setEnabled(true);
}

void TForm1::fcImageBtn8Click() { close(); }
void TForm1::fcImageBtn9Click() { PageControl1->setCurrentWidget(TabSheet8); }

// The message workbench, for a trace the student brings; it changes nothing
// of the run.
void TForm1::WorkbenchBtnClick() { showStage([]() -> QDialog* { return new IsupWorkbench; }); }
void TForm1::fcImageBtn10Click() { PageControl1->setCurrentWidget(TabSheet7); }
void TForm1::fcImageBtn11Click() { PageControl1->setCurrentWidget(TabSheet1); }

void TForm1::showStage(const std::function<QDialog*()>& create) {
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    std::unique_ptr<QDialog> made;
    QString error;
    try {
        made.reset(create());
    } catch (const std::exception& e) {
        error = QString::fromUtf8(e.what());
    } catch (...) {
        error = QStringLiteral("Неизвестная ошибка");
    }
    QGuiApplication::restoreOverrideCursor();
    if (!made) {
        lab::reportError(error);
        return;
    }
    // A stage window may delete itself on close; only a live one is destroyed.
    QPointer<QDialog> w = made.release();
    w->exec();
    delete w.data();
}
