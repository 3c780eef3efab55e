// Seeded random use of every window and stage of the lab: clicks anywhere
// and on any control, keys, pastes of odd text, closing, minimising. Checks
// what must hold whatever the student does: no crash, no hang, counters of
// a test that never go back, no more right answers than questions asked,
// every control inside its window. A long run by hand:
//   MONKEY_SEED=7 MONKEY_EVENTS=20000 ./isuplab_tst_monkey
#include "fcimagebtn.h"
#include "mainwindow.h"
#include "monkey.h"
#include "part1window.h"
#include "part2window.h"
#include "teor1window.h"
#include "teor2window.h"
#include "testframe.h"
#include "teststage.h"
#include "testutil.h"
#include "theoryframe.h"

#include <QLabel>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLocale>
#include <QStackedWidget>
#include <QTest>
#include <algorithm>
#include <functional>
#include <memory>

namespace {

// The seeds and length of the short run in the suite; the environment
// (MONKEY_SEED, MONKEY_EVENTS) replaces them.
const QList<quint32> kSeeds{19, 2, 7};
constexpr int kEvents = 250;

int number(const QLabel* l) { return l->text().trimmed().toInt(); }

// What a test window has counted, as it holds it and as it shows it.
struct Counts {
    int question = 0, right = 0, shownAsked = 0, shownRight = 0;
    static Counts of(const TestFrame& w) {
        return {w.QuestionNo, w.RightCount, number(w.Label5), number(w.rightValue)};
    }
};

// The invariants of one test window between two events; empty when they
// hold. `opened` are its counts when it came up (test part two goes on
// from part one's right answers; a window may start at a later question).
QString testFault(const TestFrame& w, const Counts& before, const Counts& opened) {
    const Counts now = Counts::of(w);
    if (now.question < before.question) return QStringLiteral("question number went back from %1 to %2").arg(before.question).arg(now.question);
    if (now.right < before.right) return QStringLiteral("right answers went back from %1 to %2").arg(before.right).arg(now.right);
    if (now.shownAsked < before.shownAsked) return QStringLiteral("shown questions asked went back from %1 to %2").arg(before.shownAsked).arg(now.shownAsked);
    if (now.shownRight < before.shownRight) return QStringLiteral("shown right answers went back from %1 to %2").arg(before.shownRight).arg(now.shownRight);
    const int answered = now.question - opened.question;
    if (now.right - opened.right > answered)
        return QStringLiteral("%1 right answers after %2 answers").arg(now.right - opened.right).arg(answered);
    if (now.shownAsked >= opened.question && now.shownRight - opened.right > now.shownAsked - opened.question + 1)
        return QStringLiteral("shows %1 right with question %2 answered").arg(now.shownRight).arg(now.shownAsked);
    if (now.question > w.setup().lastQuestion + 1) return QStringLiteral("question %1 past the last").arg(now.question);
    return QString();
}

QString outsideFault(QWidget* w) {
    const QStringList out = monkey::controlsOutside(w);
    return out.isEmpty() ? QString() : QStringLiteral("controls outside %1: %2").arg(monkey::nameOf(w), out.join(QStringLiteral("; ")));
}

} // namespace

class Monkey : public QObject {
    Q_OBJECT
    StageFixture stage;
    monkey::Run run{};

private slots:
    void initTestCase() {
        QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
        stage.start();
        run = monkey::runFromEnvironment(kSeeds, kEvents);
        QStringList seeds;
        for (quint32 s : run.seeds) seeds << QString::number(s);
        qInfo("monkey seeds %s, %d events per stage", qPrintable(seeds.join(", ")), run.events);
    }
    void cleanupTestCase() { stage.stop(); }
    void init() { stage.beginTest(0); }
    void cleanup() {
        monkey::closeMessageBoxes();
        stage.endTest();
    }

    void mainWindow_data();
    void mainWindow();
    void stageWindow_data();
    void stageWindow();
    void keyboardOnTestTwo();
};

// The main window from one of its pages. The stage windows are stood in
// for by their part in the score store, so the monkey can walk the whole
// run, the results and the about page.
void Monkey::mainWindow_data() {
    QTest::addColumn<quint32>("seed");
    QTest::addColumn<QString>("start");
    for (quint32 seed : run.seeds)
        for (const char* s : {"title", "registration", "results", "about"})
            QTest::newRow(monkey::seededRow(s, seed).constData()) << seed << QString::fromLatin1(s);
}

