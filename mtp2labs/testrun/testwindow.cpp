#include "testwindow.h"
#include "clickguard.h"
#include "access.h"
#include "nameentry.h"
#include "labpanel.h"

#include "canvas/animationplayer.h"
#include "canvas/chartsurface.h"
#include "forms.h"
#include "hellowindow.h"
#include "menuwindow.h"
#include "mtpfonts.h"
#include "questionillustrations.h"
#include "resultwindow.h"
#include "rtlrandom.h"
#include "upperedit.h"

#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QResizeEvent>
#include <QHideEvent>
#include <QTimer>

namespace {
const QColor kCaption(0xFF, 0xFF, 0x80);
const QColor kCount(0x80, 0xFF, 0xFF);
const QColor kEntry(0xE4, 0xE4, 0xE4);

// The two layouts of the window, by its width.
struct Layout {
    int animaTop;
    int listTop, listHeight, listPt;
    int daleeTop;
    int editTop;
    int imageTop;
    int voprosTop, voprosHeight, voprosPt;
    int vopros2Top, vopros2Height, vopros2Pt;
};
// In the wide layout both question labels reach down to the answer field:
// at the larger print the longer questions would be cut at the narrow
// layout's heights.
const Layout kNarrow{8, 192, 111, 9, 312, 272, 8, 144, 137, 10, 232, 41, 8};
const Layout kWide{88, 286, 135, 11, 451, 388, 32, 220, 168, 12, 328, 60, 12};

QPushButton* nextButton(QWidget* parent, const char* name) {
    auto* b = new QPushButton(QIcon(QStringLiteral(":/shell/pictures/next.png")), QStringLiteral("Далее"), parent);
    b->setObjectName(QString::fromLatin1(name));
    QFont f = lab::defaultFont();
    f.setBold(true);
    b->setFont(f);
    b->setCursor(Qt::PointingHandCursor);
    b->setGeometry(216, 312, 105, 25);
    b->hide();
    lab::anchor(b, lab::Bottom);
    return b;
}

ChartSurface* surface(QWidget* parent, const char* name, QRect geometry, QColor empty) {
    auto* c = new ChartSurface(parent);
    c->setObjectName(QString::fromLatin1(name));
    c->setEmptyColor(empty);
    c->setGeometry(geometry);
    c->hide();
    return c;
}

void setPixelFont(QWidget* w, int points) {
    QFont f = w->font();
    f.setPixelSize(mtp::pointsToPixels(points));
    w->setFont(f);
}

QString number(double v) { return QString::number(v, 'g', 15); }
} // namespace

QString shownText(const QString& stored) {
    QString s = stored;
    s.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    return s;
}

