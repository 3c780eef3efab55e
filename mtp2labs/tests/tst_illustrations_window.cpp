// The pictures and scenes in the test window: drawn by the question's code,
// kept over a resize, replayed by a click, and a scene that never holds
// up the student: typing goes on while it plays, and "Далее" judges the
// question shown and ends its scene.
#include "canvas/animationplayer.h"
#include "canvas/chartsurface.h"
#include "canvas/timeline.h"
#include "forms.h"
#include "menuwindow.h"
#include "questionillustrations.h"
#include "rtlrandom.h"
#include "startup.h"
#include "testutil.h"
#include "testwindow.h"
#include "upperedit.h"

#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QToolButton>

namespace {

// The scene player's clock, moved by hand.
struct Clock {
    qint64 ms = 0;
};

TFormTest2* startTest(int work) {
    tu::registerStudent(work);
    tu::click(FormMenu->ToolButton2);
    FormTest2->Timer1->stop();
    return FormTest2;
}

// The first question of the working copy with this picture or scene code.
int questionWith(TFormTest2* t, int code) {
    for (int k = 0; k < 54; ++k)
        if (t->VoprWork[k].anima == code || t->VoprWork[k].image == code) return k;
    return -1;
}

// The scene of `code` as it stands `ms` into its script.
QImage sceneAt(int code, int ms) {
    ChartSurface chart;
    chart.resize(513, 217);
    chart.setEmptyColor(QColor(0xEB, 0xEB, 0xEB));
    Timeline::record([code](Timeline& t) { QuestionScene(t, code); }).playTo(chart, ms);
    return chart.image();
}

int sceneLength(int code) {
    return Timeline::record([code](Timeline& t) { QuestionScene(t, code); }).durationMs();
}

// Shows question k with the scene clock at `clock`.
void show(TFormTest2* t, int k, Clock& clock) {
    t->ChartAnima->player()->setClock([&clock] { return clock.ms; });
    t->NomVopr = k;
    t->ShowVopros(k);
}

void moveTo(TFormTest2* t, Clock& clock, qint64 ms) {
    clock.ms = ms;
    t->ChartAnima->player()->tick();
}

} // namespace

class TestIllustrationsWindow : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { tu::setUpProgram(); }
    void cleanup() { tu::tearDownProgram(); }

    void sceneShowsItsQuestionWhenDrawnToTheEnd_data();
    void sceneShowsItsQuestionWhenDrawnToTheEnd();
    void answerDuringASceneCountsForTheQuestionShown_data();
    void answerDuringASceneCountsForTheQuestionShown();
    void clickReplaysTheSceneAndEmptiesTheAnswer_data();
    void clickReplaysTheSceneAndEmptiesTheAnswer();
    void resizeKeepsThePictureAndTheAnswer_data();
    void resizeKeepsThePictureAndTheAnswer();
    void resizeKeepsTheSceneGoing();
};

void TestIllustrationsWindow::sceneShowsItsQuestionWhenDrawnToTheEnd_data() {
    QTest::addColumn<int>("work");
    QTest::addColumn<int>("code");
    QTest::newRow("retransmission 338") << 3 << 338;
    QTest::newRow("retransmission 345") << 3 << 345;
    QTest::newRow("basic 423") << 4 << 423;
    QTest::newRow("basic 440") << 4 << 440;
}

void TestIllustrationsWindow::sceneShowsItsQuestionWhenDrawnToTheEnd() {
    QFETCH(int, work);
    QFETCH(int, code);
    TFormTest2* t = startTest(work);
    const int k = questionWith(t, code);
    QVERIFY(k > 0);
    Clock clock;
    show(t, k, clock);
    const int length = sceneLength(code);

    QCOMPARE(t->ChartAnima->image(), sceneAt(code, 0));
    QVERIFY(t->LabelVopros2->isVisible());
    QCOMPARE(t->LabelVopros2->text(), QString());
    moveTo(t, clock, length - 1);
    QCOMPARE(t->ChartAnima->image(), sceneAt(code, length - 1));
    QCOMPARE(t->LabelVopros2->text(), QString());
    QVERIFY(t->ChartAnima->player()->isPlaying());

    moveTo(t, clock, length);
    QVERIFY(!t->ChartAnima->player()->isPlaying());
    QCOMPARE(t->ChartAnima->image(), sceneAt(code, length));
    QCOMPARE(t->LabelVopros2->text(), shownText(t->VoprWork[k].vopros));
}

