// The test window as students use it: double-clicks and held keys, a window
// minimised and restored, the check list from question to question, and
// what stays readable while a scene plays.
#include "canvas/chartsurface.h"
#include "clickguard.h"
#include "forms.h"
#include "menuwindow.h"
#include "questionbank.h"
#include "rtlrandom.h"
#include "testutil.h"
#include "clicks.h"
#include "testwindow.h"
#include "upperedit.h"

#include <QApplication>
#include <QKeyEvent>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QWindow>
#include <QScrollArea>
#include <QScrollBar>
#include <QLineEdit>

#include "canvas/animationplayer.h"
#include "panes/panes.h"

namespace {
// A work whose bank holds a question of the first kind, that question, and
// a question of the second kind from any work.
struct Pick { int work = 0, from = -1; vopr to; };
Pick pick(QuestionKind from, QuestionKind to) {
    Pick p;
    for (int w = 1; w <= 4 && !p.work; ++w) {
        const Bank* bank = bankForWork(QString::number(w));
        for (int k = 2; k < 54 && !p.work; ++k)
            if (kindOf((*bank)[k]) == from) p = Pick{w, k, {}};
    }
    for (int w = 1; w <= 4; ++w) {
        const Bank* bank = bankForWork(QString::number(w));
        for (int k = 2; k < 54; ++k)
            if (kindOf((*bank)[k]) == to && (*bank)[k].vopros != (*bankForWork(QString::number(p.work)))[p.from].vopros) {
                p.to = (*bank)[k];
                return p;
            }
    }
    return {};
}

// The test of the picked work with question `from` on screen; the next
// draw (seed 0, Tick10 0: 0 is taken, 1 follows) brings a question of the
// other kind, copied into slot 1.
TFormTest2* startAt(const Pick& p) {
    tu::registerStudent(p.work);
    tu::click(FormMenu->ToolButton2);
    TFormTest2* t = FormTest2;
    t->Timer1->stop();
    t->VoprWork[1] = p.to;
    t->NomVopr = p.from;
    t->ShowVopros(p.from);
    // After the picture's random colours.
    RtlRandom::shared().setSeed(0);
    t->Tick10 = 0;
    return t;
}

QPushButton* visibleNext(TFormTest2* t) { return t->Dalee->isVisible() ? t->Dalee : t->Dalee1; }

// Where the pointer is, in the window's coordinates: the centre of w.
QPoint inWindow(QWidget* w) { return w->mapTo(w->window(), w->rect().center()); }

void sendKey(QWidget* w, Qt::Key key, bool autoRepeat, QEvent::Type type = QEvent::KeyPress) {
    QKeyEvent e(type, key, Qt::NoModifier, QStringLiteral("\r"), autoRepeat);
    QApplication::sendEvent(w, &e);
}

const char* kindName(QuestionKind k) {
    switch (k) {
    case QuestionKind::Typed: return "typed";
    case QuestionKind::WithPicture: return "picture";
    case QuestionKind::WithScene: return "scene";
    case QuestionKind::MultipleChoice: return "multiple choice";
    }
    return "";
}
} // namespace

class TestWindow : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { tu::setUpProgram(); }
    void cleanup() { tu::tearDownProgram(); }

    void doubleClickOnNextAnswersOnce_data();
    void doubleClickOnNextAnswersOnce();
    void everyOtherControlTakesBothClicks_data();
    void everyOtherControlTakesBothClicks();
    void heldEnterAnswersOnce_data();
    void heldEnterAnswersOnce();
    void clickMustStartAndEndOnTheSameControl_data();
    void clickMustStartAndEndOnTheSameControl();
    void minimiseAndRestoreKeepsTheRun_data();
    void minimiseAndRestoreKeepsTheRun();
    void checkListStartsClearAndRowsFitTheirText_data();
    void checkListStartsClearAndRowsFitTheirText();
    void clockAndCountersReadableOverAScene();
    void animationButtonPressedWhileItPlaysOneRunWaits_data();
    void animationButtonPressedWhileItPlaysOneRunWaits();
    void pressedTheoryButtonShowsItsWholeCaption();
};