void Monkey::mainWindow() {
    QFETCH(quint32, seed);
    QFETCH(QString, start);
    QStringList reports;
    lab::setErrorSink([&](const QString& t) { reports << t; });
    monkey::Monkey m(seed, monkey::streamOf(monkey::unseededRow(QTest::currentDataTag())));

    TForm1 form;
    form.openStage = [&](TForm1::Stage s) {
        if (s == TForm1::Stage::Part1) lab::setTag(form.Label4(), m.bounded(11));
        if (s == TForm1::Stage::Part2) lab::setTag(form.Label4(), lab::tag(form.Label4()) + m.bounded(21));
    };
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    if (start != QLatin1String("title") && start != QLatin1String("about")) tu::click(form.fcImageBtn1);
    if (start == QLatin1String("results")) {
        tu::typeText(form.Edit1(), QStringLiteral("Петров"));
        tu::typeText(form.Edit2(), QStringLiteral("ИС-41"));
        for (FcImageBtn* b : {form.fcImageBtn2(), form.fcImageBtn3(), form.fcImageBtn4(), form.fcImageBtn5(), form.fcImageBtn6()})
            tu::click(b);
        QCOMPARE(form.PageControl1->currentWidget(), form.TabSheet7);
    }
    if (start == QLatin1String("about")) tu::click(form.fcImageBtn9);

    for (int i = 0; i < run.events; ++i) {
        // A closed program is started again.
        if (!form.isVisible()) form.show();
        m.poke(&form);
        if (form.PageControl1->currentWidget() == form.TabSheet7) {
            const int right = number(form.Label4()), asked = number(form.Label3());
            QVERIFY2(right <= asked, qPrintable(QStringLiteral("results show %1 right of %2 asked; ").arg(right).arg(asked) + m.where(i)));
        }
        const QString outside = outsideFault(&form);
        QVERIFY2(outside.isEmpty(), qPrintable(outside + "; " + m.where(i)));
    }
    QVERIFY2(reports.isEmpty(), qPrintable(reports.join('\n')));
}

// Each stage window on its own, opened again whenever the monkey closes
// it; a test window's counts are held from event to event while it stays
// open. Two rows run a test with a sound file missing or cut short, so the
// error box about it comes up each time the window opens.
void Monkey::stageWindow_data() {
    QTest::addColumn<quint32>("seed");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("sounds");   // "", "missing" or "cut"
    for (quint32 seed : run.seeds) {
        const auto row = [seed](const char* name) -> QTestData& { return QTest::newRow(monkey::seededRow(name, seed).constData()) << seed; };
        row("theory one") << 0 << "";
        row("test part one") << 1 << "";
        row("theory two") << 2 << "";
        row("test part two") << 3 << "";
        row("test part one without sounds") << 1 << "missing";
        row("test part two with a cut sound") << 3 << "cut";
    }
}

void Monkey::stageWindow() {
    QFETCH(quint32, seed);
    QFETCH(int, kind);
    QFETCH(QString, sounds);
    QStringList reports;
    if (sounds.isEmpty()) {
        lab::setErrorSink([&](const QString& t) { reports << t; });
    } else {
        // Cut: the header of a file that says more samples follow.
        if (sounds == QLatin1String("cut"))
            stage.sounds->write(QStringLiteral("sound/CLAP.WAV"), SoundFolder::silentWave().left(44));
        else
            stage.sounds->remove(QStringLiteral("sound/CLAP.WAV"));
        lab::setErrorSink(nullptr);
    }
    monkey::Monkey m(seed, monkey::streamOf(monkey::unseededRow(QTest::currentDataTag())));
    lab::setTag(Form1->Label4(), 6);

    const std::function<QDialog*()> make[] = {
        [] { return new Tteor1; }, [] { return new Tpart1; }, [] { return new Tteor2; }, [] { return new Tpart2; }};
    std::unique_ptr<QDialog> w;
    Counts before, opened;
    int openings = 0, furthest = 0;
    for (int i = 0; i < run.events; ++i) {
        // A student who gives up opens the stage again now and then. A test
        // refuses to close before its end; its run is then left another way.
        if (w && i % 50 == 0 && !w->close()) w.reset();
        if (!w || !w->isVisible()) {
            // The stage opens afresh, as the main window opens it: a new
            // window, shown once. Its error box (no sounds) is answered.
            w.reset();
            QTimer::singleShot(0, [] { monkey::closeMessageBoxes(); });
            w.reset(make[kind]());
            w->show();
            QCoreApplication::processEvents();
            monkey::closeMessageBoxes();
            ++openings;
            if (auto* t = qobject_cast<TestFrame*>(w.get())) {
                // Random clicks rarely answer a question right, so each
                // opening goes on from a drawn question, as if the ones
                // before had been answered, so every question page is met.
                const int first = t->setup().firstQuestion, last = t->setup().lastQuestion;
                if (openings > 1) {
                    t->QuestionNo = first + m.bounded(last - first + 1);
                    t->Button1Click();
                }
                opened = before = Counts::of(*t);
            }
        }
        m.poke(w.get());
        if (!w->isVisible()) continue;
        if (auto* t = qobject_cast<TestFrame*>(w.get())) {
            // The finish step's timer is due at once; it runs here rather
            // than after a real millisecond.
            if (t->Timer1->isActive()) t->Timer1Timer();
            const QString fault = testFault(*t, before, opened);
            QVERIFY2(fault.isEmpty(), qPrintable(fault + "; " + m.where(i)));
            before = Counts::of(*t);
            furthest = std::max(furthest, t->QuestionNo);
        }
        if (auto* f = qobject_cast<TheoryFrame*>(w.get()))
            QVERIFY2(f->PageNo >= 1 && f->PageNo <= 3, qPrintable(QStringLiteral("page %1; ").arg(f->PageNo) + m.where(i)));
        const QString outside = outsideFault(w.get());
        QVERIFY2(outside.isEmpty(), qPrintable(outside + "; " + m.where(i)));
    }
    w.reset();
    if (sounds.isEmpty()) QVERIFY2(reports.isEmpty(), qPrintable(reports.join('\n')));
    qInfo("%d openings, furthest question %d", openings, furthest);
}

