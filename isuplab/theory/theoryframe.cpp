#include "theoryframe.h"
#include "picturetexts.h"
#include "access.h"
#include "build.h"
#include "colors.h"
#include "fcbuttongroup.h"
#include "fcimagebtn.h"
#include "fcimager.h"
#include "fcshapebtn.h"
#include "fcstatusbar.h"
#include "labfonts.h"
#include "labpanel.h"
#include "mainwindow.h"
#include "pagekit.h"
#include "picturebox.h"
#include "wheelscroll.h"

#include <QCloseEvent>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QStackedWidget>

using namespace lab::col;

namespace lab {

QImage picture(const QString& path, QSize size) {
    const bool named = path.startsWith(QLatin1String(":/"));
    QImage img = loadPicture(named ? path : QStringLiteral(":/pictures/") + path, size);
    if (size.isValid() && !img.isNull() && img.size() != size)
        img = img.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return img;
}

QString contentText(const QString& path) {
    return resourceText(path.startsWith(QLatin1String(":/")) ? path : QStringLiteral(":/theory/texts/") + path);
}

} // namespace lab

const QString TheoryFrame::AskReady = QStringLiteral(" Вы готовы к опросу ?");
const QString TheoryFrame::AskLeave = QStringLiteral(" Вы действительно хотите выйти ?");

TheoryFrame::TheoryFrame(const Setup& setup, QWidget* parent)
    : QDialog(parent), m_helpPage(setup.helpPage) {
    lab::setupFullScreen(this, setup.caption, Qt::Dialog, clMedGray);
    setFont(lab::defaultFont());

    // The page set: a raised frame around pages whose tabs are never shown.
    PageControl1 = lab::make<QStackedWidget>(this, "PageControl1", 1, 0, 712, 599);
    PageControl1->setFrameStyle(QFrame::Panel | QFrame::Raised);
    PageControl1->setLineWidth(2);
    PageControl1->setContentsMargins(2, 2, 2, 2);

    buildColumn(setup);
    buildPanel8(setup.panel8At);
}

void TheoryFrame::buildColumn(const Setup& setup) {
    // The page-step arrows.
    fcButtonGroup1 = lab::make<FcButtonGroup>(this, "fcButtonGroup1", 712, 0, 89, 113);
    fcButtonGroup1->setVertical(true);
    fcButtonGroup1->setMargin(2);
    fcButtonGroup1->setSpacing(1);
    fcButtonGroup1->setBevels(FcButtonGroup::BevelLowered, FcButtonGroup::BevelLowered, 0);
    lab::setColorRole(fcButtonGroup1, QPalette::Window, clSkyBlue);
    auto arrow = [this](const char* name, const char* pic) {
        auto* b = lab::make<FcImageBtn>(fcButtonGroup1, name, 2, 2, 81, 52);
        b->setPicture(lab::picture(QString::fromLatin1(pic), QSize(81, 52)));
        fcButtonGroup1->addButton(b);
        return b;
    };
    fcButtonGroup1fcImageBtn1 = arrow("fcButtonGroup1fcImageBtn1", ":/theory/pictures/arrow_next.png");
    fcButtonGroup1fcImageBtn2 = arrow("fcButtonGroup1fcImageBtn2", ":/theory/pictures/arrow_prev.png");
    // The arrows are pictures only: read out by what they do.
    lab::describe(fcButtonGroup1fcImageBtn1, QStringLiteral("Следующая страница"));
    lab::describe(fcButtonGroup1fcImageBtn2, QStringLiteral("Предыдущая страница"));
    connect(fcButtonGroup1fcImageBtn1, &QAbstractButton::clicked, this,
            &TheoryFrame::fcButtonGroup1fcImageBtn1Click);
    connect(fcButtonGroup1fcImageBtn2, &QAbstractButton::clicked, this,
            &TheoryFrame::fcButtonGroup1fcImageBtn2Click);

    // "Назад" lies where the arrows are; only one of the two is ever shown.
    fcImageBtn1 = lab::make<FcImageBtn>(this, "fcImageBtn1", 715, 16, 81, 73);
    fcImageBtn1->setPicture(lab::picture(":/theory/pictures/ball.png", QSize(81, 73)));
    fcImageBtn1->setCaption(QStringLiteral("Назад"));
    fcImageBtn1->setCaptionColor(clBlack);
    fcImageBtn1->setFont(lab::font("Times New Roman", 19, true));
    fcImageBtn1->hide();
    connect(fcImageBtn1, &QAbstractButton::clicked, this, &TheoryFrame::fcImageBtn1Click);

    // The command column.
    fcButtonGroup3 = lab::make<FcButtonGroup>(this, "fcButtonGroup3", 714, 168, 85, 329);
    fcButtonGroup3->setVertical(true);
    fcButtonGroup3->setMargin(2);
    fcButtonGroup3->setSpacing(3);
    lab::setColorRole(fcButtonGroup3, QPalette::Window, clSilver);
    const int h1 = setup.codingExample ? 79 : 107, h = setup.codingExample ? 79 : 106;
    auto command = [this](const char* name, int height, const QString& caption, const QColor& color,
                          const char* glyph, int px) {
        auto* b = lab::make<FcShapeBtn>(fcButtonGroup3, name, 2, 2, 81, height);
        b->setShape(FcShapeBtn::RoundRect);
        b->setFlat(true);
        b->setColor(clSilver);
        b->setCaption(caption);
        b->setCaptionColor(color);
        b->setFont(lab::font("MS Sans Serif", px, true));
        const QString g = QStringLiteral(":/theory/pictures/") + QLatin1String(glyph);
        b->setGlyph(lab::picture(g + QStringLiteral(".png"), QSize(32, 32)),
                    lab::picture(g + QStringLiteral("_on.png"), QSize(32, 32)));
        fcButtonGroup3->addButton(b);
        return b;
    };
    fcButtonGroup3fcShapeBtn1 = command("fcButtonGroup3fcShapeBtn1", h1,
                                        QStringLiteral("Перейти к\r\nвопросам"), clMaroon,
                                        "cmd_questions", 13);
    if (setup.codingExample)
        fcButtonGroup3fcShapeBtn2 = command("fcButtonGroup3fcShapeBtn2", h,
                                            QStringLiteral(" Пример\r\nкодирования"), clNavy,
                                            "cmd_example", 11);
    fcButtonGroup3fcShapeBtn3 = command("fcButtonGroup3fcShapeBtn3", h,
                                        QStringLiteral("  Выйти из\r\nпрограммы"), clRed,
                                        "cmd_exit", 13);
    fcButtonGroup3fcShapeBtn4 = command("fcButtonGroup3fcShapeBtn4", h,
                                        QStringLiteral("Помощь"), clTeal, "cmd_help", 13);
    connect(fcButtonGroup3fcShapeBtn1, &QAbstractButton::clicked, this,
            &TheoryFrame::fcButtonGroup3fcShapeBtn1Click);
    connect(fcButtonGroup3fcShapeBtn3, &QAbstractButton::clicked, this,
            &TheoryFrame::fcButtonGroup3fcShapeBtn3Click);
    connect(fcButtonGroup3fcShapeBtn4, &QAbstractButton::clicked, this,
            &TheoryFrame::fcButtonGroup3fcShapeBtn4Click);

    // The clock strip: a clock face, then the time of day.
    FcStatusBar::Panel clock;
    clock.width = 50;
    clock.color = clSkyBlue;
    clock.textColor = clNavy;
    clock.font = lab::font("Arial", 19);
    fcStatusBar1 = lab::clockStrip(this, "fcStatusBar1", {712, 573, 89, 25}, clock,
                                   lab::picture(":/theory/pictures/clock.png", QSize(16, 16)));
}

