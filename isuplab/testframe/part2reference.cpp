// The reference pages of test part two: the command column at the right
// edge, the pages it opens and the links between them. Looking something up
// only switches the outer page set; the question area keeps its state.
#include "part2window.h"
#include "picturetexts.h"
#include "access.h"
#include "build.h"
#include "formkit.h"
#include "colors.h"
#include "fcbuttongroup.h"
#include "fcimagebtn.h"
#include "fcimager.h"
#include "fclabel.h"
#include "fcshapebtn.h"
#include "labfonts.h"
#include "labpanel.h"
#include "part2parts.h"
#include "picturebox.h"
#include "testpictures.h"
#include "parampages.h"
#include "wheelscroll.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QScrollBar>
#include <QStackedWidget>

using namespace lab::col;
using namespace part2;

namespace {

QWidget* referencePage(QStackedWidget* pages, const char* name, int contrast = 0, int lightness = 0) {
    auto* page = new QWidget;
    page->setObjectName(QString::fromLatin1(name));
    pages->addWidget(page);
    auto* tile = new FcImager(page);
    tile->setObjectName(QString::fromLatin1(name) + QStringLiteral("Texture"));
    tile->setPictureFile(lab::testpic::tile());
    tile->setAdjustment(contrast, lightness);
    tile->alignToParent();
    tile->lower();
    return page;
}

// The header bar of a page: aligned to the top, 25 pixels, silver.
LabPanel* header(QWidget* page, const char* name, const char* caption, const QColor& color, int bevel = 3) {
    auto* p = lab::make<LabPanel>(page, name, 0, 0, 704, 25);
    p->setBevels(LabPanel::Raised, LabPanel::None, bevel);
    p->setColor(clSilver);
    p->setFont(times(21, true));
    p->setCaption(QString::fromUtf8(caption));
    p->setCaptionColor(color);
    return p;
}

PictureBox* picture(QWidget* parent, const char* name, const QRect& r, const QString& resource) {
    auto* p = lab::make<PictureBox>(parent, name, r.x(), r.y(), r.width(), r.height());
    p->setPicture(lab::loadPicture(resource));
    isup::describePicture(p, resource);
    return p;
}

// A red link laid over a picture.
FcLabel* link(QWidget* parent, const char* name, const QRect& r, const char* text, const QFont& font, int tag) {
    auto* l = lab::make<FcLabel>(parent, name, r.x(), r.y(), r.width(), r.height());
    l->setFont(font);
    l->setColor(clRed);
    l->setStyle3D(FcLabel::Normal);
    l->setCaption(QString::fromUtf8(text));
    l->setClickable(true);
    l->setAccessibleName(lab::caption(QString::fromUtf8(text)).simplified());
    lab::setTag(l, tag);
    return l;
}

FcImageBtn* arrow(QWidget* parent, const char* name, QPoint at, const char* picture, const char* accessible) {
    auto* b = lab::make<FcImageBtn>(parent, name, at.x(), at.y(), 25, 41);
    b->setPicture(lab::loadPicture(lab::testpic::isupref(picture)));
    b->setCursor(Qt::PointingHandCursor);
    b->setAccessibleName(QString::fromUtf8(accessible));
    return b;
}

// The next or the previous page of a page set, round from the last to the
// first and back.
void step(QStackedWidget* pages, int by) {
    const int n = pages->count();
    if (n > 0) pages->setCurrentIndex((pages->currentIndex() + by + n) % n);
}

QString text(const QString& resource) {
    QFile f(resource);
    if (!f.open(QIODevice::ReadOnly)) return QString();
    return QString::fromUtf8(f.readAll());
}

} // namespace

