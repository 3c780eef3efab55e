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
#include "startup.h"

#include <QPushButton>

#include <QListWidget>
#include <QTest>
#include <QTimer>
#include <functional>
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

    // Each window of a work shown and active in turn, the test window on
    // every question of a whole test.
    void throughTheWork(int work, const std::function<void(QWidget*)>& check) {
        auto show = [&check](QWidget* w) {
            w->show();
            w->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(w));
            check(w);
        };
        createForms();
        show(FormHello);
        tu::chooseWork(work);
        show(FormHello);
        tu::typeText(FormHello->EditSoname, QStringLiteral("ИВАНОВ"));
        tu::typeText(FormHello->EditGroup, QStringLiteral("ЭС-42"));
        tu::click(FormHello->BBStart);
        show(FormMenu);
        tu::click(FormMenu->ToolButton2);
        FormTest2->Timer1->stop();
        for (int i = 0; i < 30 && !tu::messageBox(); ++i) {
            show(FormTest2);
            tu::answer(true);
        }
        tu::acceptMessageBox();
        TFormZast splash;
        for (QWidget* w : std::initializer_list<QWidget*>{&splash, FormOzenka, FormAbout}) show(w);
    }

    // In every window, and on every question of a test, Tab goes the way
    // the window reads: rows from the top, left to right.
    void tabGoesInReadingOrder_data() { everyControlIsNamedAndReached_data(); }
    void tabGoesInReadingOrder() {
        QFETCH(int, work);
        QStringList faults;
        throughTheWork(work, [&faults](QWidget* w) { faults += a11y::readingOrderFaults(w, {}); });
        for (const QString& f : faults) qWarning("%s", qPrintable(f));
        QVERIFY2(faults.isEmpty(), "Tab goes out of reading order (listed above)");
    }

    // The pictures a student reads (theory pictures, the pictures and
    // scenes of the questions) are read out with what they show; the
    // backgrounds and photos are passed by.
    void picturesAreReadOrPassedBy_data() { everyControlIsNamedAndReached_data(); }
    void picturesAreReadOrPassedBy() {
        QFETCH(int, work);
        QStringList faults;
        throughTheWork(work, [&faults](QWidget* w) {
            faults += a11y::pictureFaults(w, {QStringLiteral("ChartSurface"), QStringLiteral("PanePicture")});
        });
        faults.removeDuplicates();
        for (const QString& f : faults) qWarning("%s", qPrintable(f));
        QVERIFY2(faults.isEmpty(), "pictures a screen reader cannot read or pass by (listed above)");
    }
};

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
