// Seeded random use of every window of the four works: the splash, the
// work choice with registration, each work's menu window with its theory
// pane and its test. Clicks anywhere and on any control, keys, pastes of
// odd text, closing, minimising. Checks what must hold whatever the student
// does: no crash, no hang, a test's counters and clock that never go back
// or restart, no more right answers than questions asked, every control
// inside its window. A long run by hand:
//   MONKEY_SEED=7 MONKEY_EVENTS=20000 ./mtp2labs_tst_monkey
#include "aboutwindow.h"
#include "canvas/chartsurface.h"
#include "forms.h"
#include "hellowindow.h"
#include "menuwindow.h"
#include "monkey.h"
#include "resultwindow.h"
#include "startup.h"
#include "testutil.h"
#include "testwindow.h"

#include <QApplication>
#include <QLabel>
#include <QTest>
#include <QToolButton>
#include <memory>

namespace {

const QList<quint32> kSeeds{19, 2, 7};
constexpr int kEvents = 250;

// What a test has counted and shown.
struct Counts {
    int asked = 0, right = 0, wrong = 0, seconds = 0;
    int shownRight = 0, shownWrong = 0, shownSeconds = 0;
    static Counts of(const TFormTest2& t) {
        // The clock shows "minutes :" and seconds.
        const int minutes = t.LabelMin->text().section(QLatin1Char(':'), 0, 0).trimmed().toInt();
        return {t.AskCount, t.VernoCount, t.NevernoCount, t.Seconds,
                t.LabelVerno->text().toInt(), t.LabelNeverno->text().toInt(),
                minutes * 60 + t.LabelTime->text().toInt()};
    }
};

QString testFault(const Counts& b, const Counts& n) {
    const struct { const char* what; int before, now; } kept[] = {
        {"question counter", b.asked, n.asked},      {"right answers", b.right, n.right},
        {"wrong answers", b.wrong, n.wrong},         {"clock", b.seconds, n.seconds},
        {"shown right answers", b.shownRight, n.shownRight}, {"shown wrong answers", b.shownWrong, n.shownWrong},
        {"shown clock", b.shownSeconds, n.shownSeconds},
    };
    for (const auto& k : kept)
        if (k.now < k.before) return QStringLiteral("%1 went back from %2 to %3").arg(k.what).arg(k.before).arg(k.now);
    if (n.right + n.wrong > n.asked) return QStringLiteral("%1 answers counted with %2 questions asked").arg(n.right + n.wrong).arg(n.asked);
    if (n.shownRight > n.asked) return QStringLiteral("shows %1 right with %2 questions asked").arg(n.shownRight).arg(n.asked);
    if (n.asked > 31) return QStringLiteral("question %1 of 30").arg(n.asked);
    return QString();
}

// The program's window in front: a modal one first, then the working
// windows from the test down to the choice.
QWidget* frontWindow(QWidget* splash) {
    for (QWidget* w : std::initializer_list<QWidget*>{FormTest2, FormOzenka, FormAbout, FormMenu, FormHello, splash})
        if (w && w->isVisible()) return w;
    return nullptr;
}

} // namespace

class Monkey : public QObject {
    Q_OBJECT
    monkey::Run run{};

private slots:
    void initTestCase() {
        tu::setUpProgram();
        run = monkey::runFromEnvironment(kSeeds, kEvents);
        QStringList seeds;
        for (quint32 s : run.seeds) seeds << QString::number(s);
        qInfo("monkey seeds %s, %d events per stage", qPrintable(seeds.join(", ")), run.events);
    }
    void cleanup() {
        monkey::closeMessageBoxes();
        tu::tearDownProgram();
    }

    void stage_data();
    void stage();
};