void TheoryFrame::buildPanel8(QPoint at) {
    // Above the pages, but only as large as itself: everything around it
    // keeps working while it asks.
    Panel8 = lab::make<LabPanel>(this, "Panel8", at.x(), at.y(), 289, 137);
    Panel8->setBevels(LabPanel::None, LabPanel::Lowered, 2, true);
    Panel8->setColor(clBtnFace);
    Panel8->setFont(lab::font("MS Sans Serif", 13, true));
    Panel8->setCaptionColor(clBlue);
    Panel8->setCaption(AskLeave);
    lab::make<LabBevel>(Panel8, "Bevel2", 16, 40, 257, 49);
    Button1 = lab::make<QPushButton>(Panel8, "Button1", 16, 96, 75, 25);
    Button1->setText(QStringLiteral("Да"));
    Button2 = lab::make<QPushButton>(Panel8, "Button2", 192, 96, 75, 25);
    Button2->setText(QStringLiteral("Нет"));
    for (QPushButton* b : {Button1, Button2}) {
        // Enter must not answer for the student.
        b->setAutoDefault(false);
        b->setFont(lab::defaultFont());
    }
    connect(Button1, &QPushButton::clicked, this, &TheoryFrame::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TheoryFrame::Button2Click);
    Panel8->hide();
}

QWidget* TheoryFrame::addPage(const QString& name, const Background& bg) {
    const bool named = bg.picture.startsWith(QLatin1String(":/"));
    return lab::addTiledPage(PageControl1, name, named ? bg.picture : QStringLiteral(":/pictures/") + bg.picture,
                             bg.contrast, bg.lightness);
}

LabPanel* TheoryFrame::addHeader(QWidget* page, const QString& caption, const QColor& color) {
    auto* bar = new LabPanel(page);
    bar->setObjectName(page->objectName() + QStringLiteral("Header"));
    bar->setGeometry(0, 0, page->width(), 25);
    bar->setColor(clSilver);
    bar->setBevels(LabPanel::Raised, LabPanel::None, 3);
    bar->setFont(lab::font("Times New Roman", 21, true));
    bar->setCaptionColor(color);
    bar->setCaption(caption);
    return bar;
}

QLabel* TheoryFrame::addText(QWidget* parent, const char* name, const QRect& r, const QString& text,
                             const QColor& color, const QFont& font) {
    return lab::addText(parent, name, r, text, color, font);
}

