// Small screens: every window of the lab work fits the screen's usable area,
// the program lowering its own scale where it must (never under one), and
// every label, check box and button is drawn whole. Each screen runs in a
// child process of this test, because Qt takes its screens and its scale
// factor once per process; the offscreen platform plays the screen.
#include "errors.h"
#include "labapplication.h"
#include "mainwindow.h"
#include "part1window.h"
#include "part2window.h"
#include "screenfit.h"
#include "labpanel.h"
#include "testframe.h"
#include "teor1window.h"
#include "teor2window.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QCheckBox>
#include <QPushButton>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QProcess>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

// Every label, check box and push button of `w` drawn in the window as it is
// drawn alone: the pixels of its own picture that are not its background
// stand at its place in the window's picture too, so no part of its text
// is cut off. Where another widget lies over it by design (the verdict
// "Неверно !" under "Правильно !") it is not looked at.
// Prints one "cut ..." line per widget that is not whole.
void checkDrawnWhole(QWidget* w, QTextStream& out) {
    const QImage window = w->grab().toImage();
    const qreal ratio = window.devicePixelRatio();
    for (QWidget* c : w->findChildren<QWidget*>()) {
        if (!c->isVisibleTo(w) || c->size().isEmpty()) continue;
        // Texts: labels and the captions of check boxes and push buttons,
        // not inside a scrolled page (its viewport cuts them by design).
        const auto* label = qobject_cast<QLabel*>(c);
        const bool text = (label && !label->text().isEmpty() && label->pixmap().isNull()) ||
                          qobject_cast<QCheckBox*>(c) || qobject_cast<QPushButton*>(c);
        if (!text) continue;
        bool scrolled = false;
        for (QWidget* p = c->parentWidget(); p && p != w; p = p->parentWidget())
            scrolled |= qobject_cast<QAbstractScrollArea*>(p) != nullptr;
        if (scrolled) continue;
        const QRect inWindow(c->mapTo(w, QPoint(0, 0)), c->size());
        if (!w->rect().contains(inWindow)) continue;
        const QImage alone = c->grab().toImage();
        const QColor ink = c->palette().color(c->foregroundRole());
        const auto near = [](QColor a, QColor b) {
            return qAbs(a.red() - b.red()) + qAbs(a.green() - b.green()) + qAbs(a.blue() - b.blue()) < 90;
        };
        const QPoint at = (QPointF(inWindow.topLeft()) * ratio).toPoint();
        int drawn = 0, shown = 0;
        for (int y = 0; y < alone.height(); ++y)
            for (int x = 0; x < alone.width(); ++x) {
                // Solid ink only: an edge pixel blends with what lies below.
                const QColor a = alone.pixelColor(x, y);
                if (a.alpha() < 255 || !near(a, ink)) continue;
                // Only where nothing else lies over it by design.
                QWidget* top = w->childAt(inWindow.topLeft() + (QPointF(x, y) / ratio).toPoint());
                if (top != c && !c->isAncestorOf(top)) continue;
                ++drawn;
                // At a fractional scale the widget's place falls between
                // device pixels: its ink may stand one pixel aside.
                bool found = false;
                for (int dy = -1; dy <= 1 && !found; ++dy)
                    for (int dx = -1; dx <= 1 && !found; ++dx) {
                        const QPoint p = at + QPoint(x + dx, y + dy);
                        found = window.rect().contains(p) && near(window.pixelColor(p), ink);
                    }
                shown += found;
            }
        if (drawn > 0 && shown < drawn * 9 / 10)
            out << "cut " << w->objectName() << ' ' << c->objectName() << ' ' << shown << " of " << drawn << "\n";
    }
}

