#include "menuwindow.h"
#include "linklabwindow.h"
#include "presets.h"
#include "access.h"

#include "aboutwindow.h"
#include "forms.h"
#include "hellowindow.h"
#include "mtpfonts.h"
#include "panes/panes.h"
#include "resultwindow.h"
#include "testwindow.h"

#include <QLayout>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolBar>
#include <QToolButton>

namespace {
QToolButton* toolButton(QToolBar* bar, const char* name, const QString& text, int picture) {
    auto* b = new QToolButton(bar);
    b->setObjectName(QString::fromLatin1(name));
    b->setText(text);
    b->setIcon(QIcon(QStringLiteral(":/shell/pictures/tool%1.png").arg(picture)));
    // The image list's 16-pixel pictures: with a caption of 13-pixel
    // letters under them, 39 pixels leave room for the pressed button's
    // shift, which would push a larger picture's caption out at the bottom.
    b->setIconSize({16, 16});
    b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    b->setAutoRaise(true);
    b->setFixedSize(103, 39);
    b->setFont(lab::font("Arial", 13, true));
    b->setCursor(Qt::PointingHandCursor);
    bar->addWidget(b);
    return b;
}

QScrollArea* placePane(QScrollArea* pane) {
    pane->move(6, 48);
    if (pane->size().isEmpty() || pane->width() < 10) pane->resize(517, 305);
    lab::anchor(pane, lab::AllSides);
    pane->hide();
    return pane;
}
} // namespace

TFormMenu::TFormMenu(QWidget* parent) : LabForm(parent) {
    setObjectName(QStringLiteral("FormMenu"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
    setFont(lab::defaultFont());
    resize(lab::clientOf(539, 381));
    lab::setBackground(this, QColor(0xFF, 0x80, 0x80));

    ToolBar1 = new QToolBar(this);
    ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
    ToolBar1->setMovable(false);
    ToolBar1->setFloatable(false);
    ToolBar1->setIconSize({16, 16});
    ToolBar1->setGeometry(0, 0, 531, 48);
    lab::anchor(ToolBar1, lab::Left | lab::Top | lab::Right);
    ToolButton1 = toolButton(ToolBar1, "ToolButton1", QStringLiteral("     Теория       "), 0);
    ToolButton2 = toolButton(ToolBar1, "ToolButton2", QStringLiteral("Тест !"), 1);
    ToolButton3 = toolButton(ToolBar1, "ToolButton3", QStringLiteral("Оценка"), 2);
    ToolButton4 = toolButton(ToolBar1, "ToolButton4", QStringLiteral("Про..."), 3);
    ToolButton5 = toolButton(ToolBar1, "ToolButton5", QStringLiteral("Выход"), 4);
    // The link lab, after the original five: the row has room left for its
    // picture alone, once the toolbar packs its buttons edge to edge.
    ToolButton6 = toolButton(ToolBar1, "ToolButton6", QString(), 5);
    ToolButton6->setToolButtonStyle(Qt::ToolButtonIconOnly);
    ToolButton6->setFixedSize(531 - 5 * 103, 39);
    ToolButton6->setToolTip(QStringLiteral("Лаборатория звена"));
    ToolButton6->setAccessibleName(QStringLiteral("Лаборатория звена"));
    ToolBar1->layout()->setSpacing(0);
    ToolBar1->layout()->setContentsMargins(0, 0, 0, 0);
    // "Теория" only marks that the theory is on screen: pressed for good.
    ToolButton1->setCheckable(true);
    ToolButton1->setChecked(true);
    connect(ToolButton1, &QToolButton::toggled, ToolButton1, [this] { ToolButton1->setChecked(true); });

    ScrollBoxSU = placePane(createScrollBoxSU(this));
    ScrollBoxFasir = placePane(createScrollBoxFasir(this));
    ScrollBoxPCP = placePane(createScrollBoxPCP(this));
    ScrollBoxBase = placePane(createScrollBoxBase(this));
    // The theory pane of each work, read out by its subject.
    lab::describe(ScrollBoxSU, QStringLiteral("Теория: форматы сигнальных единиц"));
    lab::describe(ScrollBoxFasir, QStringLiteral("Теория: процедура вхождения в связь (фазирование)"));
    lab::describe(ScrollBoxPCP, QStringLiteral("Теория: метод превентивного циклического повторения"));
    lab::describe(ScrollBoxBase, QStringLiteral("Теория: основной метод защиты от ошибок"));

    connect(ToolButton2, &QToolButton::clicked, this, &TFormMenu::ToolButton2Click);
    connect(ToolButton3, &QToolButton::clicked, this, &TFormMenu::ToolButton3Click);
    connect(ToolButton4, &QToolButton::clicked, this, &TFormMenu::ToolButton4Click);
    connect(ToolButton5, &QToolButton::clicked, this, &TFormMenu::ToolButton5Click);
    connect(ToolButton6, &QToolButton::clicked, this, &TFormMenu::ToolButton6Click);
}

// Opened from the registration and again when the test window closes;
// restored from the task bar it keeps the place the student was reading.
void TFormMenu::opened() { FormActivate(); }

void TFormMenu::FormActivate() {
    struct Choice { const char* number; QScrollArea* pane; const char* caption; };
    const Choice choices[] = {
        {"1", ScrollBoxSU, "Форматы сигнальных единиц"},
        {"2", ScrollBoxFasir, "Фазирование"},
        {"3", ScrollBoxPCP, "Метод превентивного циклического повторения"},
        {"4", ScrollBoxBase, "Основной (базовый) метод защиты от ошибок"},
    };
    const QString work = FormHello ? FormHello->LabelNomer->text() : QString();
    for (const Choice& c : choices) {
        if (work != QLatin1String(c.number)) continue;
        c.pane->show();
        setWindowTitle(QString::fromUtf8(c.caption));
        c.pane->verticalScrollBar()->setValue(0);
    }
    if (FormTest2) FormTest2->setWindowTitle(windowTitle());
    if (FormOzenka) FormOzenka->setWindowTitle(windowTitle());
}

void TFormMenu::ToolButton2Click() {
    FormTest2->NomVopr = 0;
    hide();
    FormTest2->showModal();
}

void TFormMenu::ToolButton3Click() { FormOzenka->showModal(); }
void TFormMenu::ToolButton4Click() { FormAbout->showModal(); }
void TFormMenu::ToolButton5Click() { close(); }

// The link lab opens on the run that shows the subject of the chosen work.
void TFormMenu::ToolButton6Click() {
    const int work = FormHello ? FormHello->LabelNomer->text().toInt() : 1;
    linkLabOf(this)->openWithPreset(presetForWork(work));
}