TFormTest2::TFormTest2(QWidget* parent) : LabForm(parent) {
    setObjectName(QStringLiteral("FormTest2"));
    setWindowTitle(QStringLiteral("Тест"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
    setFont(lab::defaultFont());
    resize(lab::clientOf(544, 375));
    lab::setBackground(this, QColor(0x32, 0x63, 0x63));

    Image1 = lab::picture(this, "Image1", rect(), QStringLiteral(":/shell/pictures/background.jpg"));

    lab::markDecorative(Image1);
    lab::anchor(Image1, lab::AllSides);
    Bevel1 = lab::bevel(this, "Bevel1", {4, 4, 528, 340});
    lab::anchor(Bevel1, lab::AllSides);

    const int topRight = lab::Top | lab::Right;
    Bevel2 = lab::bevel(this, "Bevel2", {448, 8, 82, 50}, true);
    Label1 = lab::label(this, "Label1", {452, 15, 0, 0}, QStringLiteral("Верно :"), lab::font("Arial", 11, true), kCaption);
    Label2 = lab::label(this, "Label2", {452, 36, 0, 0}, QStringLiteral("Неверно :"), lab::font("Arial", 11, true), kCaption);
    LabelVerno = lab::label(this, "LabelVerno", {511, 14, 0, 0}, QStringLiteral("0"), lab::font("Arial", 13, true), kCount);
    LabelNeverno = lab::label(this, "LabelNeverno", {511, 36, 0, 0}, QStringLiteral("0"), lab::font("Arial", 13, true), kCount);
    for (QWidget* w : {static_cast<QWidget*>(Bevel2), static_cast<QWidget*>(Label1), static_cast<QWidget*>(Label2),
                       static_cast<QWidget*>(LabelVerno), static_cast<QWidget*>(LabelNeverno)})
        lab::anchor(w, topRight);

    Bevel3 = lab::bevel(this, "Bevel3", {16, 16, 50, 25});
    LabelMin = lab::label(this, "LabelMin", {24, 20, 0, 0}, QStringLiteral("00"), lab::font("Arial", 13, true), kCount);
    LabelTime = lab::label(this, "LabelTime", {42, 20, 0, 0}, QStringLiteral("00"), lab::font("Arial", 13, true), kCount);

    const int leftRight = lab::Left | lab::Right;
    LabelVopros = lab::label(this, "LabelVopros", {24, 144, 481, 121}, QString(), lab::font("Arial", 13, true),
                             Qt::white, Qt::AlignHCenter | Qt::AlignTop, true);
    LabelVopros->hide();
    lab::anchor(LabelVopros, leftRight);
    LabelVopros2 = lab::label(this, "LabelVopros2", {8, 227, 513, 41}, QString(), lab::font("Arial", 11, true),
                              Qt::white, Qt::AlignHCenter | Qt::AlignTop, true);
    LabelVopros2->hide();
    lab::anchor(LabelVopros2, leftRight);

    EditOtvet = new UpperEdit(this);
    EditOtvet->setObjectName(QStringLiteral("EditOtvet"));
    EditOtvet->setFont(lab::font("Arial", 19));
    QPalette ep = EditOtvet->palette();
    ep.setColor(QPalette::Base, kEntry);
    EditOtvet->setPalette(ep);
    EditOtvet->setGeometry(168, 272, 193, 30);
    EditOtvet->hide();
    lab::describe(EditOtvet, QStringLiteral("Ответ"));

    CheckListBox1 = new QListWidget(this);
    CheckListBox1->setObjectName(QStringLiteral("CheckListBox1"));
    CheckListBox1->setFont(lab::font("Arial", 12));
    QPalette lp = CheckListBox1->palette();
    lp.setColor(QPalette::Base, kEntry);
    CheckListBox1->setPalette(lp);
    CheckListBox1->setGeometry(8, 197, 513, 111);
    for (int i = 0; i < 7; ++i) {
        auto* item = new QListWidgetItem(QStringLiteral("Вариант %1").arg(i + 1), CheckListBox1);
        item->setFlags(Qt::ItemIsUserCheckable | Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        item->setCheckState(Qt::Unchecked);
        item->setSizeHint({0, 15});
    }
    CheckListBox1->hide();
    lab::describe(CheckListBox1, QStringLiteral("Варианты ответа"));
    lab::anchor(CheckListBox1, leftRight);

    // Both are default buttons; a window has one default at a time, so the
    // one that goes on screen takes the role (showNext).
    Dalee = nextButton(this, "Dalee");
    Dalee1 = nextButton(this, "Dalee1");

    ChartAnima = surface(this, "ChartAnima", {12, 8, 513, 217}, QColor(0xEB, 0xEB, 0xEB));
    ChartImage = surface(this, "ChartImage", {72, 8, 377, 121}, QColor(0xEA, 0xEA, 0xEA));
    lab::describe(ChartAnima, QStringLiteral("Анимация к вопросу: передача сигнальных единиц по звену"));
    lab::describe(ChartImage, QStringLiteral("Рисунок к вопросу"));
    // In the narrow layout the scene covers the corners where the clock and
    // the counters stand; they stay on top of it, readable, for the whole
    // scene (the student answers against them), and let clicks through to it.
    for (QWidget* w : {static_cast<QWidget*>(Bevel3), static_cast<QWidget*>(LabelMin),
                       static_cast<QWidget*>(LabelTime), static_cast<QWidget*>(Bevel2),
                       static_cast<QWidget*>(Label1), static_cast<QWidget*>(Label2),
                       static_cast<QWidget*>(LabelVerno), static_cast<QWidget*>(LabelNeverno)}) {
        w->setAttribute(Qt::WA_TransparentForMouseEvents);
        w->raise();
    }
    for (QWidget* f : {static_cast<QWidget*>(Bevel2), static_cast<QWidget*>(Bevel3)}) lab::setBackground(f, QColor(0x32, 0x63, 0x63));
    for (QWidget* f : {static_cast<QWidget*>(Bevel2), static_cast<QWidget*>(Bevel3)}) f->setAutoFillBackground(false);

    // The clock runs from the window's creation; choosing a work stops it
    // until a test starts.
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(1000);
    Timer1->start();

    connect(Dalee, &QPushButton::clicked, this, &TFormTest2::DaleeClick);
    connect(Dalee1, &QPushButton::clicked, this, &TFormTest2::Dalee1Click);
    connect(Timer1, &QTimer::timeout, this, &TFormTest2::Timer1Timer);
    connect(ChartAnima, &ChartSurface::clicked, this, &TFormTest2::ChartAnimaClick);
}

// A test runs from the menu's opening of the window to its close; the
// window restored after being minimised is the same test.
void TFormTest2::opened() { FormActivate(); }

void TFormTest2::resizeEvent(QResizeEvent* e) {
    LabForm::resizeEvent(e);
    FormResize();
}

void TFormTest2::done(int r) {
    run.abandon();   // closed before its end: recorded as left unfinished
    FormClose();
    LabForm::done(r);
}

void TFormTest2::FormActivate() {
    if (FormMenu) setGeometry(FormMenu->geometry());

    VernoCount = 0;
    NevernoCount = 0;
    Timer1->start();
    Seconds = 0;
    // What the counters and the clock show starts from zero with them, so a
    // second test does not open with the first one's figures.
    LabelVerno->setText(QStringLiteral("0"));
    LabelNeverno->setText(QStringLiteral("0"));
    LabelMin->setText(QStringLiteral("0 :"));
    LabelTime->setText(QStringLiteral("0"));
    TimeText = QStringLiteral("0:0");

    if (const Bank* bank = FormHello ? bankForWork(FormHello->LabelNomer->text()) : nullptr)
        VoprWork = *bank;
    AskCount = 1;
    AskedList[0] = NomVopr;
    if (FormHello)
        run.begin(QStringLiteral("mtp2labs"), FormMenu ? FormMenu->windowTitle() : FormHello->LabelNomer->text(),
                  FormHello->EditSoname->text(), FormHello->EditGroup->text());
    ShowVopros(NomVopr);
}

void TFormTest2::ShowVopros(int k) {
    switch (kindOf(VoprWork[k])) {
    case QuestionKind::MultipleChoice: ShowMultiVopros(k); break;
    case QuestionKind::WithPicture: ShowImageVopros(k); break;
    case QuestionKind::WithScene: ShowAnimaVopros(k); break;
    case QuestionKind::Typed: ShowTextVopros(k); break;
    }
}

void TFormTest2::ShowTextVopros(int k) {
    for (QWidget* w : {static_cast<QWidget*>(LabelVopros2), static_cast<QWidget*>(ChartAnima),
                       static_cast<QWidget*>(ChartImage), static_cast<QWidget*>(CheckListBox1),
                       static_cast<QWidget*>(Dalee1)})
        w->hide();
    EditOtvet->show();
    EditOtvet->clear();
    EditOtvet->setFocus();
    showNext(Dalee);
    LabelVopros->show();
    LabelVopros->setText(shownText(VoprWork[k].vopros));
    keepClockReadable();
    lab::describe(EditOtvet, QStringLiteral("Ответ"), shownText(VoprWork[k].vopros));
}

void TFormTest2::ShowImageVopros(int k) {
    for (QWidget* w : {static_cast<QWidget*>(LabelVopros2), static_cast<QWidget*>(ChartAnima),
                       static_cast<QWidget*>(CheckListBox1), static_cast<QWidget*>(Dalee1)})
        w->hide();
    LabelVopros->show();
    ChartImage->show();
    drawQuestionPicture(VoprWork[k]);
    EditOtvet->show();
    EditOtvet->clear();
    EditOtvet->setFocus();
    showNext(Dalee);
    LabelVopros->setText(shownText(VoprWork[k].vopros));
    keepClockReadable();
    lab::describe(EditOtvet, QStringLiteral("Ответ"), shownText(VoprWork[k].vopros));
}

void TFormTest2::ShowAnimaVopros(int k) {
    for (QWidget* w : {static_cast<QWidget*>(CheckListBox1), static_cast<QWidget*>(Dalee1),
                       static_cast<QWidget*>(ChartImage), static_cast<QWidget*>(LabelVopros)})
        w->hide();
    ChartAnima->show();
    LabelVopros2->show();
    EditOtvet->show();
    EditOtvet->clear();
    EditOtvet->setFocus();
    showNext(Dalee);
    keepClockReadable();
    // Read out before the scene has drawn the question under itself.
    lab::describe(EditOtvet, QStringLiteral("Ответ"), shownText(VoprWork[k].vopros));
    playQuestionScene(VoprWork[k]);
}

void TFormTest2::ShowMultiVopros(int k) {
    for (QWidget* w : {static_cast<QWidget*>(LabelVopros2), static_cast<QWidget*>(ChartAnima),
                       static_cast<QWidget*>(ChartImage), static_cast<QWidget*>(Dalee),
                       static_cast<QWidget*>(EditOtvet)})
        w->hide();
    LabelVopros->show();
    showNext(Dalee1);
    CheckListBox1->show();
    // The answer box of a typed question may have had the focus: hidden, it
    // would keep taking the keys where nobody sees them.
    CheckListBox1->setFocus();
    const vopr& q = VoprWork[k];
    for (int i = 0; i < 7; ++i) {
        QListWidgetItem* item = CheckListBox1->item(i);
        item->setText(QString());
        item->setCheckState(Qt::Unchecked);
        // An item without an option cannot be ticked.
        const bool option = !q.varianty[i].isEmpty();
        item->setFlags(option ? (item->flags() | Qt::ItemIsEnabled) : (item->flags() & ~Qt::ItemIsEnabled));
        if (option) item->setText(q.varianty[i]);
    }
    // The row the student was on belongs to the last question: left
    // highlighted, it would look like a choice made on this one.
    CheckListBox1->setCurrentRow(-1);
    CheckListBox1->clearSelection();
    LabelVopros->setText(shownText(q.vopros));
    keepClockReadable();
    lab::describe(CheckListBox1, QStringLiteral("Варианты ответа"), shownText(q.vopros));
}

// The still picture of a picture question (routing label 135-138, links to
// align 234-237), drawn afresh in new random colours each time.
void TFormTest2::drawQuestionPicture(const vopr& q) {
    if (isLinksPicture(q.image)) DrawLinksPicture(ChartImage, q.image);
    else if (isRoutingPicture(q.image)) DrawRoutingPicture(ChartImage, q.image);
    lab::describe(ChartImage, QStringLiteral("Рисунок к вопросу"), PictureDescription(q.image));
}

// The scene of a scene question (retransmission 338-347, basic error
// correction 422-433 and 438-452). It plays while the student may already
// type; the question text goes under the surface once the scene has been
// drawn to its end.
void TFormTest2::playQuestionScene(const vopr& q) {
    lab::describe(ChartAnima, QStringLiteral("Анимация к вопросу: передача сигнальных единиц по звену"),
                  SceneDescription(q.anima));
    if (isPcrScene(q.anima)) PlayPcrScene(ChartAnima, LabelVopros2, q.anima, shownText(q.vopros));
    else if (isBasicScene(q.anima)) PlayBasicScene(ChartAnima, LabelVopros2, q.anima, shownText(q.vopros));
}

// Over a scene the clock's and the counters' frames are filled with the
// window's colour, so their light figures read; elsewhere they stay open on
// the background picture.
void TFormTest2::keepClockReadable() {
    const bool overScene = !ChartAnima->isHidden();
    for (QWidget* f : {static_cast<QWidget*>(Bevel2), static_cast<QWidget*>(Bevel3)})
        f->setAutoFillBackground(overScene && f->geometry().intersects(ChartAnima->geometry()));
}

void TFormTest2::showNext(QPushButton* next) {
    next->show();
    next->setDefault(true);
}

void TFormTest2::DaleeClick() {
    const bool right = checkTypedAnswer(VoprWork[NomVopr], EditOtvet->text());
    run.add(shownText(VoprWork[NomVopr].vopros), EditOtvet->text(), right);
    answered(right);
}

void TFormTest2::Dalee1Click() {
    std::array<bool, 7> ticked{};
    QStringList given;
    for (int i = 0; i < 7; ++i) {
        ticked[i] = CheckListBox1->item(i)->checkState() == Qt::Checked;
        if (ticked[i]) given << CheckListBox1->item(i)->text();
    }
    const bool right = checkTicks(VoprWork[NomVopr], ticked);
    run.add(shownText(VoprWork[NomVopr].vopros), given.join(QStringLiteral("; ")), right);
    answered(right);
}

void TFormTest2::answered(bool right) {
    // The answer has been judged against the question shown; its scene,
    // if still playing, ends here.
    ChartAnima->player()->stop();
    if (right) ++VernoCount;
    else ++NevernoCount;
    NextVopros();
    LabelVerno->setText(QString::number(VernoCount));
    LabelNeverno->setText(QString::number(NevernoCount));
    ++AskCount;
    if (AskCount > 30) finishTest();
    else ShowVopros(NomVopr);
    // The next question stands where this one stood, often under the same
    // "Далее": the second click of a double-click must not answer it.
    ClickGuard::pageReplaced();
}

void TFormTest2::NextVopros() {
    // Tick10 shifts every draw, so a draw reaches only the questions from
    // Tick10 to 53; a question already asked is drawn again.
    for (;;) {
        const int c = RtlRandom::shared().Random(54) + Tick10;
        AskedList[AskCount] = c;
        bool fresh = c <= 53;
        for (int i = 0; fresh && i < AskCount; ++i) fresh = AskedList[i] != c;
        if (fresh) {
            NomVopr = c;
            return;
        }
    }
}

void TFormTest2::finishTest() {
    Percent = VernoCount * 100.0 / (VernoCount + NevernoCount);
    auto* box = new QMessageBox(QMessageBox::Question, QStringLiteral("Confirm"),
                                QStringLiteral("Bce вопросы заданы. Оценка : ") + QString::number(GradeOf(Percent)),
                                QMessageBox::Ok, this);
    box->setObjectName(QStringLiteral("GradeBox"));
    box->setAttribute(Qt::WA_DeleteOnClose);
    connect(box, &QMessageBox::finished, this, [this] {
        PassResults();
        close();
    });
    box->open();
}

int TFormTest2::GradeOf(double p) {
    int grade = 0;
    if (p >= 90) grade = 5;
    if (p > 80 && p < 90) grade = 4;
    if (p > 65 && p <= 80) grade = 3;
    if (p < 66) grade = 2;  // last, so it wins over 3 between 65 and 66
    return grade;
}

void TFormTest2::PassResults() {
    // Surname and group end inside the frame they are written in.
    const int right = FormOzenka->Shape1->geometry().right() + 1 - 8;
    lab::showName(FormOzenka->LabelSoname, FormHello->EditSoname->text(), right);
    lab::showName(FormOzenka->LabelGroup, FormHello->EditGroup->text(), right);
    FormOzenka->LabelTime->setText(TimeText);
    FormOzenka->LabelVopros->setText(QString::number(VernoCount + NevernoCount));
    FormOzenka->LabelVerno->setText(QString::number(VernoCount));
    Percent = VernoCount * 100.0 / (VernoCount + NevernoCount);
    FormOzenka->LabelResult->setText(QString::number(GradeOf(Percent)));
    const journal::Written w = run.finish(VernoCount + NevernoCount, VernoCount, QString::number(GradeOf(Percent)));
    FormOzenka->showRecord(run.record(), w);
}

void TFormTest2::Timer1Timer() {
    Tick10 = Tick10 + 1 > 9 ? 0 : Tick10 + 1;
    ++Seconds;
    if (Seconds < 60) {
        SecPart = Seconds;
    } else {
        Minutes = Seconds / 60;
        SecPart = Seconds - 60 * Minutes;
    }
    LabelTime->setText(number(SecPart));
    LabelMin->setText(number(Minutes) + QStringLiteral(" :"));
    TimeText = number(Minutes) + QLatin1Char(':') + number(SecPart);
}

void TFormTest2::FormClose() {
    if (FormMenu) FormMenu->show();
    Timer1->stop();
    Minutes = 0;
}

void TFormTest2::ChartAnimaClick() { ShowAnimaVopros(NomVopr); }

void TFormTest2::FormResize() {
    const Layout& l = formWidth() < 600 ? kNarrow : kWide;
    ChartAnima->move(ChartAnima->x(), l.animaTop);
    CheckListBox1->setGeometry(CheckListBox1->x(), l.listTop, CheckListBox1->width(), l.listHeight);
    setPixelFont(CheckListBox1, l.listPt);
    // Rows are 15 pixels high at the small print and as high as their text
    // needs at the large one.
    const int rowHeight = qMax(15, QFontMetrics(CheckListBox1->font()).height() + 1);
    for (int i = 0; i < CheckListBox1->count(); ++i) CheckListBox1->item(i)->setSizeHint({0, rowHeight});
    Dalee->move(Dalee->x(), l.daleeTop);
    Dalee1->move(Dalee1->x(), l.daleeTop);
    EditOtvet->move(EditOtvet->x(), l.editTop);
    ChartImage->move(ChartImage->x(), l.imageTop);
    LabelVopros->setGeometry(LabelVopros->x(), l.voprosTop, LabelVopros->width(), l.voprosHeight);
    setPixelFont(LabelVopros, l.voprosPt);
    LabelVopros2->setGeometry(LabelVopros2->x(), l.vopros2Top, LabelVopros2->width(), l.vopros2Height);
    setPixelFont(LabelVopros2, l.vopros2Pt);
    // Only the places change. Dragging a window's edge resizes it many times
    // over: showing the question again each time would empty the answer the
    // student has typed and start the scene from its beginning. The picture
    // and the scene live in images of their own size and move as they are.
}