PictureBox* TheoryFrame::addImage(QWidget* parent, const char* name, const QRect& r, const QString& pic) {
    PictureBox* box = lab::addImage(parent, name, r, lab::picture(pic, r.size()));
    isup::describePicture(box, pic);
    return box;
}

QWidget* TheoryFrame::addHelpPage(int frameWidth, const QString& text) {
    QWidget* p = addPage(m_helpPage, {QStringLiteral(":/theory/pictures/help_tile.png")});
    auto* frame = lab::make<LabBevel>(p, "Bevel1", 56, 56, frameWidth, 433);
    frame->setLook(LabBevel::Raised);
    QLabel* l = addText(p, "Label22", QRect(72, 64, 593, 433), text, clSilver,
                        lab::font("Times New Roman", 21, true));
    // The text keeps inside the frame, which ends short of the label.
    l->setContentsMargins(0, 0, 72 + 593 - (56 + frameWidth) + 8, 0);
    return p;
}

QScrollBar* TheoryFrame::addScrollBar(QWidget* parent, const char* name, const QRect& r, int small,
                                      int large) {
    auto* s = lab::make<QScrollBar>(parent, name, r.x(), r.y(), r.width(), r.height(), Qt::Vertical);
    s->setRange(0, 100);
    s->setSingleStep(small);
    s->setPageStep(large);
    // The arrow keys scroll the picture once Tab has reached the bar.
    s->setFocusPolicy(Qt::TabFocus);
    lab::describe(s, QStringLiteral("Прокрутка рисунка"));
    lab::revealFocus(s);
    // The picture lies in the bar's parent: the wheel over it moves the bar.
    lab::wheelScrolls(parent, s);
    return s;
}

void TheoryFrame::scrollPicture(const ScrolledPicture& s, int position) {
    s.picture->move(s.picture->x(), -s.k * position);
    for (const auto& [w, offset] : s.overlays) w->move(w->x(), s.picture->y() + offset);
}

QWidget* TheoryFrame::page(const QString& name) const {
    return PageControl1->findChild<QWidget*>(name, Qt::FindDirectChildrenOnly);
}

QWidget* TheoryFrame::page(int n) const { return page(QStringLiteral("TabSheet") + QString::number(n)); }

QWidget* TheoryFrame::currentPage() const { return PageControl1->currentWidget(); }

void TheoryFrame::openPage(int n) { openPage(page(n)); }

void TheoryFrame::openPage(QWidget* p) {
    if (p) PageControl1->setCurrentWidget(p);
}

void TheoryFrame::enterDetailPage(int n) { enterDetailPage(page(n)); }

void TheoryFrame::enterDetailPage(QWidget* p) {
    // The focus on the page left or on the arrows, which go, follows to the
    // detail page rather than to the command column.
    QWidget* had = focusWidget();
    const bool follows = !had || PageControl1->isAncestorOf(had) || fcButtonGroup1->isAncestorOf(had);
    openPage(p);
    fcButtonGroup1->hide();
    fcImageBtn1->show();
    if (p && follows) lab::focusFirstIn(p);
}

void TheoryFrame::startShowing() {
    ExitRequested = false;
    PageNo = 1;
    openPage(1);
}

void TheoryFrame::fcButtonGroup1fcImageBtn1Click() {
    if (PageNo > 2) return;
    openPage(++PageNo);
}

void TheoryFrame::fcButtonGroup1fcImageBtn2Click() {
    if (PageNo < 2) return;
    openPage(--PageNo);
}

void TheoryFrame::fcImageBtn1Click() {
    openPage(PageNo);
    fcImageBtn1->hide();
    fcButtonGroup1->show();
}

void TheoryFrame::fcButtonGroup3fcShapeBtn4Click() { enterDetailPage(page(m_helpPage)); }

void TheoryFrame::ask(bool leave) {
    ExitRequested = leave;
    Panel8->show();
    Panel8->raise();
    Panel8->setCaption(leave ? AskLeave : AskReady);
}

void TheoryFrame::fcButtonGroup3fcShapeBtn1Click() { ask(false); }
void TheoryFrame::fcButtonGroup3fcShapeBtn3Click() { ask(true); }

void TheoryFrame::Button2Click() {
    Panel8->hide();
    ExitRequested = false;
}

void TheoryFrame::Button1Click() { close(); }

void TheoryFrame::showEvent(QShowEvent* e) {
    // Each opening is a new window, shown once: it starts on page 1. Not on
    // window activation, which the window system also sends when the student
    // merely switches back from another program.
    if (!e->spontaneous()) startShowing();
    QDialog::showEvent(e);
}

void TheoryFrame::closeEvent(QCloseEvent* e) {
    // Closing the main window ends the program; the modal run of this window
    // ends with it.
    if (leavesProgramOnClose() && Form1) Form1->close();
    QDialog::closeEvent(e);
}

void TheoryFrame::keyPressEvent(QKeyEvent* e) {
    // A dialog would close on Escape; this window closes only by its buttons
    // (or the window system's close command).
    if (e->key() == Qt::Key_Escape) {
        e->accept();
        return;
    }
    QDialog::keyPressEvent(e);
}
