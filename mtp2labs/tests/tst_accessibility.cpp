// Every control of the four works reached and read out without a mouse or
// eyes: names, the question of the answer box, tab stops.
#include "../../tests/a11y/audit.h"
#include "aboutwindow.h"
#include "forms.h"
#include "hellowindow.h"
#include "menuwindow.h"
#include "resultwindow.h"
#include "splashwindow.h"
#include "testutil.h"
#include "testwindow.h"

#include "upperedit.h"

#include <QListWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>

class TestAccessibility : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { tu::setUpProgram(); }
    void cleanup() { tu::tearDownProgram(); }

    // Each work, each window (the menu window with the work's theory pane).
    void everyControlIsNamedAndReached_data() {
        QTest::addColumn<int>("work");
        for (int work = 1; work <= 4; ++work) QTest::addRow("work %d", work) << work;
    }
    void everyControlIsNamedAndReached() {
        QFETCH(int, work);
        tu::registerStudent(work);
        // Into the test, until both kinds of answer the work has have been asked for.
        tu::click(FormMenu->ToolButton2);
        FormTest2->Timer1->stop();
        bool typed = false, ticked = false;
        for (int i = 0; i < 29 && !(typed && ticked); ++i) {
            typed = typed || !FormTest2->EditOtvet->isHidden();
            ticked = ticked || !FormTest2->CheckListBox1->isHidden();
            tu::answer(true);
        }
        QVERIFY(typed || ticked);
        TFormZast splash;
        QStringList faults;
        for (QWidget* w : std::initializer_list<QWidget*>{&splash, FormHello, FormMenu, FormTest2, FormOzenka, FormAbout})
            faults += a11y::faults(w);
        for (const QString& f : faults) qWarning("%s", qPrintable(f));
        QVERIFY2(faults.isEmpty(), "controls a screen reader or the keyboard cannot use (listed above)");
    }
};

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