void TestIllustrationsWindow::answerDuringASceneCountsForTheQuestionShown_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("right");
    QTest::addColumn<bool>("ended");  // answered after the scene's end rather than halfway
    QTest::addColumn<int>("next");    // the next question's scene code, 0 typed, -1 none: the test ends
    QTest::newRow("right, then a typed question") << "50 51" << true << false << 0;
    QTest::newRow("wrong, then a typed question") << "49" << false << false << 0;
    QTest::newRow("right, then another scene") << "51 50" << true << false << 347;
    QTest::newRow("empty, then another scene") << "" << false << false << 347;
    QTest::newRow("after the end, then another scene") << "50" << false << true << 347;
    QTest::newRow("the last answer") << "51 50" << true << false << -1;
}

// Question 3.38 with its scene 338 is on screen when the student answers.
void TestIllustrationsWindow::answerDuringASceneCountsForTheQuestionShown() {
    QFETCH(QString, typed);
    QFETCH(bool, right);
    QFETCH(bool, ended);
    QFETCH(int, next);
    TFormTest2* t = startTest(3);
    const int k = questionWith(t, 338);
    const int following = next > 0 ? questionWith(t, next) : 0;
    // Whatever is drawn next is of the kind wanted.
    for (int i = 1; i < 54; ++i)
        if (i != k) t->VoprWork[i] = t->VoprWork[following];
    if (next < 0) t->AskCount = 30;
    Clock clock;
    show(t, k, clock);
    const qint64 answeredAt = ended ? sceneLength(338) : 3000;
    moveTo(t, clock, answeredAt);

    // Typing goes into the answer while the scene plays on.
    tu::typeText(t->EditOtvet, typed);
    QCOMPARE(t->EditOtvet->text(), typed);
    QCOMPARE(t->ChartAnima->player()->isPlaying(), !ended);
    tu::pressKey(t->EditOtvet, Qt::Key_Return, QStringLiteral("\r"));
    QCOMPARE(t->VernoCount, right ? 1 : 0);
    QCOMPARE(t->NevernoCount, right ? 0 : 1);

    if (next < 0) {
        // The grade is on screen over the window; the scene has stopped.
        QVERIFY(tu::messageBox());
        QVERIFY(!t->ChartAnima->player()->isPlaying());
        QCOMPARE(t->LabelVopros2->text(), QString());
        return;
    }
    QCOMPARE(t->AskCount, 2);
    if (next == 0) {
        QVERIFY(!t->ChartAnima->player()->isPlaying());
        QVERIFY(t->ChartAnima->isHidden());
        QVERIFY(t->LabelVopros2->isHidden());
        QCOMPARE(t->LabelVopros->text(), shownText(t->VoprWork[following].vopros));
        return;
    }
    // The next scene starts from its empty frame, with no text of the old
    // question, and the end of a scene cut short brings none either.
    QCOMPARE(t->ChartAnima->image(), sceneAt(next, 0));
    QCOMPARE(t->LabelVopros2->text(), QString());
    moveTo(t, clock, answeredAt + sceneLength(338));
    QCOMPARE(t->LabelVopros2->text(), QString());
    moveTo(t, clock, answeredAt + sceneLength(next));
    QCOMPARE(t->ChartAnima->image(), sceneAt(next, sceneLength(next)));
    QCOMPARE(t->LabelVopros2->text(), shownText(t->VoprWork[following].vopros));
}

void TestIllustrationsWindow::clickReplaysTheSceneAndEmptiesTheAnswer_data() {
    QTest::addColumn<bool>("ended");
    QTest::newRow("after the end") << true;
    QTest::newRow("while it plays") << false;
}