void Tpart2::buildReferenceColumn() {
    fcImageBtn1 = ovalButton(this, "fcImageBtn1", {712, 40, 89, 65}, QStringLiteral("Вернуться\r\nк вопросам"),
                             times(13, true), clMaroon);
    fcImageBtn1->hide();
    connect(fcImageBtn1, &FcImageBtn::clicked, this, &Tpart2::fcImageBtn1Click);

    fcButtonGroup3 = lab::make<FcButtonGroup>(this, "fcButtonGroup3", 714, 160, 85, 393);
    fcButtonGroup3->setVertical(true);
    fcButtonGroup3->setSpacing(3);
    fcButtonGroup3->setMargin(2);
    fcButtonGroup3->setClickStyle(FcButtonGroup::Plain);
    fcButtonGroup3->setBevels(FcButtonGroup::BevelNone, FcButtonGroup::BevelNone, 0, true);
    fcButtonGroup3->setFocusPolicy(Qt::NoFocus);
    lab::setColors(fcButtonGroup3, QColor(), clSilver);
    const struct {
        FcShapeBtn* Tpart2::*member;
        const char* name;
        int tag, height;
        const char* caption;
        QColor color;
        int px;
        bool bold;
        const char* glyph;
    } commands[] = {
        {&Tpart2::fcButtonGroup3fcShapeBtn1, "fcButtonGroup3fcShapeBtn1", 3, 75, "Структура\r\nсообщений\r\nISUP",
         clMaroon, 13, false, "ref_structure.png"},
        {&Tpart2::fcButtonGroup3fcShapeBtn2, "fcButtonGroup3fcShapeBtn2", 4, 76, "Таблица 4\r\n(Q.763)", clNavy, 11,
         false, "ref_table.png"},
        {&Tpart2::fcButtonGroup3fcShapeBtn3, "fcButtonGroup3fcShapeBtn3", 6, 75, "Параметры\r\nсообщений\r\nISUP",
         clRed, 13, false, "ref_params.png"},
        {&Tpart2::fcButtonGroup3fcShapeBtn5, "fcButtonGroup3fcShapeBtn5", 7, 76, "Параметры\r\nи коды IAM", clBlack,
         11, true, "ref_iam.png"},
        {&Tpart2::fcButtonGroup3fcShapeBtn4, "fcButtonGroup3fcShapeBtn4", 0, 75, "Помощь", clTeal, 13, false,
         nullptr},
    };
    for (const auto& c : commands) {
        auto* b = new FcShapeBtn;
        b->setObjectName(QString::fromLatin1(c.name));
        b->resize(81, c.height);
        b->setShape(FcShapeBtn::RoundRect);
        b->setFlat(true);
        b->setColor(clSilver);
        b->setFont(sans(c.px, c.bold));
        b->setCaption(QString::fromUtf8(c.caption));
        b->setCaptionColor(c.color);
        const QImage glyph = c.glyph ? lab::loadPicture(lab::testpic::part2(c.glyph))
                                     : lab::loadPicture(lab::testpic::helpGlyph(), QSize(24, 24));
        if (!glyph.isNull()) b->setGlyph(glyph);
        b->setAccessibleName(lab::caption(QString::fromUtf8(c.caption)).simplified());
        if (c.tag) lab::setTag(b, c.tag);
        fcButtonGroup3->addButton(b);
        this->*c.member = b;
    }
    for (FcShapeBtn* b : {fcButtonGroup3fcShapeBtn1, fcButtonGroup3fcShapeBtn2, fcButtonGroup3fcShapeBtn3,
                          fcButtonGroup3fcShapeBtn5})
        connect(b, &FcShapeBtn::clicked, this, [this, b] { fcButtonGroup3fcShapeBtn1Click(b); });
    connect(fcButtonGroup3fcShapeBtn4, &FcShapeBtn::clicked, this, &Tpart2::fcButtonGroup3fcShapeBtn4Click);
}