// A keyboard-only student on test part two, the ordering question most of
// all: Tab and Shift+Tab over the names and slots, Space and Enter on them,
// now and then another key; the window is closed and opened again several
// times in one session, each time on question 21 or a later one.
void Monkey::keyboardOnTestTwo() {
    QStringList reports;
    lab::setErrorSink([&](const QString& t) { reports << t; });
    monkey::Monkey m(run.seeds.first(), monkey::streamOf("keyboard on test two"));
    lab::setTag(Form1->Label4(), 6);
    const struct { Qt::Key key; Qt::KeyboardModifiers mods; const char* text; int weight; } keys[] = {
        {Qt::Key_Tab, Qt::NoModifier, "\t", 30}, {Qt::Key_Backtab, Qt::ShiftModifier, "", 15},
        {Qt::Key_Space, Qt::NoModifier, " ", 30},  {Qt::Key_Return, Qt::NoModifier, "\r", 12},
        {Qt::Key_Escape, Qt::NoModifier, "", 3},   {Qt::Key_Right, Qt::NoModifier, "", 3},
        {Qt::Key_1, Qt::NoModifier, "1", 3},       {Qt::Key_F4, Qt::AltModifier, "", 1},
    };
    int total = 0;
    for (const auto& k : keys) total += k.weight;
    std::unique_ptr<Tpart2> w;
    Counts before, opened;
    int openings = 0;
    for (int i = 0; i < run.events; ++i) {
        // The run ends (the window may refuse to close mid-test: it goes).
        if (w && i % 400 == 0) {
            w->close();
            w.reset();
        }
        if (!w || !w->isVisible()) {
            w.reset();
            w.reset(new Tpart2);
            w->show();
            QCoreApplication::processEvents();
            ++openings;
            w->QuestionNo = 21 + (openings % 3 == 0 ? m.bounded(10) : 0);
            w->Button1Click();
            opened = before = Counts::of(*w);
        }
        int r = m.bounded(total);
        const auto* k = &keys[0];
        while (r >= k->weight) r -= (k++)->weight;
        QWidget* to = QApplication::focusWidget() && QApplication::focusWidget()->window() == w.get()
                          ? QApplication::focusWidget()
                          : static_cast<QWidget*>(w.get());
        m.note(QStringLiteral("key %1 to %2").arg(QKeySequence(k->key | k->mods).toString(), monkey::nameOf(to)));
        QKeyEvent press(QEvent::KeyPress, k->key, k->mods, QString::fromLatin1(k->text));
        QKeyEvent release(QEvent::KeyRelease, k->key, k->mods, QString::fromLatin1(k->text));
        QApplication::sendEvent(to, &press);
        if (QApplication::focusWidget()) QApplication::sendEvent(QApplication::focusWidget(), &release);
        QCoreApplication::processEvents();
        if (!w->isVisible()) continue;
        if (w->Timer1->isActive()) w->Timer1Timer();
        const QString fault = testFault(*w, before, opened);
        QVERIFY2(fault.isEmpty(), qPrintable(fault + "; " + m.where(i)));
        before = Counts::of(*w);
    }
    w.reset();
    QVERIFY2(reports.isEmpty(), qPrintable(reports.join('\n')));
    qInfo("%d openings", openings);
}

QTEST_MAIN(Monkey)
#include "tst_monkey.moc"