void TestWindow::doubleClickOnNextAnswersOnce_data() {
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    const QuestionKind kinds[] = {QuestionKind::Typed, QuestionKind::WithPicture, QuestionKind::WithScene,
                                  QuestionKind::MultipleChoice};
    for (QuestionKind from : kinds)
        for (QuestionKind to : kinds)
            QTest::addRow("%s to %s", kindName(from), kindName(to)) << int(from) << int(to);
}

// A double-click on "Далее" answers the question on screen; its second
// click lands on the "Далее" of the next question and must not answer it.
// The clicks go through the window as the platform delivers them.
void TestWindow::doubleClickOnNextAnswersOnce() {
    QFETCH(int, from);
    QFETCH(int, to);
    const Pick p = pick(QuestionKind(from), QuestionKind(to));
    QVERIFY(p.work);
    TFormTest2* t = startAt(p);
    QPushButton* next = visibleNext(t);
    testkit::twoClicks(next, 150);
    QCOMPARE(t->AskCount, 2);
    QCOMPARE(t->VernoCount + t->NevernoCount, 1);
    QCOMPARE(t->NomVopr, 1);
    QCOMPARE(kindOf(t->VoprWork[t->NomVopr]), QuestionKind(to));
    QVERIFY(!t->Dalee->isDown() && !t->Dalee1->isDown());
    // The next plain click answers again.
    QTest::mouseClick(t->windowHandle(), Qt::LeftButton, {}, inWindow(visibleNext(t)), 1000);
    QCOMPARE(t->AskCount, 3);
}

void TestWindow::everyOtherControlTakesBothClicks_data() {
    QTest::addColumn<int>("work");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("expected");
    for (int w = 1; w <= 4; ++w)
        QTest::addRow("work %d, theory pane scroll bar arrow", w) << w << "pane scroll bar" << "2 steps";
    QTest::newRow("answer box selects the word") << 1 << "EditOtvet" << "КОД";
}

// Two clicks 150 ms apart (a double-click to the window system) on a control
// that stays under the pointer and enabled: both act, as on any desktop.
void TestWindow::everyOtherControlTakesBothClicks() {
    QFETCH(int, work);
    QFETCH(QString, control);
    QFETCH(QString, expected);
    tu::registerStudent(work);
    if (control == "pane scroll bar") {
        QScrollArea* panes[] = {FormMenu->ScrollBoxSU, FormMenu->ScrollBoxFasir, FormMenu->ScrollBoxPCP,
                                FormMenu->ScrollBoxBase};
        QScrollBar* bar = panes[work - 1]->verticalScrollBar();
        QVERIFY(bar->isVisible() && bar->maximum() > 2 * bar->singleStep());
        const int before = bar->value();
        testkit::twoClicks(bar, 150, {}, QPoint(bar->width() / 2, bar->height() - bar->width() / 2));
        QCOMPARE(expected, QString("2 steps"));
        QCOMPARE(bar->value(), before + 2 * bar->singleStep());
        return;
    }
    const Pick p = pick(QuestionKind::Typed, QuestionKind::Typed);
    QVERIFY(p.work);
    TFormTest2* t = startAt(p);
    auto* box = t->findChild<QLineEdit*>(control);
    QVERIFY(box && box->isVisible());
    tu::typeText(box, expected);
    testkit::twoClicks(box, 150);
    QCOMPARE(box->selectedText(), expected);
    QCOMPARE(t->AskCount, 1);
}

void TestWindow::heldEnterAnswersOnce_data() {
    QTest::addColumn<int>("kind");
    QTest::newRow("typed") << int(QuestionKind::Typed);
    QTest::newRow("multiple choice") << int(QuestionKind::MultipleChoice);
}