void Monkey::stage_data() {
    QTest::addColumn<quint32>("seed");
    QTest::addColumn<int>("work");     // 0: none chosen yet
    QTest::addColumn<QString>("start");
    for (quint32 seed : run.seeds) {
        const auto row = [seed](const QString& name) -> QTestData& {
            return QTest::newRow(monkey::seededRow(name.toLatin1().constData(), seed).constData()) << seed;
        };
        row("splash") << 0 << "splash";
        row("choice and registration") << 0 << "choice";
        for (int work = 1; work <= 4; ++work) {
            row(QStringLiteral("work %1 menu").arg(work)) << work << "menu";
            row(QStringLiteral("work %1 test").arg(work)) << work << "test";
        }
    }
}

// The program from one stage on; whatever the monkey does next it follows
// the program to the window in front. A program that has ended (every
// window closed) is started again at the same stage.
void Monkey::stage() {
    QFETCH(quint32, seed);
    QFETCH(int, work);
    QFETCH(QString, start);
    monkey::Monkey m(seed, monkey::streamOf(monkey::unseededRow(QTest::currentDataTag())));

    qint64 now = 5000;
    std::unique_ptr<StartUp> startUp;
    int startings = 0, answered = 0, tests = 0, grades = 0;
    const auto begin = [&] {
        monkey::closeMessageBoxes();
        tu::tearDownProgram();
        startUp.reset();
        ++startings;
        if (start == QLatin1String("splash")) {
            startUp = std::make_unique<StartUp>([&now] { return now; });
            startUp->begin();
            return;
        }
        if (work == 0) {
            createForms();
            FormHello->show();
            return;
        }
        tu::registerStudent(work);
        if (start == QLatin1String("test")) tu::click(FormMenu->ToolButton2);
    };
    begin();

    bool testShown = false;
    Counts before;
    for (int i = 0; i < run.events; ++i) {
        QWidget* splash = startUp ? startUp->splash() : nullptr;
        QWidget* w = frontWindow(splash);
        if (!w) {
            begin();
            testShown = false;
            continue;
        }
        // Now and then the student answers the question on screen, right
        // or wrong, so the monkey also meets the later questions and the
        // end of a test.
        if (w == FormTest2 && monkey::messageBoxes().isEmpty() && m.bounded(5) == 0) {
            const bool right = m.bounded(2);
            m.note(QStringLiteral("answer question %1 %2").arg(FormTest2->NomVopr).arg(right ? "right" : "wrong"));
            tu::answer(right);
            QCoreApplication::processEvents();
        } else {
            m.poke(w);
        }
        // Time passes: the splash's wait, a second of the test's clock,
        // the end of a scene. The test's clock is driven here, not by the
        // real one, so the run takes what its events take.
        now += 100;
        if (startUp && startUp->waiting()) startUp->poll();
        if (FormTest2) {
            FormTest2->Timer1->stop();
            if (FormTest2->isVisible() && m.bounded(3) == 0) FormTest2->Timer1Timer();
            if (m.bounded(8) == 0) tu::finishScene(FormTest2->ChartAnima);
        }

        const bool shown = FormTest2 && FormTest2->isVisible();
        if (shown) {
            const Counts n = Counts::of(*FormTest2);
            if (testShown) {
                const QString fault = testFault(before, n);
                QVERIFY2(fault.isEmpty(), qPrintable(fault + "; " + m.where(i)));
                answered = std::max(answered, n.right + n.wrong);
            } else {
                ++tests;
            }
            before = n;
        }
        testShown = shown;
        for (QWidget* box : monkey::messageBoxes()) grades += box->objectName() == QLatin1String("GradeBox");
        if (QWidget* f = frontWindow(startUp ? startUp->splash() : nullptr)) {
            const QStringList out = monkey::controlsOutside(f);
            QVERIFY2(out.isEmpty(), qPrintable(QStringLiteral("controls outside %1: %2; ")
                                                   .arg(monkey::nameOf(f), out.join(QStringLiteral("; "))) + m.where(i)));
        }
    }
    qInfo("%d startings, %d tests, at most %d answers in one, grade shown after %d events", startings, tests,
          answered, grades);
}

QTEST_MAIN(Monkey)
#include "tst_monkey.moc"