void Tpart2::buildStructurePage() {
    TabSheet3 = referencePage(PageControl1, "TabSheet3");
    Panel2 = header(TabSheet3, "Panel2", " Структура сообщений подсистемы ISUP.", clNavy);
    Panel9 = lab::make<LabPanel>(TabSheet3, "Panel9", 8, 24, 689, 569);
    Panel9->setBevels(LabPanel::None, LabPanel::None, 0);
    Panel9->setColor(clSkyBlue);
    auto* tile = new FcImager(Panel9);
    tile->setObjectName(QStringLiteral("Panel9Texture"));
    tile->setPictureFile(lab::testpic::tile());
    tile->setAdjustment(-40, 40);
    tile->alignToParent();
    Image1 = picture(Panel9, "Image1", {20, 0, 659, 804}, lab::testpic::isupref("structure.png"));
    fcLabel2 = link(Panel9, "fcLabel2", {104, 216, 409, 16}, "Тип сообщения (Message Type - MT)   (см. табл. 4/Q.763)",
                    sans(13, true), 4);
    fcLabel1 = link(Panel9, "fcLabel1", {608, 109, 39, 107}, "     Этикетка\r\nмаршрутизации", sans(16), 5);
    fcLabel1->setAngle(90);
    fcLabel3 = link(Panel9, "fcLabel3", {640, 400, 25, 166}, "Параметры сообщения", sans(16, true), 6);
    fcLabel3->setAngle(90);
    // The upright captions run as long as their text: our faces set them
    // longer than the ones the layout was measured with.
    for (FcLabel* l : {fcLabel1, fcLabel3}) {
        const QFontMetrics fm(l->font());
        int longest = 0;
        for (const QString& line : l->caption().split('\n')) longest = std::max(longest, fm.horizontalAdvance(line));
        l->resize(l->width(), std::max(l->height(), longest + 4));
    }
    for (FcLabel* l : {fcLabel1, fcLabel2, fcLabel3})
        connect(l, &FcLabel::clicked, this, [this, l] { fcLabel2Click(l); });
    auto* frame = lab::make<LabBevel>(Panel9, "Panel9Frame", 0, 0, 689, 569);
    frame->setLook(LabBevel::Raised);
    frame->setAttribute(Qt::WA_TransparentForMouseEvents);
    ScrollBar1 = new QScrollBar(Qt::Vertical, Panel9);
    ScrollBar1->setObjectName(QStringLiteral("ScrollBar1"));
    const int w = ScrollBar1->sizeHint().width();
    ScrollBar1->setGeometry(689 - w, 0, w, 569);
    ScrollBar1->setRange(0, 100);
    ScrollBar1->setSingleStep(35);
    ScrollBar1->setPageStep(20);
    // The arrow keys scroll the structure once Tab has reached the bar.
    ScrollBar1->setFocusPolicy(Qt::TabFocus);
    lab::revealFocus(ScrollBar1);
    ScrollBar1->setAccessibleName(QStringLiteral("Прокрутка структуры"));
    connect(ScrollBar1, &QScrollBar::valueChanged, this, &Tpart2::ScrollBar1Change);
    lab::wheelScrolls(Panel9, ScrollBar1);
    frame->raise();
    ScrollBar1->raise();
}

void Tpart2::buildTablePage() {
    TabSheet4 = referencePage(PageControl1, "TabSheet4", -30, 30);
    Panel4 = header(TabSheet4, "Panel4", "Сообщения подсистемы ISUP.", clBlack);
    PageControl3 = lab::make<QStackedWidget>(TabSheet4, "PageControl3", 0, 80, 673, 393);
    PageControl3->setFocusPolicy(Qt::NoFocus);
    TabSheet20 = new QWidget;
    TabSheet20->setObjectName(QStringLiteral("TabSheet20"));
    TabSheet21 = new QWidget;
    TabSheet21->setObjectName(QStringLiteral("TabSheet21"));
    PageControl3->addWidget(TabSheet20);
    PageControl3->addWidget(TabSheet21);
    Image2 = picture(TabSheet20, "Image2", {4, 4, 661, 369}, lab::testpic::isupref("table4_1.png"));
    Image19 = picture(TabSheet21, "Image19", {4, 4, 661, 383}, lab::testpic::isupref("table4_2.png"));
    fcImageBtn8 = arrow(TabSheet4, "fcImageBtn8", {674, 176}, "arrow_up.png", "Предыдущая страница");
    fcImageBtn9 = arrow(TabSheet4, "fcImageBtn9", {674, 280}, "arrow_down.png", "Следующая страница");
    connect(fcImageBtn8, &FcImageBtn::clicked, this, &Tpart2::fcImageBtn8Click);
    connect(fcImageBtn9, &FcImageBtn::clicked, this, &Tpart2::fcImageBtn9Click);
}

void Tpart2::buildRoutingPage() {
    TabSheet5 = referencePage(PageControl1, "TabSheet5", -30, 30);
    Panel5 = header(TabSheet5, "Panel5", "Этикетка маршрутизации.", clBlack, 1);
    Image3 = picture(TabSheet5, "Image3", {24, 111, 663, 358}, lab::testpic::part2("routing_label.png"));
}