// Holding Enter sends one press and then auto-repeated ones: only the first
// answers. The next press after letting go answers the next question.
void TestWindow::heldEnterAnswersOnce() {
    QFETCH(int, kind);
    const Pick p = pick(QuestionKind(kind), QuestionKind(kind));
    QVERIFY(p.work);
    TFormTest2* t = startAt(p);
    QWidget* field = QuestionKind(kind) == QuestionKind::Typed ? static_cast<QWidget*>(t->EditOtvet)
                                                               : static_cast<QWidget*>(t->CheckListBox1);
    field->setFocus();
    sendKey(field, Qt::Key_Return, false);
    QCOMPARE(t->AskCount, 2);
    QWidget* now = t->focusWidget() ? t->focusWidget() : t;
    for (int i = 0; i < 20; ++i) sendKey(now, Qt::Key_Return, true);
    QCOMPARE(t->AskCount, 2);
    sendKey(now, Qt::Key_Return, false, QEvent::KeyRelease);
    sendKey(now, Qt::Key_Return, false);
    QCOMPARE(t->AskCount, 3);
}

void TestWindow::clickMustStartAndEndOnTheSameControl_data() {
    QTest::addColumn<QString>("press");    // control pressed
    QTest::addColumn<bool>("hideFirst");   // it goes away before the release
    QTest::addColumn<QString>("release");  // control that gets the release
    QTest::addColumn<QString>("clicked");  // control that acts, if any
    QTest::newRow("press and release on A") << "A" << false << "A" << "A";
    QTest::newRow("press on A, release on B") << "A" << false << "B" << "";
    QTest::newRow("A gone, release on B") << "A" << true << "B" << "";
    QTest::newRow("A gone, release on A") << "A" << true << "A" << "";
}

// The rule itself on a small page of two buttons, with the events handed
// straight to the controls the platform would give them to.
void TestWindow::clickMustStartAndEndOnTheSameControl() {
    QFETCH(QString, press);
    QFETCH(bool, hideFirst);
    QFETCH(QString, release);
    QFETCH(QString, clicked);
    QWidget page;
    page.resize(200, 100);
    QPushButton a(QStringLiteral("A"), &page), b(QStringLiteral("B"), &page);
    a.setObjectName("A");
    b.setObjectName("B");
    a.setGeometry(10, 10, 80, 30);
    b.setGeometry(10, 10, 80, 30);
    page.show();
    QString acted;
    connect(&a, &QPushButton::clicked, [&] { acted += "A"; });
    connect(&b, &QPushButton::clicked, [&] { acted += "B"; });
    QPushButton* pressed = press == "A" ? &a : &b;
    QPushButton* released = release == "A" ? &a : &b;
    QTest::mousePress(pressed, Qt::LeftButton);
    if (hideFirst) pressed->hide();
    // A release that reaches a control not pressed must not click it even
    // where the control would take it for its own.
    released->setDown(released != pressed || released->isDown());
    QTest::mouseRelease(released, Qt::LeftButton);
    QCOMPARE(acted, clicked);
    QVERIFY(!a.isDown() && !b.isDown());
}

void TestWindow::minimiseAndRestoreKeepsTheRun_data() {
    QTest::addColumn<int>("answers");
    QTest::newRow("on the first question") << 0;
    QTest::newRow("after seven answers") << 7;
}

