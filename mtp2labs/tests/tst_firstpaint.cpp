// The start-up of the cycle is tuned for speed (pictures read without
// guessing their format, and more to come); none of that may change a pixel.
// The splash and the work-choice window are rendered as the student first
// sees them and compared with renderings kept from before the tuning.
//
// To renew the references after a deliberate change of a window:
//   LAB_WRITE_REFERENCES=1 ./mtp2labs_tst_firstpaint
// writes the renderings into the source's tests/data/firstpaint/.
#include "hellowindow.h"
#include "splashwindow.h"
#include "references.h"
#include "testutil.h"

#include <QApplication>
#include <QDir>
#include <QTest>
#include <functional>
#include <memory>

namespace {
const QString kDir = QStringLiteral(SOURCE_TESTS_DIR "/data/firstpaint/");

void compareWithReference(const QImage& got, const QString& name) {
    const QString fault = testkit::compareWithReference(got, kDir, name);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
}
} // namespace

class FirstPaintTests : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { tu::setUpProgram(); }

    void windowsLookAsBefore_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("FormZast") << "FormZast";
        QTest::newRow("FormHello") << "FormHello";
    }
    void windowsLookAsBefore() {
        QFETCH(QString, name);
        std::unique_ptr<QWidget> w;
        if (name == "FormZast") w = std::make_unique<TFormZast>();
        else w = std::make_unique<TFormHello>();
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        compareWithReference(w->grab().toImage(), name);
    }
};

QTEST_MAIN(FirstPaintTests)
#include "tst_firstpaint.moc"
