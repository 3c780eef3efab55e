// Small screens: every window of the lab work fits the screen's usable area,
// the program lowering its own scale where it must. Each screen runs in a
// child process of this test, because Qt takes its screens and its scale
// factor once per process; the offscreen platform plays the screen.
#include "errors.h"
#include "labapplication.h"
#include "mainwindow.h"
#include "part1window.h"
#include "part2window.h"
#include "screenfit.h"
#include "teor1window.h"
#include "teor2window.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QLineEdit>
#include <QPainter>
#include <QProcess>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

// The child: fit, then open every window and report what lies off the
// usable area. Prints "scale <f>" and one "off ..." line per fault.
int runChild(int argc, char** argv) {
    LabApplication app(argc, argv);
    lab::setErrorSink([](const QString&) {});
    lab::fitWindowsToScreen(QSize(802, 600));
    QScreen* screen = QGuiApplication::primaryScreen();
    const QRect avail = screen->availableGeometry();
    QTextStream out(stdout);
    out << "scale " << screen->devicePixelRatio() << "\n";

    auto check = [&](QWidget* w) {
        w->show();
        QCoreApplication::processEvents();
        const QRect frame = w->frameGeometry();
        if (!avail.contains(frame))
            out << "off " << w->objectName() << " frame " << frame.x() << ',' << frame.y() << ' '
                << frame.width() << 'x' << frame.height() << "\n";
        // The controls a student must reach: buttons and edit boxes shown on
        // the window itself (not the insides of a scrolled page).
        for (QWidget* c : w->findChildren<QWidget*>()) {
            if (!c->isVisibleTo(w)) continue;
            if (!qobject_cast<QAbstractButton*>(c) && !qobject_cast<QLineEdit*>(c)) continue;
            bool scrolled = false;
            for (QWidget* p = c->parentWidget(); p && p != w; p = p->parentWidget())
                if (qobject_cast<QAbstractScrollArea*>(p)) scrolled = true;
            if (scrolled) continue;
            const QRect r(c->mapToGlobal(QPoint(0, 0)), c->size());
            if (!avail.contains(r))
                out << "off " << w->objectName() << ' ' << c->objectName() << "\n";
        }
        w->hide();
    };
    TForm1 form;
    check(&form);
    check(std::make_unique<Tteor1>().get());
    check(std::make_unique<Tpart1>().get());
    check(std::make_unique<Tteor2>().get());
    check(std::make_unique<Tpart2>().get());
    out.flush();
    return 0;
}

} // namespace

class TestScreenFit : public QObject {
    Q_OBJECT
private slots:
    void fittedScale_data();
    void fittedScale();
    void picturesAreScaledToTheDevice_data();
    void picturesAreScaledToTheDevice();
    void windowsFitTheScreen_data();
    void windowsFitTheScreen();
};

void TestScreenFit::fittedScale_data() {
    QTest::addColumn<QSize>("available");
    QTest::addColumn<qreal>("scale");
    QTest::addColumn<QSize>("window");
    QTest::addColumn<qreal>("fitted");
    QTest::newRow("fits: unchanged") << QSize(1280, 1024) << 1.0 << QSize(802, 600) << 1.0;
    QTest::newRow("fits exactly") << QSize(802, 600) << 1.5 << QSize(802, 600) << 1.5;
    QTest::newRow("1280x1024 at 2: width limits") << QSize(640, 512) << 2.0 << QSize(802, 600) << 1.59;
    QTest::newRow("1366x768 at 1.5: height limits") << QSize(911, 512) << 1.5 << QSize(802, 600) << 1.28;
    QTest::newRow("1024x576 at 1: below one") << QSize(1024, 576) << 1.0 << QSize(802, 600) << 0.96;
    QTest::newRow("one pixel short") << QSize(801, 600) << 1.0 << QSize(802, 600) << 0.99;
    QTest::newRow("absurd screen: never zero") << QSize(10, 10) << 1.0 << QSize(802, 600) << 0.1;
}

void TestScreenFit::fittedScale() {
    QFETCH(QSize, available);
    QFETCH(qreal, scale);
    QFETCH(QSize, window);
    QFETCH(qreal, fitted);
    const qreal got = lab::fittedScale(available, scale, window);
    QVERIFY2(qAbs(got - fitted) < 1e-9, qPrintable(QString::number(got)));
    if (got < scale && got > 0.1) {
        // At the new scale the window fits the same device pixels.
        QVERIFY(window.width() * got <= available.width() * scale);
        QVERIFY(window.height() * got <= available.height() * scale);
    }
}

void TestScreenFit::picturesAreScaledToTheDevice_data() {
    QTest::addColumn<qreal>("ratio");
    QTest::newRow("100 %") << 1.0;
    QTest::newRow("150 %") << 1.5;
    QTest::newRow("fitted 159 %") << 1.59;
    QTest::newRow("200 %") << 2.0;
}

