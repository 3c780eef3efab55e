// Small screens: every window of the cycle fits the screen's usable area,
// frame included, the program lowering its own scale where it must. Each
// screen runs in a child process of this test, because Qt takes its screens
// and scale once per process; the offscreen platform plays the screen.
#include "chartsurface.h"
#include "forms.h"
#include "hellowindow.h"
#include "menuwindow.h"
#include "resultwindow.h"
#include "aboutwindow.h"
#include "screenfit.h"
#include "splashwindow.h"
#include "startup.h"
#include "testutil.h"
#include "testwindow.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QLineEdit>
#include <QProcess>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>

namespace {

// The child: fit as the program does, open every window and report what
// lies off the usable area. Prints "scale <f>" and one "off ..." per fault.
int runChild(int argc, char** argv) {
    QApplication app(argc, argv);
    lab::fitWindowsToScreen(largestWindowSize());
    tu::setUpProgram();
    QScreen* screen = QGuiApplication::primaryScreen();
    const QRect avail = screen->availableGeometry();
    QTextStream out(stdout);
    out << "scale " << screen->devicePixelRatio() << "\n";

    auto check = [&](QWidget* w) {
        w->show();
        QCoreApplication::processEvents();
        // Until the window manager answers, a framed window's frame is its
        // client area: count the frame the fit allowed for, caption on top.
        QRect frame = w->frameGeometry();
        if (frame == w->geometry() && !(w->windowFlags() & Qt::FramelessWindowHint)) {
            const QSize extra = lab::withFrameAllowance(QSize(0, 0));
            const int side = extra.width() / 2;
            frame.adjust(-side, -(extra.height() - side), side, side);
        }
        if (!avail.contains(frame))
            out << "off " << w->objectName() << " frame " << frame.x() << ',' << frame.y() << ' '
                << frame.width() << 'x' << frame.height() << "\n";
        for (QWidget* c : w->findChildren<QWidget*>()) {
            if (!c->isVisibleTo(w)) continue;
            if (!qobject_cast<QAbstractButton*>(c) && !qobject_cast<QLineEdit*>(c)) continue;
            bool scrolled = false;
            for (QWidget* p = c->parentWidget(); p && p != w; p = p->parentWidget())
                if (qobject_cast<QAbstractScrollArea*>(p)) scrolled = true;
            if (scrolled) continue;
            const QRect r(c->mapToGlobal(QPoint(0, 0)), c->size());
            if (!avail.contains(r)) out << "off " << w->objectName() << ' ' << c->objectName() << "\n";
        }
        w->hide();
    };
    TFormZast splash;
    check(&splash);
    // A chart surface draws at the screen's pixels: its picture has them,
    // and a line one surface pixel wide is about one surface pixel wide there.
    {
        const qreal ratio = screen->devicePixelRatio();
        ChartSurface chart;
        chart.resize(100, 50);
        chart.setEmptyColor(Qt::white);
        chart.setPenColor(Qt::black);
        chart.DrawLine(10, 20, 90, 20);
        const QImage& img = chart.image();
        if (img.size() != (QSizeF(100, 50) * ratio).toSize() || qAbs(img.devicePixelRatio() - ratio) > 1e-3)
            out << "off chart picture " << img.width() << 'x' << img.height() << '@' << img.devicePixelRatio() << "\n";
        int dark = 0;
        const int x = int(50 * ratio);
        for (int y = 0; y < img.height(); ++y) dark += qGray(img.pixel(x, y)) < 128;
        if (dark < 1 || dark > int(std::ceil(ratio)) + 1) out << "off chart line " << dark << " pixels\n";
    }
    createForms();
    for (QWidget* w : std::initializer_list<QWidget*>{FormHello, FormMenu, FormOzenka, FormTest2, FormAbout})
        check(w);
    destroyForms();
    out.flush();
    return 0;
}

} // namespace

class TestScreenFit : public QObject {
    Q_OBJECT
private slots:
    void windowsFitTheScreen_data();
    void windowsFitTheScreen();
};

void TestScreenFit::windowsFitTheScreen_data() {
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<int>("dpi");               // the desktop's font DPI: 96 per unit of scale
    QTest::addColumn<QByteArray>("userFactor"); // QT_SCALE_FACTOR, when the user set it
    QTest::addColumn<qreal>("scale");
    // The largest window with its frame allowance is 552 x 398.
    QTest::newRow("1280x1024 at 200 %: fits") << QSize(1280, 1024) << 192 << QByteArray() << 2.0;
    QTest::newRow("1366x768 at 150 %: fits") << QSize(1366, 768) << 144 << QByteArray() << 1.5;
    QTest::newRow("1366x768 at 200 %") << QSize(1366, 768) << 192 << QByteArray() << 1.92;
    QTest::newRow("1280x800, QT_SCALE_FACTOR=2.5") << QSize(1280, 800) << 96 << QByteArray("2.5") << 2.01;
    QTest::newRow("800x480 panel at 100 %") << QSize(800, 480) << 96 << QByteArray() << 1.0;
    // The scale never goes under one (Qt draws widgets clipped there): a
    // screen smaller than the window at 100 % keeps it at one.
    QTest::newRow("640x400 at 100 %: fits at one") << QSize(640, 400) << 96 << QByteArray() << 1.0;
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