// Minimising the test window and restoring it is no new test: counts,
// clock, question and the questions asked stay as they were.
void TestWindow::minimiseAndRestoreKeepsTheRun() {
    QFETCH(int, answers);
    tu::registerStudent(3);
    tu::click(FormMenu->ToolButton2);
    TFormTest2* t = FormTest2;
    t->Timer1->stop();
    for (int i = 0; i < 75; ++i) t->Timer1Timer();
    for (int i = 0; i < answers; ++i) tu::answer(i % 2 == 0);
    const int askCount = t->AskCount, right = t->VernoCount, wrong = t->NevernoCount;
    const int question = t->NomVopr, seconds = t->Seconds;
    const auto asked = t->AskedList;
    const QString clock = t->LabelMin->text() + t->LabelTime->text();
    const QString counts = t->LabelVerno->text() + "/" + t->LabelNeverno->text();

    t->setWindowState(Qt::WindowMinimized);
    QCoreApplication::processEvents();
    t->setWindowState(Qt::WindowNoState);
    QCoreApplication::processEvents();
    t->showNormal();
    QCoreApplication::processEvents();

    QVERIFY(t->isVisible());
    QCOMPARE(t->AskCount, askCount);
    QCOMPARE(t->VernoCount, right);
    QCOMPARE(t->NevernoCount, wrong);
    QCOMPARE(t->NomVopr, question);
    QCOMPARE(t->Seconds, seconds);
    QCOMPARE(t->LabelMin->text() + t->LabelTime->text(), clock);
    QCOMPARE(t->LabelVerno->text() + "/" + t->LabelNeverno->text(), counts);
    for (int i = 0; i < askCount; ++i) QCOMPARE(t->AskedList[i], asked[i]);

    // A new test from the menu still starts afresh.
    t->close();
    QCoreApplication::processEvents();
    tu::click(FormMenu->ToolButton2);
    QCOMPARE(t->AskCount, 1);
    QCOMPARE(t->VernoCount + t->NevernoCount, 0);
    QCOMPARE(t->NomVopr, 0);
}

void TestWindow::checkListStartsClearAndRowsFitTheirText_data() {
    QTest::addColumn<int>("width");
    QTest::newRow("narrow") << 544;
    QTest::newRow("wide") << 700;
}

// The row the student was on in one multiple-choice question is not
// highlighted in the next; and each row is as high as its text.
void TestWindow::checkListStartsClearAndRowsFitTheirText() {
    QFETCH(int, width);
    const Pick p = pick(QuestionKind::MultipleChoice, QuestionKind::MultipleChoice);
    TFormTest2* t = startAt(p);
    t->resize(width - 8, t->height());
    QCoreApplication::processEvents();
    QListWidget* list = t->CheckListBox1;
    list->setFocus();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(1)).center());
    QCOMPARE(list->currentRow(), 1);
    tu::click(t->Dalee1);
    QCOMPARE(t->AskCount, 2);
    QVERIFY(list->isVisible());
    QCOMPARE(list->currentRow(), -1);
    QVERIFY(list->selectedItems().isEmpty());
    const QFontMetrics fm(list->font());
    for (int i = 0; i < list->count(); ++i) {
        const QRect row = list->visualItemRect(list->item(i));
        QVERIFY2(row.height() >= fm.height(), qPrintable(QString::number(row.height())));
        QVERIFY2(list->viewport()->rect().contains(row), qPrintable(QString::number(i)));
    }
}

// While a scene plays in the narrow layout, the clock and both counters
// stay on top of it and read light on dark.
void TestWindow::clockAndCountersReadableOverAScene() {
    const Pick p = pick(QuestionKind::WithScene, QuestionKind::WithScene);
    TFormTest2* t = startAt(p);
    QVERIFY(t->formWidth() < 600);
    QVERIFY(t->ChartAnima->isVisible());
    for (int i = 0; i < 65; ++i) t->Timer1Timer();
    const QImage shot = t->grab().toImage();
    for (QLabel* l : {t->LabelMin, t->LabelTime, t->LabelVerno, t->LabelNeverno, t->Label1, t->Label2}) {
        // Its text: pixels of the label's own colour, around its place.
        const QColor ink = l->palette().color(QPalette::WindowText);
        const QRect box(l->pos(), QSize(QFontMetrics(l->font()).horizontalAdvance(l->text()), l->fontMetrics().height()));
        int inked = 0;
        for (int y = box.top(); y <= box.bottom(); ++y)
            for (int x = box.left(); x <= box.right(); ++x) {
                const QColor c = shot.pixelColor(x, y);
                if (qAbs(c.red() - ink.red()) < 40 && qAbs(c.green() - ink.green()) < 40 && qAbs(c.blue() - ink.blue()) < 40)
                    ++inked;
            }
        QVERIFY2(inked > 5, qPrintable(l->objectName()));
    }
    // Clicks on the scene still reach it through the clock's corner.
    t->EditOtvet->setText(QStringLiteral("X"));
    QTest::mouseClick(t->windowHandle(), Qt::LeftButton, {}, t->LabelTime->pos() + QPoint(2, 2), 1000);
    QCOMPARE(t->EditOtvet->text(), QString());
}

