// Every control of the lab work reached and read out without a mouse or
// eyes: names, questions of the answer boxes, tab stops, a visible focus.
#include "../../tests/a11y/audit.h"
#include "part1window.h"
#include "part2window.h"
#include "teor1window.h"
#include "teor2window.h"
#include "teststage.h"
#include "testutil.h"

#include <QTest>
#include <memory>

class TestAccessibility : public QObject {
    Q_OBJECT
    StageFixture fx;

private slots:
    void initTestCase() { fx.start(); }
    void cleanupTestCase() { fx.stop(); }
    void init() { fx.beginTest(0); }
    void cleanup() { fx.endTest(); }

    void everyControlIsNamedAndReached_data() {
        QTest::addColumn<QString>("window");
        for (const char* w : {"Form1", "teor1", "part1", "teor2", "part2"}) QTest::newRow(w) << QString(w);
    }
    void everyControlIsNamedAndReached() {
        QFETCH(QString, window);
        std::unique_ptr<QWidget> made;
        QWidget* w = Form1;
        if (window == "teor1") made.reset(new Tteor1);
        if (window == "part1") made.reset(new Tpart1);
        if (window == "teor2") made.reset(new Tteor2);
        if (window == "part2") made.reset(new Tpart2);
        if (made) w = made.get();
        const QStringList faults = a11y::faults(w);
        for (const QString& f : faults) qWarning("%s", qPrintable(f));
        QVERIFY2(faults.isEmpty(), "controls a screen reader or the keyboard cannot use (listed above)");
    }
};

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
