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
#include "testutil.h"

#include <QApplication>
#include <QDir>
#include <QTest>

namespace {
const QString kDir = QStringLiteral(SOURCE_TESTS_DIR "/data/firstpaint/");

// Where two renderings differ, for the failure message.
QString difference(const QImage& got, const QImage& want) {
    if (got.size() != want.size())
        return QStringLiteral("size %1x%2, expected %3x%4")
            .arg(got.width()).arg(got.height()).arg(want.width()).arg(want.height());
    int n = 0;
    QRect box;
    for (int y = 0; y < got.height(); ++y)
        for (int x = 0; x < got.width(); ++x)
            if (got.pixel(x, y) != want.pixel(x, y)) {
                ++n;
                box |= QRect(x, y, 1, 1);
            }
    return n ? QStringLiteral("%1 pixels differ within (%2,%3) %4x%5")
                   .arg(n).arg(box.x()).arg(box.y()).arg(box.width()).arg(box.height())
             : QString();
}

// Compares a rendering with its reference, or renews the reference.
void compareWithReference(const QImage& got, const QString& name) {
    const QString file = kDir + name + QStringLiteral(".png");
    if (qEnvironmentVariableIsSet("LAB_WRITE_REFERENCES")) {
        QDir().mkpath(kDir);
        QVERIFY(got.save(file));
        return;
    }
    QImage want(file);
    QVERIFY2(!want.isNull(), qPrintable(file));
    want = want.convertToFormat(QImage::Format_RGB32);
    const QString diff = difference(got.convertToFormat(QImage::Format_RGB32), want);
    if (!diff.isEmpty()) got.save(QDir::temp().filePath(name + QStringLiteral("-got.png")));
    QVERIFY2(diff.isEmpty(), qPrintable(name + QStringLiteral(": ") + diff));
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
