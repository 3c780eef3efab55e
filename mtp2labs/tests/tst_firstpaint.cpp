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
#include "testutil.h"

#include <QApplication>
#include <QDir>
#include <QTest>
#include <functional>
#include <memory>

namespace {
const QString kDir = QStringLiteral(SOURCE_TESTS_DIR "/data/firstpaint/");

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
