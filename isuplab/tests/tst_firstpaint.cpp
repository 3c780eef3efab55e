// The start-up of the lab is tuned for speed (pictures decoded ahead, pages
// built on first use, captions drawn from caches); none of that may change a
// pixel. The main window's pages are rendered as the student first sees them
// and compared with renderings kept from before the tuning. Pages with a clock
// are left out: their picture changes every second.
//
// To renew the references after a deliberate change of a page:
//   LAB_WRITE_REFERENCES=1 ./isuplab_tst_firstpaint
// writes the renderings into the source's tests/data/firstpaint/.
#include "labfonts.h"
#include "mainwindow.h"
#include "references.h"
#include "testutil.h"

#include <QApplication>
#include <QDir>
#include <QTest>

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
    void initTestCase() {
        // As the program sets itself up.
        lab::registerLabFonts();
        QApplication::setFont(lab::defaultFont());
    }

    // Each page as it looks when the student first comes to it: the title
    // page at start-up, the others reached from it.
    void pagesLookAsBefore_data() {
        QTest::addColumn<QString>("page");
        for (const char* p : {"TabSheet1", "TabSheet3", "TabSheet7", "TabSheet8"})
            QTest::newRow(p) << QString::fromLatin1(p);
    }
    void pagesLookAsBefore() {
        QFETCH(QString, page);
        // The program decodes the title picture ahead on a thread; the first
        // window here takes that road, the others decode it in place.
        TForm1::prefetchTitlePicture();
        TForm1 form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        auto* sheet = form.PageControl1->findChild<QWidget*>(page);
        QVERIFY(sheet);
        form.PageControl1->setCurrentWidget(sheet);
        compareWithReference(form.grab().toImage(), page);
    }
};

QTEST_MAIN(FirstPaintTests)
#include "tst_firstpaint.moc"