void Tpart2::buildParameterPage() {
    TabSheet6 = referencePage(PageControl1, "TabSheet6", -30, 30);
    Panel6 = header(TabSheet6, "Panel6", "Параметры сообщений ISUP.", clBlack);
    PageControl2 = lab::make<QStackedWidget>(TabSheet6, "PageControl2", 24, 120, 641, 401);
    PageControl2->setFocusPolicy(Qt::NoFocus);
    TabSheet18 = new QWidget;
    TabSheet18->setObjectName(QStringLiteral("TabSheet18"));
    TabSheet19 = new QWidget;
    TabSheet19->setObjectName(QStringLiteral("TabSheet19"));
    PageControl2->addWidget(TabSheet18);
    PageControl2->addWidget(TabSheet19);
    Image4 = picture(TabSheet18, "Image4", {0, 0, 634, 393}, lab::testpic::isupref("params_1.png"));
    Image17 = picture(TabSheet19, "Image17", {0, 0, 633, 392}, lab::testpic::isupref("params_2.png"));
    fcLabel4 = link(TabSheet18, "fcLabel4", {470, 37, 73, 15}, "см. таблицу", sans(11, true), 4);
    // Red on its own white ground: the label draws the ground itself (a
    // translucent widget gets no background from the system, and would show
    // what the page before left there).
    fcLabel4->setFill(clWhite);
    connect(fcLabel4, &FcLabel::clicked, this, [this] { fcLabel2Click(fcLabel4); });
    fcImageBtn7 = arrow(TabSheet6, "fcImageBtn7", {671, 264}, "arrow_up.png", "Предыдущая страница");
    fcImageBtn6 = arrow(TabSheet6, "fcImageBtn6", {671, 344}, "arrow_down.png", "Следующая страница");
    connect(fcImageBtn6, &FcImageBtn::clicked, this, &Tpart2::fcImageBtn6Click);
    connect(fcImageBtn7, &FcImageBtn::clicked, this, &Tpart2::fcImageBtn7Click);
}

void Tpart2::buildIamPage() {
    TabSheet7 = referencePage(PageControl1, "TabSheet7", -30, 30);
    Image7 = picture(TabSheet7, "Image7", {80, 88, 557, 344}, lab::testpic::isupref("iam_table.png"));
    Label20 = lab::fittedLabel(TabSheet7, "Label20", {320, 96, 0, 0}, QStringLiteral("0000 0001"), sans(13), clRed, true);
    Label20->hide();
    Label14 = lab::fittedLabel(TabSheet7, "Label14", {120, 456, 0, 0},
                               QStringLiteral("Выберите любой из параметров для подробного рассмотрения."), sans(13, true),
                               clRed, true);
    // Invisible rows over the table: clicking a row opens its parameter.
    const struct { QLabel* Tpart2::*member; const char* name; QRect r; int tag; const char* row; } rows[] = {
        {&Tpart2::Label19, "Label19", {88, 164, 289, 20}, 0, "Тип сообщения"},
        {&Tpart2::Label4, "Label4", {88, 189, 345, 20}, 12, "Индикаторы характера соединения"},
        {&Tpart2::Label6, "Label6", {88, 212, 345, 20}, 8, "Индикаторы вызова прямого направления"},
        {&Tpart2::Label9, "Label9", {88, 235, 345, 20}, 9, "Категория вызывающего абонента"},
        {&Tpart2::Label10, "Label10", {88, 259, 345, 20}, 9, "Требования к среде передачи"},
        {&Tpart2::Label11, "Label11", {88, 282, 321, 20}, 10, "Номер вызываемого абонента"},
        {&Tpart2::Label12, "Label12", {88, 304, 337, 20}, 11, "Номер вызывающего абонента"},
        {&Tpart2::Label13, "Label13", {88, 328, 337, 17}, 12, "Необязательные индикаторы вызова прямого направления"},
    };
    for (const auto& r : rows) {
        auto* l = lab::make<QLabel>(TabSheet7, r.name, r.r.x(), r.r.y(), r.r.width(), r.r.height());
        l->setCursor(Qt::PointingHandCursor);
        l->setAccessibleName(QString::fromUtf8(r.row));
        if (r.tag) lab::setTag(l, r.tag);
        l->installEventFilter(this);
        this->*r.member = l;
    }
}

void Tpart2::buildDetailPages() {
    const isupref::ParameterPages pages = isupref::addParameterPages(PageControl1);
    TabSheet8 = pages.TabSheet8;
    TabSheet9 = pages.TabSheet9;
    TabSheet10 = pages.TabSheet10;
    TabSheet11 = pages.TabSheet11;
    TabSheet12 = pages.TabSheet12;
    fcShapeBtn9 = pages.fcShapeBtn9;
    fcShapeBtn10 = pages.fcShapeBtn10;
    fcShapeBtn11 = pages.fcShapeBtn11;
    fcShapeBtn12 = pages.fcShapeBtn12;
    fcShapeBtn13 = pages.fcShapeBtn13;
    for (FcShapeBtn* b : {fcShapeBtn9, fcShapeBtn10, fcShapeBtn11, fcShapeBtn12, fcShapeBtn13}) {
        connect(b, &FcShapeBtn::clicked, this, &Tpart2::fcShapeBtn9Click);
        connect(b, &FcShapeBtn::entered, this, [this, b] { fcShapeBtn4MouseEnter(b); });
        connect(b, &FcShapeBtn::left, this, [this, b] { fcShapeBtn4MouseLeave(b); });
    }
}