void TestWindow::animationButtonPressedWhileItPlaysOneRunWaits_data() {
    QTest::addColumn<int>("pane");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("chart");
    QTest::newRow("Метод ПЦП") << 3 << "BBPCP" << "ChartPCP";
    QTest::newRow("Базовый метод") << 4 << "BBBase" << "ChartBase";
    QTest::newRow("MSU") << 2 << "BBMSU" << "Chart2";
    QTest::newRow("LSSU") << 2 << "BBLSSU" << "Chart2";
    QTest::newRow("FISU") << 2 << "BBFISU" << "Chart2";
    QTest::newRow("Фазирование") << 2 << "BBFas" << "Chart1";
}

// Three clicks on an animation button: the first plays, the button stays
// held while it plays, one more run waits (held too) and the third click
// only chooses it again.
void TestWindow::animationButtonPressedWhileItPlaysOneRunWaits() {
    QFETCH(int, pane);
    QFETCH(QString, button);
    QFETCH(QString, chart);
    QWidget menu;
    menu.resize(800, 600);
    QScrollArea* (*make[])(QWidget*) = {createScrollBoxSU, createScrollBoxFasir, createScrollBoxPCP, createScrollBoxBase};
    QScrollArea* area = make[pane - 1](&menu);
    area->show();
    menu.show();
    auto* b = area->findChild<QPushButton*>(button);
    auto* c = area->findChild<ChartSurface*>(chart);
    QVERIFY(b && c);
    qint64 now = 0;
    c->player()->setClock([&now] { return now; });
    for (int i = 0; i < 3; ++i) QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(), 1000);
    QVERIFY(c->player()->isPlaying());
    QVERIFY(b->isChecked());
    now += 1000000000;  // the first run ends, the waiting one starts
    c->player()->tick();
    QVERIFY(c->player()->isPlaying());
    QVERIFY(b->isChecked());
    now += 1000000000;  // and no third one
    c->player()->tick();
    QVERIFY(!c->player()->isPlaying());
    QVERIFY(!b->isChecked());
}

// "Теория" stays pressed for good; its caption shows whole: the ink of its
// text is as tall as the caption's letters in its font.
void TestWindow::pressedTheoryButtonShowsItsWholeCaption() {
    tu::registerStudent(1);
    QToolButton* b = FormMenu->ToolButton1;
    QVERIFY(b->isChecked());
    const QImage img = b->grab().toImage();
    // The caption lies under the picture: dark pixels below the icon.
    const int iconBottom = 3 + b->iconSize().height();
    int top = -1, bottom = -1;
    for (int y = iconBottom + 2; y < img.height() - 2; ++y)
        for (int x = 3; x < img.width() - 3; ++x)
            if (qGray(img.pixel(x, y)) < 80) {
                if (top < 0) top = y;
                bottom = y;
            }
    QVERIFY(top >= 0);
    const int letters = QFontMetrics(b->font()).tightBoundingRect(b->text().trimmed()).height();
    QVERIFY2(bottom - top + 1 >= letters - 1,
             qPrintable(QStringLiteral("ink %1..%2, letters %3, button %4").arg(top).arg(bottom).arg(letters).arg(img.height())));
}

QTEST_MAIN(TestWindow)
#include "tst_testwindow.moc"
