#include "hellowindow.h"
#include "journalwindow.h"
#include "linklabwindow.h"
#include "access.h"
#include "nameentry.h"
#include "labpanel.h"

#include "forms.h"
#include "menuwindow.h"
#include "mtpfonts.h"
#include "testwindow.h"
#include "upperedit.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

namespace {
const QColor kOrange(0xFF, 0x80, 0x40);
const QColor kButtonText(0x80, 0x00, 0x40);

struct Work { const char* number; const char* title; };
// The four works: number shown in LabelNomer and the title of the window.
const Work kWorks[4] = {
    {"1", "Форматы сигнальных единиц"},
    {"2", "Процедура вхождения в связь (фазирование)"},
    {"3", "Метод превентивного циклического повторения"},
    {"4", " Основной (базовый) метод защиты от ошибок "},
};

QFont arial(int px, bool bold, bool underline = false) {
    QFont f = lab::font("Arial", px, bold);
    f.setUnderline(underline);
    return f;
}

QPushButton* workButton(QWidget* parent, const char* name, QRect geometry, const QString& text) {
    auto* b = new QPushButton(text, parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setFont(arial(19, true));
    lab::setColors(b, kButtonText);
    b->setCursor(Qt::PointingHandCursor);
    b->setAutoDefault(false);
    b->setGeometry(geometry);
    return b;
}

UpperEdit* entry(QWidget* parent, const char* name, QRect geometry) {
    auto* e = new UpperEdit(parent);
    e->setObjectName(QString::fromLatin1(name));
    e->setFont(arial(21, false));
    QPalette p = e->palette();
    p.setColor(QPalette::Base, QColor(0xC0, 0xC0, 0xC0));
    p.setColor(QPalette::Text, Qt::red);
    e->setPalette(p);
    e->setGeometry(geometry);
    lab::makeNameEntry(e, 0, true);
    return e;
}

QGroupBox* plainGroup(QWidget* parent, const char* name, QRect geometry) {
    auto* g = new QGroupBox(parent);
    g->setObjectName(QString::fromLatin1(name));
    g->setGeometry(geometry);
    lab::anchor(g, lab::AllSides);
    return g;
}
} // namespace

TFormHello::TFormHello(QWidget* parent) : LabForm(parent) {
    setObjectName(QStringLiteral("FormHello"));
    setWindowTitle(QStringLiteral("Здравствуйте !"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    setFont(lab::defaultFont());
    resize(lab::clientOf(544, 375));

    // The choice of work.
    GroupBoxLabs = plainGroup(this, "GroupBoxLabs", rect());
    QWidget* g = GroupBoxLabs;
    Image1 = lab::picture(g, "Image1", {2, 0, 532, 346}, QStringLiteral(":/shell/pictures/background.jpg"));
    lab::markDecorative(Image1);
    lab::anchor(Image1, lab::AllSides);
    Label3 = lab::label(g, "Label3", {16, 16, 501, 27}, QStringLiteral("Общеканальная система сигнализации № 7"),
                        arial(23, true, true), kOrange, Qt::AlignLeft | Qt::AlignTop, true);
    Label4 = lab::label(g, "Label4", {8, 56, 521, 57}, QStringLiteral("ОКС 7"), arial(40, true), kOrange,
                        Qt::AlignHCenter | Qt::AlignTop);
    Image3 = lab::picture(g, "Image3", {8, 152, 153, 193}, QStringLiteral(":/shell/pictures/ovals1.png"));
    lab::markDecorative(Image3);
    Image4 = lab::picture(g, "Image4", {336, 48, 193, 193}, QStringLiteral(":/shell/pictures/ovals2.png"));
    lab::markDecorative(Image4);
    BitBtnLab1 = workButton(g, "BitBtnLab1", {8, 104, 329, 33}, QStringLiteral("1. Форматы сигнальных единиц"));
    BitBtnLab2 = workButton(g, "BitBtnLab2", {56, 152, 313, 33}, QStringLiteral("2.   Вхождение в связь "));
    BitBtnLab3 = workButton(g, "BitBtnLab3", {96, 200, 225, 33}, QStringLiteral("3.  Метод ПЦП"));
    BitBtnLab4 = workButton(g, "BitBtnLab4", {120, 248, 377, 33}, QStringLiteral("4. Основной метод защиты от ошибок"));
    BitBtnLab5 = workButton(g, "BitBtnLab5", {192, 296, 249, 33}, QStringLiteral("Выход"));
    // The teacher's way to the journal, beside the way out.
    ButtonJournal = workButton(g, "ButtonJournal", {448, 296, 82, 33}, QStringLiteral("Журнал\nрезультатов"));
    ButtonJournal->setFont(arial(11, true));
    ButtonJournal->setAccessibleName(QStringLiteral("Журнал результатов"));

    // The registration, covering the choice once a work is picked.
    GroupBoxHello = plainGroup(g, "GroupBoxHello", {2, 0, 532, 346});
    GroupBoxHello->hide();
    QWidget* h = GroupBoxHello;
    Image2 = lab::picture(h, "Image2", {2, 0, 528, 344}, QStringLiteral(":/shell/pictures/background.jpg"));
    lab::markDecorative(Image2);
    Bevel1 = lab::bevel(h, "Bevel1", {8, 8, 513, 329});
    Label5 = lab::label(h, "Label5", {8, 24, 513, 24}, QStringLiteral("Лабораторная работа №     "),
                        arial(21, true), kOrange, Qt::AlignHCenter | Qt::AlignTop);
    LabelNomer = lab::label(h, "LabelNomer", {384, 24, 0, 0}, QString(), arial(21, true), kOrange);
    LabelCaption = lab::label(h, "LabelCaption", {8, 56, 521, 81}, QString(), arial(29, true, true), kOrange,
                              Qt::AlignHCenter | Qt::AlignTop, true);
    Label2 = lab::label(h, "Label2", {8, 136, 513, 22}, QStringLiteral("Введите фамилию :"), arial(19, false),
                        Qt::red, Qt::AlignHCenter | Qt::AlignTop);
    EditSoname = entry(h, "EditSoname", {176, 160, 177, 32});
    Label1 = lab::label(h, "Label1", {8, 200, 513, 22}, QStringLiteral("Группа :"), arial(19, false), Qt::red,
                        Qt::AlignHCenter | Qt::AlignTop);
    EditGroup = entry(h, "EditGroup", {224, 224, 73, 32});
    lab::describe(EditSoname, QStringLiteral("Фамилия"), Label2->text());
    lab::describe(EditGroup, QStringLiteral("Группа"), Label1->text());
    BBStart = new QPushButton(QIcon(QStringLiteral(":/shell/pictures/ok.png")), QStringLiteral("OK"), h);
    BBStart->setObjectName(QStringLiteral("BBStart"));
    BBStart->setFont(lab::font("Arial Black", 16));
    BBStart->setGeometry(224, 288, 81, 33);
    BBStart->setDefault(true);

    // Beside the works, the link lab, open without registering. It lies over
    // the choice, not in it, so it is read (and reached by Tab) after it,
    // and leaves when the registration covers the choice.
    BitBtnLab6 = workButton(this, "BitBtnLab6", {330, 200, 200, 33}, QStringLiteral("Лаборатория звена"));
    QWidget::setTabOrder(BitBtnLab5, ButtonJournal);
    QWidget::setTabOrder(ButtonJournal, BitBtnLab6);

    connect(BitBtnLab1, &QPushButton::clicked, this, &TFormHello::BitBtnLab1Click);
    connect(BitBtnLab2, &QPushButton::clicked, this, &TFormHello::BitBtnLab2Click);
    connect(BitBtnLab3, &QPushButton::clicked, this, &TFormHello::BitBtnLab3Click);
    connect(BitBtnLab4, &QPushButton::clicked, this, &TFormHello::BitBtnLab4Click);
    connect(BitBtnLab5, &QPushButton::clicked, this, &TFormHello::BitBtnLab5Click);
    connect(ButtonJournal, &QPushButton::clicked, this, [this] { JournalWindow::openOver(this); });
    connect(BitBtnLab6, &QPushButton::clicked, this, &TFormHello::BitBtnLab6Click);
    connect(BBStart, &QPushButton::clicked, this, &TFormHello::BBStartClick);
}

void TFormHello::OpenRegistration() {
    GroupBoxHello->show();
    BitBtnLab6->hide();
    EditSoname->setFocus();
    // The test clock runs from the test window's creation; it has no business
    // ticking until a test starts.
    if (FormTest2) FormTest2->Timer1->stop();
}

void TFormHello::chooseWork(int index) {
    OpenRegistration();
    LabelNomer->setText(QString::fromUtf8(kWorks[index].number));
    LabelCaption->setText(QString::fromUtf8(kWorks[index].title));
    setWindowTitle(LabelCaption->text());
}

void TFormHello::BitBtnLab1Click() { chooseWork(0); }
void TFormHello::BitBtnLab2Click() { chooseWork(1); }
void TFormHello::BitBtnLab3Click() { chooseWork(2); }
void TFormHello::BitBtnLab4Click() { chooseWork(3); }
void TFormHello::BitBtnLab5Click() { close(); }
void TFormHello::BitBtnLab6Click() { linkLabOf(this)->openWithPreset(0); }

void TFormHello::BBStartClick() {
    if (EditSoname->text().isEmpty()) EditSoname->setFocus();
    if (EditGroup->text().isEmpty()) EditGroup->setFocus();
    if (!EditSoname->text().isEmpty() && !EditGroup->text().isEmpty()) {
        hide();
        // The menu is the working window from here on; when it closes, so
        // does this one, and with it the program.
        connect(FormMenu, &QDialog::finished, this, &QWidget::close, Qt::UniqueConnection);
        FormMenu->showModal();
        return;
    }
    auto* box = new QMessageBox(QMessageBox::Warning, QStringLiteral("Warning"),
                                QStringLiteral("Введите дaнныe !"), QMessageBox::Ok, this);
    box->setObjectName(QStringLiteral("WarningBox"));
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}

void TFormHello::closeEvent(QCloseEvent* e) {
    LabForm::closeEvent(e);
    if (e->isAccepted()) emit closed();
}