void Tpart2::buildHelpPage() {
    TabSheet09 = referencePage(PageControl1, "TabSheet09");
    Bevel1 = lab::make<LabBevel>(TabSheet09, "Bevel1", 56, 192, 617, 193);
    Bevel1->setLook(LabBevel::Raised);
    Label22 = lab::fittedLabel(TabSheet09, "Label22", {72, 200, 593, 177}, text(QStringLiteral(":/testframe/texts/Label22.txt")),
                               times(21, true), clBlack);
    lab::setColors(Label22, QColor(), clSilver);
    // The frame holds the text, however tall our face sets it.
    Bevel1->resize(Bevel1->width(), std::max(Bevel1->height(), Label22->y() + Label22->height() + 8 - Bevel1->y()));
}

// ---- the handlers of the reference pages -----------------------------------------

void Tpart2::openPage(QWidget* page) {
    if (!page || PageControl1->indexOf(page) < 0) return;
    QWidget* was = PageControl1->currentWidget();
    if (was == page) return;
    // The focused answer box of the question on screen gets its focus back
    // when the student returns.
    static const char* const kFocus = "focusOnReturn";
    QWidget* had = QApplication::focusWidget();
    if (was == TabSheet13)
        TabSheet13->setProperty(kFocus, QVariant::fromValue(QPointer<QWidget>(
                                            had && TabSheet13->isAncestorOf(had) ? had : nullptr)));
    PageControl1->setCurrentWidget(page);
    if (page == TabSheet13) {
        auto f = TabSheet13->property(kFocus).value<QPointer<QWidget>>();
        if (f && f->isVisible() && f->isEnabled()) { f->setFocus(); return; }
    }
    // A focus on the page that went would pass to the next control of the
    // window (a link of the new page, the command column): it rests on the
    // new page, where nothing acts, and Tab goes on from there.
    if (!had || was->isAncestorOf(had)) page->setFocus(Qt::OtherFocusReason);
}

void Tpart2::openPage(int n) { openPage(lab::byName(this, QStringLiteral("TabSheet"), n)); }

void Tpart2::fcButtonGroup3fcShapeBtn1Click(QWidget* Sender) {
    openPage(lab::tag(Sender));
    fcImageBtn1->show();
}

void Tpart2::fcButtonGroup3fcShapeBtn4Click() {
    openPage(findChild<QWidget*>(QStringLiteral("TabSheet09")));
    fcImageBtn1->show();
}

void Tpart2::fcImageBtn1Click() {
    openPage(TabSheet13);
    fcImageBtn1->hide();
}

void Tpart2::fcLabel2Click(QWidget* Sender) { openPage(lab::tag(Sender)); }

void Tpart2::Label4Click(QWidget* Sender) {
    openPage(lab::tag(Sender));
    Label20->hide();
}

void Tpart2::Label19Click() { Label20->show(); }

void Tpart2::fcShapeBtn9Click() { openPage(TabSheet7); }

void Tpart2::fcShapeBtn4MouseEnter(FcShapeBtn* Sender) { Sender->setCaptionColor(clRed); }
void Tpart2::fcShapeBtn4MouseLeave(FcShapeBtn* Sender) { Sender->setCaptionColor(clBlack); }

void Tpart2::fcImageBtn9Click() { step(PageControl3, +1); }
void Tpart2::fcImageBtn8Click() { step(PageControl3, -1); }
void Tpart2::fcImageBtn6Click() { step(PageControl2, +1); }
void Tpart2::fcImageBtn7Click() { step(PageControl2, -1); }

void Tpart2::ScrollBar1Change(int position) {
    Image1->move(Image1->x(), -3 * position);
    fcLabel2->move(fcLabel2->x(), Image1->y() + 216);
    fcLabel1->move(fcLabel1->x(), Image1->y() + 109);
    fcLabel3->move(fcLabel3->x(), Image1->y() + 400);
}

bool Tpart2::eventFilter(QObject* o, QEvent* e) {
    // The invisible rows of the IAM table are plain labels: a left click
    // released over the row opens it.
    if (e->type() == QEvent::MouseButtonRelease) {
        auto* me = static_cast<QMouseEvent*>(e);
        auto* w = qobject_cast<QWidget*>(o);
        if (w && me->button() == Qt::LeftButton && w->rect().contains(me->position().toPoint())) {
            if (w == Label19) { Label19Click(); return true; }
            for (QLabel* row : {Label4, Label6, Label9, Label10, Label11, Label12, Label13})
                if (w == row) { Label4Click(row); return true; }
        }
    }
    return TestFrame::eventFilter(o, e);
}