// A picture whose source has more pixels than its place (a photograph, a
// drawing made at twice the size) goes onto a finer screen scaled once,
// from the source straight to the screen's pixels: its fine detail (here
// one-pixel stripes of the source) survives at 200 %, where a picture first
// scaled to the window's pixels would have lost it. At 100 % nothing changes.
void TestScreenFit::picturesAreScaledToTheDevice() {
    QFETCH(qreal, ratio);
    QImage source(200, 100, QImage::Format_RGB32);
    for (int x = 0; x < source.width(); ++x)
        for (int y = 0; y < source.height(); ++y) source.setPixel(x, y, x % 2 ? qRgb(0, 0, 0) : qRgb(255, 255, 255));
    const QSize place(100, 50);
    QImage screen((QSizeF(place) * ratio).toSize(), QImage::Format_RGB32);
    screen.setDevicePixelRatio(ratio);
    screen.fill(Qt::red);
    QPainter p(&screen);
    lab::DevicePicture picture;
    const QImage& shown = picture.forDevice(p, place, source);
    QCOMPARE(shown.size(), (QSizeF(place) * ratio).toSize());
    // (At 200 % the source has the screen's pixels already and is taken as it is.)
    if (shown.cacheKey() != source.cacheKey()) QCOMPARE(shown.devicePixelRatio(), ratio);
    // Kept: the same picture again is not scaled again.
    QCOMPARE(picture.forDevice(p, place, source).cacheKey(), shown.cacheKey());
    picture.draw(p, QRect(QPoint(0, 0), place), source);
    p.end();
    // At 200 % the source's stripes are the screen's pixels, one for one.
    if (ratio == 2.0) {
        for (int x = 0; x < 8; ++x) QCOMPARE(qGray(screen.pixel(x, 10)) < 128, x % 2 == 1);
    }
    // The drawing covers the whole place: no column left out at its right.
    // (A half pixel at the edge of a fractional scale is shared with what is beside.)
    const int right = int(place.width() * ratio) - 1, bottom = int(place.height() * ratio) - 1;
    for (int y : {0, bottom})
        for (int x : {0, right}) QVERIFY(screen.pixel(x, y) != qRgb(255, 0, 0));
    // A picture that has its place's size on a plain screen is drawn as it is.
    QImage exact(place, QImage::Format_RGB32);
    exact.fill(Qt::red);
    QImage plain(place, QImage::Format_RGB32);
    QPainter q(&plain);
    QCOMPARE(lab::DevicePicture().forDevice(q, place, exact).cacheKey(), exact.cacheKey());
}

void TestScreenFit::windowsFitTheScreen_data() {
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<int>("dpi");          // the desktop's font DPI: 96 per unit of scale
    QTest::addColumn<QByteArray>("userFactor"); // QT_SCALE_FACTOR, when the user set it
    QTest::addColumn<qreal>("scale");
    QTest::newRow("1280x1024 at 100 %") << QSize(1280, 1024) << 96 << QByteArray() << 1.0;
    QTest::newRow("1280x1024 at 200 %") << QSize(1280, 1024) << 192 << QByteArray() << 1.59;
    QTest::newRow("1280x1024, QT_SCALE_FACTOR=2") << QSize(1280, 1024) << 96 << QByteArray("2") << 1.59;
    QTest::newRow("1366x768 laptop at 150 %") << QSize(1366, 768) << 144 << QByteArray() << 1.28;
    QTest::newRow("1920x1080 laptop at 200 %") << QSize(1920, 1080) << 192 << QByteArray() << 1.8;
    QTest::newRow("1920x1080 at 175 %") << QSize(1920, 1080) << 168 << QByteArray() << 1.75;
    QTest::newRow("2560x1600 at 200 %: fits") << QSize(2560, 1600) << 192 << QByteArray() << 2.0;
    QTest::newRow("1024x576 netbook at 100 %") << QSize(1024, 576) << 96 << QByteArray() << 0.96;
}

void TestScreenFit::windowsFitTheScreen() {
    QFETCH(QSize, screen);
    QFETCH(int, dpi);
    QFETCH(QByteArray, userFactor);
    QFETCH(qreal, scale);
    QTemporaryDir dir;
    const QString config = dir.filePath(QStringLiteral("screen.json"));
    QFile f(config);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(QStringLiteral(R"({"screens": [{"name": "s", "x": 0, "y": 0, "width": %1, "height": %2,)"
                           R"( "logicalDpi": %3, "logicalBaseDpi": 96, "dpr": 1}]})")
                .arg(screen.width()).arg(screen.height()).arg(dpi).toUtf8());
    f.close();

    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen:configfile=") + config);
    if (userFactor.isEmpty()) env.remove(QStringLiteral("QT_SCALE_FACTOR"));
    else env.insert(QStringLiteral("QT_SCALE_FACTOR"), QString::fromLatin1(userFactor));
    env.remove(QStringLiteral("QT_SCREEN_SCALE_FACTORS"));
    child.setProcessEnvironment(env);
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--screen-child")});
    QVERIFY(child.waitForFinished(120000));
    const QString err = QString::fromLocal8Bit(child.readAllStandardError());
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    QVERIFY2(child.exitCode() == 0, qPrintable(err));
    const QStringList lines = QString::fromLocal8Bit(child.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    QVERIFY2(!lines.isEmpty() && lines.first().startsWith(QLatin1String("scale ")), qPrintable(err));
    const qreal got = lines.first().mid(6).toDouble();
    QVERIFY2(qAbs(got - scale) < 1e-6, qPrintable(lines.first()));
    const QStringList off = lines.mid(1);
    QVERIFY2(off.isEmpty(), qPrintable(off.join(QLatin1String("; "))));
}

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i)
        if (qstrcmp(argv[i], "--screen-child") == 0) return runChild(argc, argv);
    QApplication app(argc, argv);
    TestScreenFit t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_screenfit.moc"