// The child: fit, then open every window and report what lies off the
// usable area (widened by `past`, what may lie beyond it) or is not drawn
// whole. Prints "scale <f>" and one "off ..." or "cut ..." line per fault.
int runChild(int argc, char** argv, QSize past) {
    LabApplication app(argc, argv);
    lab::setErrorSink([](const QString&) {});
    lab::fitWindowsToScreen(QSize(802, 600));
    QScreen* screen = QGuiApplication::primaryScreen();
    const QRect avail = screen->availableGeometry().adjusted(0, 0, past.width(), past.height());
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
    // The windows with their texts: the main window's pages and the tests'
    // questions and counter panel (shown, as after an answer, with counts
    // of two figures).
    const auto checkTexts = [&](QWidget* w) {
        w->show();
        QCoreApplication::processEvents();
        checkDrawnWhole(w, out);
        w->hide();
    };
    TForm1 form;
    check(&form);
    checkTexts(&form);
    check(std::make_unique<Tteor1>().get());
    check(std::make_unique<Tteor2>().get());
    for (auto make : {+[]() -> std::unique_ptr<TestFrame> { return std::make_unique<Tpart1>(); },
                      +[]() -> std::unique_ptr<TestFrame> { return std::make_unique<Tpart2>(); }}) {
        const std::unique_ptr<TestFrame> t = make();
        check(t.get());
        t->Panel0->show();
        t->Label5->setText(QStringLiteral("30"));
        t->rightValue->setText(QStringLiteral("30"));
        t->rightValue->adjustSize();
        checkTexts(t.get());
    }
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
    // Never below one: Qt draws widgets clipped at scales under one.
    QTest::newRow("1024x576 at 1: not below one") << QSize(1024, 576) << 1.0 << QSize(802, 600) << 1.0;
    QTest::newRow("800x600: two pixels short") << QSize(800, 600) << 1.0 << QSize(802, 600) << 1.0;
    QTest::newRow("800x600 at 200 %: down to one") << QSize(400, 300) << 2.0 << QSize(802, 600) << 1.0;
    QTest::newRow("absurd screen") << QSize(10, 10) << 1.0 << QSize(802, 600) << 1.0;
    QTest::newRow("screen's own scale under one: kept") << QSize(400, 300) << 0.8 << QSize(802, 600) << 0.8;
}

void TestScreenFit::fittedScale() {
    QFETCH(QSize, available);
    QFETCH(qreal, scale);
    QFETCH(QSize, window);
    QFETCH(qreal, fitted);
    const qreal got = lab::fittedScale(available, scale, window);
    QVERIFY2(qAbs(got - fitted) < 1e-9, qPrintable(QString::number(got)));
    if (got < scale && got > 1) {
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
    // What of the window may lie past the screen's right and bottom edge,
    // where the screen is smaller than the window even at 100 %.
    QTest::addColumn<QSize>("past");
    const QSize none(0, 0);
    QTest::newRow("1280x1024 at 100 %") << QSize(1280, 1024) << 96 << QByteArray() << 1.0 << none;
    QTest::newRow("1280x1024 at 200 %") << QSize(1280, 1024) << 192 << QByteArray() << 1.59 << none;
    QTest::newRow("1280x1024, QT_SCALE_FACTOR=2") << QSize(1280, 1024) << 96 << QByteArray("2") << 1.59 << none;
    QTest::newRow("1366x768 laptop at 150 %") << QSize(1366, 768) << 144 << QByteArray() << 1.28 << none;
    QTest::newRow("1920x1080 laptop at 200 %") << QSize(1920, 1080) << 192 << QByteArray() << 1.8 << none;
    QTest::newRow("1920x1080 at 175 %") << QSize(1920, 1080) << 168 << QByteArray() << 1.75 << none;
    QTest::newRow("2560x1600 at 200 %: fits") << QSize(2560, 1600) << 192 << QByteArray() << 2.0 << none;
    // Scales just under one would fit these; Qt cannot draw widgets there,
    // so the program stays at one and the window's edge runs past the screen.
    QTest::newRow("800x600 at 100 %") << QSize(800, 600) << 96 << QByteArray() << 1.0 << QSize(2, 0);
    QTest::newRow("794x594 at 100 %") << QSize(794, 594) << 96 << QByteArray() << 1.0 << QSize(8, 6);
    QTest::newRow("1600x1200 at 200 %") << QSize(1600, 1200) << 192 << QByteArray() << 1.99 << none;
    QTest::newRow("1024x576 netbook at 100 %") << QSize(1024, 576) << 96 << QByteArray() << 1.0 << QSize(0, 24);
}

void TestScreenFit::windowsFitTheScreen() {
    QFETCH(QSize, screen);
    QFETCH(int, dpi);
    QFETCH(QByteArray, userFactor);
    QFETCH(qreal, scale);
    QFETCH(QSize, past);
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
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--screen-child"), QString::number(past.width()), QString::number(past.height())});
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
        if (qstrcmp(argv[i], "--screen-child") == 0 && i + 2 < argc)
            return runChild(argc, argv, QSize(atoi(argv[i + 1]), atoi(argv[i + 2])));
    QApplication app(argc, argv);
    TestScreenFit t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_screenfit.moc"