// A click starts the scene again from its empty frame and empties the
// answer; the question stays the same, so its text stays once shown.
void TestIllustrationsWindow::clickReplaysTheSceneAndEmptiesTheAnswer() {
    QFETCH(bool, ended);
    TFormTest2* t = startTest(4);
    const int k = questionWith(t, 452);
    Clock clock;
    show(t, k, clock);
    moveTo(t, clock, ended ? sceneLength(452) : 2000);
    const QString text = ended ? shownText(t->VoprWork[k].vopros) : QString();
    QCOMPARE(t->LabelVopros2->text(), text);
    tu::typeText(t->EditOtvet, QStringLiteral("15 1"));

    tu::click(t->ChartAnima);
    QCOMPARE(t->EditOtvet->text(), QString());
    QVERIFY(t->ChartAnima->player()->isPlaying());
    QCOMPARE(t->ChartAnima->image(), sceneAt(452, 0));
    QCOMPARE(t->LabelVopros2->text(), text);
    moveTo(t, clock, clock.ms + sceneLength(452));
    QCOMPARE(t->LabelVopros2->text(), shownText(t->VoprWork[k].vopros));

    // Answered after the replay, it still counts for the question shown.
    tu::typeText(t->EditOtvet, QStringLiteral("15 1"));
    tu::pressKey(t->EditOtvet, Qt::Key_Return, QStringLiteral("\r"));
    QCOMPARE(t->VernoCount, 1);
}

void TestIllustrationsWindow::resizeKeepsThePictureAndTheAnswer_data() {
    QTest::addColumn<int>("work");
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("from");   // the window's width before, then after
    QTest::addColumn<int>("to");
    QTest::newRow("routing 135, narrow to wide") << 1 << 135 << 544 << 700;
    QTest::newRow("routing 137, wide to narrow") << 1 << 137 << 700 << 544;
    QTest::newRow("links 236, narrow to wide") << 2 << 236 << 544 << 700;
}

// A resize across the switch of layouts moves the picture and keeps it, its
// colours and the typed answer: nothing is drawn again, so the generator
// does not move on either.
void TestIllustrationsWindow::resizeKeepsThePictureAndTheAnswer() {
    QFETCH(int, work);
    QFETCH(int, code);
    QFETCH(int, from);
    QFETCH(int, to);
    TFormTest2* t = startTest(work);
    const int k = questionWith(t, code);
    QVERIFY(k > 0);
    t->resize(from - (t->formWidth() - t->width()), 560);
    t->NomVopr = k;
    t->ShowVopros(k);
    const QImage picture = t->ChartImage->image();
    const quint32 seed = RtlRandom::shared().seed();
    tu::typeText(t->EditOtvet, QStringLiteral("1110"));

    // Dragging an edge: many small steps, across the switch.
    for (int w = from; w != to; w += (to > from ? 13 : -13))
        t->resize(w - (t->formWidth() - t->width()), 560);
    t->resize(to - (t->formWidth() - t->width()), 560);
    QCOMPARE(t->ChartImage->y(), to < 600 ? 8 : 32);
    QCOMPARE(t->ChartImage->image(), picture);
    QCOMPARE(RtlRandom::shared().seed(), seed);
    QCOMPARE(t->EditOtvet->text(), QString("1110"));
    QVERIFY(t->EditOtvet->hasFocus() || !QApplication::focusWindow());
    QCOMPARE(t->LabelVopros->text(), shownText(t->VoprWork[k].vopros));
    // The answer goes on to be judged as typed.
    tu::typeText(t->EditOtvet, QStringLiteral("1"));
    QCOMPARE(t->EditOtvet->text(), QString("11101"));
}

// A scene half played goes on from where it was after a resize across the
// switch of layouts, and the typed answer stays.
void TestIllustrationsWindow::resizeKeepsTheSceneGoing() {
    TFormTest2* t = startTest(3);
    const int k = questionWith(t, 343);
    Clock clock;
    show(t, k, clock);
    const int half = sceneLength(343) / 2;
    moveTo(t, clock, half);
    tu::typeText(t->EditOtvet, QStringLiteral("60"));

    const QSize start = t->size();
    for (int step = 1; step <= 15; ++step) t->resize(start + QSize(10, 7) * step);
    QCOMPARE(t->ChartAnima->y(), 88);
    QCOMPARE(t->EditOtvet->text(), QString("60"));
    QVERIFY(t->ChartAnima->player()->isPlaying());
    QCOMPARE(t->ChartAnima->image(), sceneAt(343, half));
    moveTo(t, clock, sceneLength(343));
    QCOMPARE(t->ChartAnima->image(), sceneAt(343, sceneLength(343)));
    QCOMPARE(t->LabelVopros2->text(), shownText(t->VoprWork[k].vopros));
    QCOMPARE(t->EditOtvet->text(), QString("60"));
}

QTEST_MAIN(TestIllustrationsWindow)
#include "tst_illustrations_window.moc"
