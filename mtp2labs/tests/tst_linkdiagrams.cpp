// The two charts of the pane of work 2: the functional diagram of level 2
// with the paths of MSU, LSSU and FISU through it, and the link alignment
// diagram; the trail routine both of them draw with.
#include "canvas/alignment.h"
#include "canvas/animationplayer.h"
#include "canvas/chartsurface.h"
#include "canvas/signalpaths.h"
#include "panes/panes.h"
#include "panes/panekit.h"

#include <QPushButton>
#include <QtTest>

#include <algorithm>
#include <cmath>

using Script = void (*)(Timeline&);
Q_DECLARE_METATYPE(Script)

namespace {
const QColor kChart2Empty(0xEBEBEB);
const QColor kChart1Empty(0xEEEEEE);
const QColor kYellow(0xFFFF00);
const QColor kRed(0xFF0000);
const QColor kBlack(0, 0, 0);
const QColor kMaroon(0x800000);
const QColor kBlue(0x0000FF);
const QColor kField(0xE6F9F2);

// Durations worked out from the scripts' tables, in units of 5 ms: a column
// step waits 3 units, a trail step its own units, a message 170 steps of 1.
constexpr int column(int steps) { return steps * 3; }
constexpr int trail(int a, int b, int units) { return (b - a) * units; }
constexpr int kMessage = trail(220, 390, 1);
// Reception control takes the header: two short trails, the long one to
// transmission control, three waits.
constexpr int kTakeHeader = 2 * trail(414, 430, 4) + trail(159, 332, 2) + 3 * 35;
// The delimitation block strips flags and check bits on the receiving side.
constexpr int kStrip = 2 * trail(359, 430, 2) + 2 * 35;
// It adds them on the sending side.
constexpr int kCloseUnit = 3 * (trail(50, 133, 1) + 5);

struct Host {
    QWidget menu;
    TheoryPane* pane;
    ChartSurface* chart2;
    ChartSurface* chart1;
    qint64 clockMs = 0;

    Host() : pane(static_cast<TheoryPane*>(createScrollBoxFasir(&menu))) {
        chart2 = pane->page()->findChild<ChartSurface*>("Chart2");
        chart1 = pane->page()->findChild<ChartSurface*>("Chart1");
        for (ChartSurface* c : {chart2, chart1}) c->player()->setClock([this] { return clockMs; });
        menu.resize(540, 360);
        pane->show();
        menu.show();
    }
    QPushButton* button(const char* name) const { return pane->page()->findChild<QPushButton*>(name); }
    void runTo(qint64 ms) {
        clockMs = ms;
        chart2->player()->tick();
        chart1->player()->tick();
    }
};

// A fresh surface of a chart's size with the script played to ms.
QImage played(const Timeline& t, bool chart2, int ms) {
    ChartSurface c;
    c.resize(481, chart2 ? 265 : 266);
    c.setEmptyColor(chart2 ? kChart2Empty : kChart1Empty);
    t.playTo(c, ms);
    return c.image();
}
QImage finished(Script s, bool chart2 = true) {
    const Timeline t = Timeline::record(s);
    return played(t, chart2, t.durationMs());
}

bool anyOf(const QImage& img, QRect r, const QColor& c) {
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (img.valid(x, y) && img.pixelColor(x, y) == c) return true;
    return false;
}

QSet<QRgb> colours(const QImage& img, QRect r) {
    QSet<QRgb> found;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) found.insert(img.pixel(x, y));
    return found;
}

QColor darker(QColor c, int by) {
    return QColor(qMax(0, c.red() - by), qMax(0, c.green() - by), qMax(0, c.blue() - by));
}

// Nothing is left in a region but the clean diagram, or the bare chart
// where a passing column has wiped a level boundary.
void verifySameIn(const QImage& img, const QImage& ref, QRect r) {
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            QVERIFY2(img.pixel(x, y) == ref.pixel(x, y) || img.pixel(x, y) == kChart2Empty.rgb(),
                     qPrintable(QString("left over at %1,%2").arg(x).arg(y)));
}

// Every pixel of a tracer's path, one column wide, is red.
struct Segment { int x, from, to; };
void verifyTracer(const QImage& img, Segment s) {
    for (int y = s.from; y <= s.to; ++y)
        QVERIFY2(img.pixelColor(s.x, y) == kRed, qPrintable(QString("tracer at %1,%2").arg(s.x).arg(y)));
}

// The strongest ink of a text's region, named by the nearest of the
// diagram's text colours.
QColor inkColour(const QImage& img, QRect r, const QColor& background) {
    auto dist = [](QColor a, QColor b) {
        return qAbs(a.red() - b.red()) + qAbs(a.green() - b.green()) + qAbs(a.blue() - b.blue());
    };
    QColor ink = background;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (dist(img.pixelColor(x, y), background) > dist(ink, background)) ink = img.pixelColor(x, y);
    QColor best;
    for (QColor c : {kRed, kBlue, kBlack})
        if (!best.isValid() || dist(ink, c) < dist(ink, best)) best = c;
    return best;
}

double luminance(const QColor& c) {
    auto linear = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
}
double contrast(const QColor& a, const QColor& b) {
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// A mark in a named colour on the alignment chart: the colour itself where
// it stands out at least 3 : 1, else a darker shade of the same hue that does.
void verifyMarkColour(const QColor& drawn, const QColor& named) {
    if (contrast(named, kChart1Empty) >= 3.0) {
        QCOMPARE(drawn, named);
        return;
    }
    QCOMPARE(drawn.hsvHue(), named.hsvHue());
    QCOMPARE(drawn.hsvSaturation(), named.hsvSaturation());
    QVERIFY(drawn.value() < named.value());
    QVERIFY2(contrast(drawn, kChart1Empty) >= 3.0, qPrintable(drawn.name()));
}

// The text drawn at (x, y), and the font colour it was drawn in.
struct Written { QString text; QColor colour; };
Written writtenAt(const Timeline& t, int x, int y) {
    QColor font = kBlack;
    Written w;
    for (const CanvasOp& op : t.ops()) {
        if (op.kind == CanvasOp::FontColor) font = op.color();
        if (op.kind == CanvasOp::DrawText && op.arg[0] == x && op.arg[1] == y) w = {op.text, font};
    }
    return w;
}
} // namespace
Q_DECLARE_METATYPE(Segment)

class TestLinkDiagrams : public QObject {
    Q_OBJECT
private slots:
    void nominalDurations_data();
    void nominalDurations();
    void trailsOfTheAlignmentDiagram_data();
    void trailsOfTheAlignmentDiagram();
    void trailColours_data();
    void trailColours();
    void unknownTrailModesDrawNothing_data();
    void unknownTrailModesDrawNothing();
    void fieldTrailIsWipedWhenItArrives();
    void cleanDiagramAfterAChartClick();
    void pathsEndAsTabled_data();
    void pathsEndAsTabled();
    void pathsKeepTheDiagramAndLeaveTheSendSide_data();
    void pathsKeepTheDiagramAndLeaveTheSendSide();
    void columnsBuildAndKeepTheirOrder_data();
    void columnsBuildAndKeepTheirOrder();
    void boxesOutsideTheChartAreClipped();
    void chartClickAfterAPathRemovesTheTracers();
    void alignmentDiagramAsTabled_data();
    void alignmentDiagramAsTabled();
    void alignmentTexts_data();
    void alignmentTexts();
    void chart1ClickDrawsTheEmptyFrame();
    void runsCutShortLeaveACleanChart_data();
    void runsCutShortLeaveACleanChart();
    void finishedPictureStaysWhenShownAgain();
    void theLastChoiceWaitsHeldDown();
    void closingOrLeavingMidRunIsClean();
};

void TestLinkDiagrams::nominalDurations_data() {
    QTest::addColumn<Script>("script");
    QTest::addColumn<int>("units");
    QTest::addColumn<int>("ms");
    QTest::newRow("MSU") << Script(MsuPath)
        << column(110) + trail(50, 73, 2) + 4 * trail(50, 73, 3) + 5 * 5  // down from level 3, header
               + column(70) + kCloseUnit + column(174)                      // out through level 1
               + column(70) + kStrip + column(110) + kTakeHeader            // up the receiving side
               + column(110)                                                // on up to level 3
        << 17380;
    QTest::newRow("LSSU") << Script(LssuPath)
        << trail(55, 175, 2) + 50 + column(50) + 5 * trail(50, 73, 4) + 6  // status field, header
               + column(75) + kCloseUnit + 200 + column(149)                // out through level 1
               + column(70) + kStrip + column(110) + kTakeHeader            // up the receiving side
               + column(25) + trail(314, 430, 3)                            // to initial alignment
        << 19690;
    QTest::newRow("FISU") << Script(FisuPath)
        << 5 * trail(50, 73, 4) + 50 + column(90) + kCloseUnit + 200 + column(135)
               + column(90) + kStrip + column(90) + kTakeHeader
        << 15610;
    // Eighteen messages, seven phases closed by a wait of 100 units: about 19 s.
    QTest::newRow("alignment") << Script(AlignmentDiagram) << 18 * kMessage + 7 * 100 << 18800;
}

void TestLinkDiagrams::nominalDurations() {
    QFETCH(Script, script);
    QFETCH(int, units);
    QFETCH(int, ms);
    QCOMPARE(units * Timeline::kPauseUnitMs, ms);
    QCOMPARE(Timeline::record(script).durationMs(), ms);
}

void TestLinkDiagrams::trailsOfTheAlignmentDiagram_data() {
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("a");
    QTest::addColumn<int>("b");
    QTest::newRow("mode 1, left to right") << 1 << 50 << 12;
    QTest::newRow("mode 2, right to left") << 2 << 12 << 50;
}

// On a small surface: the maroon start mark at B, the dots from B towards
// A in the trail's colour, and at A an arrowhead pointing on.
void TestLinkDiagrams::trailsOfTheAlignmentDiagram() {
    QFETCH(int, mode);
    QFETCH(int, a);
    QFETCH(int, b);
    const int y = 15, dir = mode == 1 ? 1 : -1;
    const Timeline t = Timeline::record([&](Timeline& c) {
        c.setBrushColor(kChart1Empty);
        SignalTrail(c, a, b, y, mode, 2, 4);
    });
    QCOMPARE(t.durationMs(), qAbs(b - a) * 2 * 5);
    ChartSurface s;
    s.resize(62, 30);
    s.setEmptyColor(kChart1Empty);
    t.playTo(s, 10 * 2 * 5 - 1);  // ten steps of two units: ten dots so far
    const QImage part = s.image();
    QCOMPARE(part.pixelColor(b + dir * 9, y), kBlue);
    QCOMPARE(part.pixelColor(b + dir * 11, y), kChart1Empty);

    t.playAll(s);
    const QImage img = s.image();
    // The start mark: a maroon ring on the side away from A, hollow.
    QVERIFY(anyOf(img, QRect(qMin(b - dir * 3, b - dir * 2), y - 3, 2, 6), kMaroon));
    QVERIFY(!anyOf(img, QRect(qMin(b - dir * 3, b - dir * 2), y - 3, 2, 6), kBlue));
    for (int x = b; x != a; x += dir) QCOMPARE(img.pixelColor(x, y), kBlue);
    // The arrowhead's strokes reach back towards B, never past A.
    QCOMPARE(img.pixelColor(a, y), kBlue);
    QVERIFY(anyOf(img, QRect(a - dir * 4, y - 3, 1, 2), kBlue));
    QVERIFY(anyOf(img, QRect(a - dir * 4, y + 2, 1, 2), kBlue));
    QVERIFY(!anyOf(img, QRect(QPoint(a + dir, y - 4), QPoint(a + dir * 6, y + 4)).normalized(), kBlue));
    QCOMPARE(t.ops().back().kind, CanvasOp::PenColor);
    QCOMPARE(t.ops().back().color(), kBlack);
}

void TestLinkDiagrams::trailColours_data() {
    QTest::addColumn<int>("index");
    QTest::addColumn<QColor>("colour");
    QTest::newRow("0 black") << 0 << kBlack;
    QTest::newRow("1 red") << 1 << kRed;
    QTest::newRow("2 lime") << 2 << QColor(0x00FF00);
    QTest::newRow("3 yellow") << 3 << kYellow;
    QTest::newRow("4 blue") << 4 << kBlue;
    QTest::newRow("5 fuchsia") << 5 << QColor(0xFF00FF);
    QTest::newRow("6 aqua") << 6 << QColor(0x00FFFF);
    QTest::newRow("7 teal") << 7 << QColor(0x008080);
    QTest::newRow("8, past the table") << 8 << kBlack;
    QTest::newRow("10, as for MSU") << 10 << kBlack;
    QTest::newRow("-1") << -1 << kBlack;
    QTest::newRow("far out") << 123456 << kBlack;
}

// The table's colours, the light ones (lime, yellow, fuchsia, aqua) in a
// darker shade of their hue that reads on the chart's light grey.
void TestLinkDiagrams::trailColours() {
    QFETCH(int, index);
    QFETCH(QColor, colour);
    for (int mode : {1, 2}) {
        const Timeline t = Timeline::record([&](Timeline& c) { SignalTrail(c, mode == 1 ? 40 : 5, mode == 1 ? 5 : 40, 10, mode, 1, index); });
        ChartSurface s;
        s.resize(50, 20);
        s.setEmptyColor(kChart1Empty);
        t.playAll(s);
        verifyMarkColour(s.image().pixelColor(22, 10), colour);
        QCOMPARE(s.image().pixelColor(22, 9), s.image().pixelColor(22, 10));  // a dot is 2 x 2
    }
}

void TestLinkDiagrams::unknownTrailModesDrawNothing_data() {
    QTest::addColumn<int>("mode");
    QTest::newRow("3") << 3;
    QTest::newRow("-1") << -1;
    QTest::newRow("100") << 100;
}

void TestLinkDiagrams::unknownTrailModesDrawNothing() {
    QFETCH(int, mode);
    const Timeline t = Timeline::record([&](Timeline& c) { SignalTrail(c, 10, 300, 20, mode, 3, 1); });
    QVERIFY(t.ops().empty());
    QCOMPARE(t.durationMs(), 0);
    // Nor does a message of an unknown kind.
    QVERIFY(Timeline::record([](Timeline& c) { LinkMessage(c, 3, 40, "MSU", 1); }).ops().empty());
    QVERIFY(Timeline::record([](Timeline& c) { LinkMessage(c, 0, 40, "MSU", 1); }).ops().empty());
}

// Mode 0 runs right to left in its colour over an arrow of the diagram;
// once it has arrived the whole trail is wiped and the arrow shows unbroken
// again; the pen is black afterwards.
void TestLinkDiagrams::fieldTrailIsWipedWhenItArrives() {
    const Timeline t = Timeline::record([](Timeline& c) {
        c.RepaintNow();
        c.setPenColor(kBlack);
        c.DrawVertLine(30, 2, 18, 0);
        SignalTrail(c, 10, 40, 12, 0, 2, 0x0A0000);
    });
    QCOMPARE(t.durationMs(), 30 * 2 * 5);
    ChartSurface s;
    s.resize(50, 20);
    s.setEmptyColor(kChart2Empty);
    t.playTo(s, 20 * 2 * 5 - 1);
    QCOMPARE(s.image().pixelColor(40, 12), QColor(0x0A0000));
    QCOMPARE(s.image().pixelColor(30, 11), QColor(0x0A0000));
    QCOMPARE(s.image().pixelColor(21, 12), QColor(0x0A0000));
    QCOMPARE(s.image().pixelColor(19, 12), kChart2Empty);
    t.playAll(s);
    const QImage img = s.image();
    for (int y = 2; y < 18; ++y) QCOMPARE(img.pixelColor(30, y), kBlack);
    QCOMPARE(colours(img, QRect(0, 0, 30, 20)), QSet<QRgb>{kChart2Empty.rgb()});
    QCOMPARE(colours(img, QRect(31, 0, 19, 20)), QSet<QRgb>{kChart2Empty.rgb()});
    QCOMPARE(t.ops().back().color(), kBlack);
}

// The real pane: the chart is empty until it is clicked; the click draws
// the seven shaded yellow blocks, their texts, the level boundaries and
// the signal paths.
void TestLinkDiagrams::cleanDiagramAfterAChartClick() {
    Host host;
    QCOMPARE(colours(host.chart2->image(), host.chart2->image().rect()), QSet<QRgb>{kChart2Empty.rgb()});
    QTest::mouseClick(host.chart2, Qt::LeftButton);
    const QImage img = host.chart2->image();
    QCOMPARE(img, played(Timeline::record(Level2Diagram), true, 0));

    struct Block { int l, r, t, b; };
    for (Block b : {Block{175, 305, 40, 70}, {175, 305, 90, 120}, {175, 305, 150, 180}, {130, 350, 200, 225},
                    {70, 150, 110, 150}, {330, 405, 110, 150}, {320, 370, 60, 90}}) {
        const QString at = QString("block %1,%2").arg(b.l).arg(b.t);
        // Front face at depth 4, right and top faces reaching back to 8.
        QVERIFY2(img.pixelColor(b.r + 4 - 3, b.b - 4 - 3) == kYellow, qPrintable(at));
        QVERIFY2(img.pixelColor(b.r + 4 + 1, b.b - 4 - 6) == darker(kYellow, 128), qPrintable(at));
        QVERIFY2(img.pixelColor(b.r, b.t - 4 - 2) == darker(kYellow, 64), qPrintable(at));
        QVERIFY2(img.pixelColor(b.l + 4, b.b - 4 - 6) == kBlack, qPrintable(at));  // outline
    }
    // The level boundaries run unbroken from x 30 to 459.
    for (int x = 30; x < 460; ++x) {
        QCOMPARE(img.pixelColor(x, 20), kBlack);
        QCOMPARE(img.pixelColor(x, 240), kBlack);
    }
    QCOMPARE(img.pixelColor(29, 20), kChart2Empty);
    QCOMPARE(img.pixelColor(460, 240), kChart2Empty);
    // The level captions sit on yellow patches on the grey surface.
    QVERIFY(anyOf(img, QRect(210, 2, 4, 4), kYellow));
    QVERIFY(anyOf(img, QRect(210, 241, 4, 4), kYellow));
    QCOMPARE(img.pixelColor(208, 4), kChart2Empty);
    // Block abbreviations in red, the other texts in black.
    for (QPoint p : {QPoint(185, 37), QPoint(185, 87), QPoint(185, 148), QPoint(135, 131), QPoint(390, 131)})
        QCOMPARE(inkColour(img, QRect(p, QSize(12, 10)), kYellow), kRed);
    for (QPoint p : {QPoint(187, 51), QPoint(181, 101), QPoint(140, 197), QPoint(75, 107), QPoint(327, 57)})
        QCOMPARE(inkColour(img, QRect(p, QSize(12, 10)), kYellow), kBlack);
    // Arrowheads: up at (280, 10), down at (140, 250), left at (158, 113).
    QVERIFY(anyOf(img, QRect(277, 12, 2, 3), kBlack) && anyOf(img, QRect(282, 12, 2, 3), kBlack));
    QVERIFY(!anyOf(img, QRect(276, 4, 9, 5), kBlack));
    QVERIFY(anyOf(img, QRect(137, 246, 2, 3), kBlack) && anyOf(img, QRect(142, 246, 2, 3), kBlack));
    QVERIFY(!anyOf(img, QRect(135, 252, 11, 5), kBlack));
    QVERIFY(anyOf(img, QRect(160, 110, 3, 2), kBlack) && anyOf(img, QRect(160, 115, 3, 2), kBlack));
    // A vertical path: level 3 down to transmission control.
    for (int y = 21; y < 100; ++y) QCOMPARE(img.pixelColor(110, y), kBlack);
}

void TestLinkDiagrams::pathsEndAsTabled_data() {
    QTest::addColumn<Script>("script");
    QTest::addColumn<QList<Segment>>("tracers");
    QTest::addColumn<bool>("sifUpAtLevel3");
    QTest::newRow("MSU") << Script(MsuPath)
        << QList<Segment>{{110, 0, 99}, {140, 148, 194}, {140, 223, 249}, {340, 223, 249},
                          {340, 150, 195}, {390, 0, 101}}
        << true;
    QTest::newRow("LSSU") << Script(LssuPath)
        << QList<Segment>{{140, 148, 194}, {140, 223, 249}, {340, 223, 249}, {340, 150, 195}} << false;
    QTest::newRow("FISU") << Script(FisuPath)
        << QList<Segment>{{140, 148, 194}, {140, 223, 249}, {340, 223, 249}, {340, 150, 175}} << false;
}

// At the end of a path: the red tracer dots stand along the arrows the
// unit took and nowhere else; every box taken on the receiving side is
// gone without a trace, and so is the label passed to transmission
// control; only the MSU leaves SIO and SIF at the top, at level 3.
void TestLinkDiagrams::pathsEndAsTabled() {
    QFETCH(Script, script);
    QFETCH(QList<Segment>, tracers);
    QFETCH(bool, sifUpAtLevel3);
    const QImage img = finished(script);
    for (Segment s : tracers) verifyTracer(img, s);
    QCOMPARE(img.pixelColor(110, 60) == kRed, sifUpAtLevel3);
    QCOMPARE(img.pixelColor(390, 60) == kRed, sifUpAtLevel3);
    // Where the receive column was taken apart, where the label went to
    // transmission control and where the send column was built, only the
    // clean diagram is left.
    const QImage clean = finished(Level2Diagram);
    const int clearFrom = sifUpAtLevel3 ? 20 : 0;
    verifySameIn(img, clean, QRect(QPoint(426, clearFrom), QPoint(480, 264)));
    verifySameIn(img, clean, QRect(QPoint(160, 121), QPoint(330, 141)));
    verifySameIn(img, clean, QRect(QPoint(0, 0), QPoint(60, 245)));
    if (sifUpAtLevel3) {
        // SIO at top 5: front face with its name, shaded right face.
        QCOMPARE(img.pixelColor(462, 14), kField);
        QCOMPARE(img.pixelColor(467, 10), darker(kField, 128));
        QCOMPARE(inkColour(img, QRect(436, 4, 20, 11), kField), kBlack);
    }
}

void TestLinkDiagrams::pathsKeepTheDiagramAndLeaveTheSendSide_data() {
    QTest::addColumn<Script>("script");
    QTest::newRow("MSU") << Script(MsuPath);
    QTest::newRow("LSSU") << Script(LssuPath);
    QTest::newRow("FISU") << Script(FisuPath);
}

// Whatever passed over the diagram, trails and columns, gave back what lay
// under it: no pixel of the clean diagram is bare chart at the end (the
// arrows the trails cross, the level boundaries the columns cross). And
// the unit sent has left the chart through level 1, the opening flag too.
void TestLinkDiagrams::pathsKeepTheDiagramAndLeaveTheSendSide() {
    QFETCH(Script, script);
    const QImage clean = finished(Level2Diagram);
    const QImage img = finished(script);
    const QRgb bare = kChart2Empty.rgb();
    for (int y = 0; y < clean.height(); ++y)
        for (int x = 0; x < clean.width(); ++x)
            if (clean.pixel(x, y) != bare)
                QVERIFY2(img.pixel(x, y) != bare, qPrintable(QString("wiped at %1,%2").arg(x).arg(y)));
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < 62; ++x)
            QVERIFY2(img.pixel(x, y) == clean.pixel(x, y), qPrintable(QString("left at %1,%2").arg(x).arg(y)));
}

void TestLinkDiagrams::columnsBuildAndKeepTheirOrder_data() {
    QTest::addColumn<Script>("script");
    QTest::addColumn<QStringList>("sent");
    QTest::addColumn<QStringList>("received");
    QTest::newRow("MSU") << Script(MsuPath) << QStringList{"F", "BSN", "BIB", "FSN", "FIB", "LI", "SIO", "SIF", "CK", "F"}
                         << QStringList{"F", "CK", "SIF", "SIO", "LI", "FIB", "FSN", "BIB", "BSN", "F"};
    QTest::newRow("LSSU") << Script(LssuPath) << QStringList{"F", "BSN", "BIB", "FSN", "FIB", "LI", "SF", "CK", "F"}
                          << QStringList{"F", "CK", "SF", "LI", "FIB", "FSN", "BIB", "BSN", "F"};
    QTest::newRow("FISU") << Script(FisuPath) << QStringList{"F", "BSN", "BIB", "FSN", "FIB", "LI", "CK", "F"}
                          << QStringList{"F", "CK", "LI", "FIB", "FSN", "BIB", "BSN", "F"};
}

// The complete unit: the names written into the field boxes of the send
// column (x 15) in its last column step, and of the receive column (x 430)
// in its first one, read top to bottom from their places.
void TestLinkDiagrams::columnsBuildAndKeepTheirOrder() {
    QFETCH(Script, script);
    QFETCH(QStringList, sent);
    QFETCH(QStringList, received);
    const Timeline t = Timeline::record(script);
    auto columnAt = [&](int x, bool first) {
        // The boxes of one step are written between two pauses.
        QMap<int, QMap<int, QString>> steps;  // due time -> top -> name
        for (const CanvasOp& op : t.ops())
            if (op.kind == CanvasOp::DrawText && op.arg[0] == x + 6) steps[op.dueMs][op.arg[1] + 1] = op.text;
        QStringList best;
        for (auto it = steps.begin(); it != steps.end(); ++it) {
            const QStringList names = it.value().values();
            if (first ? names.size() > best.size() : names.size() >= best.size()) best = names;
        }
        return best;
    };
    QCOMPARE(columnAt(15, false), sent);
    QCOMPARE(columnAt(430, true), received);
}

// Columns enter and leave through the chart's edges: drawing there is
// clipped, and a box half out shows only its part inside.
void TestLinkDiagrams::boxesOutsideTheChartAreClipped() {
    const Timeline msu = Timeline::record(MsuPath);
    // The MSU's last column step leaves SIF at top -10, mostly above the chart.
    const QImage img = played(msu, true, msu.durationMs());
    QCOMPARE(img.size(), QSize(481, 265));
    QCOMPARE(img.pixelColor(462, 0), kField);  // the bottom rows of SIF's front face
    // Half-way through the descent into level 1 the column is cut at the
    // lower edge.
    const int intoLevel1Ends = 3476 - column(110) - kTakeHeader - column(110) - kStrip - column(70);
    const QImage mid = played(msu, true, (intoLevel1Ends - 100) * 5);
    QVERIFY(anyOf(mid, QRect(17, 255, 35, 10), kField));
}

void TestLinkDiagrams::chartClickAfterAPathRemovesTheTracers() {
    Host host;
    QTest::mouseClick(host.button("BBFISU"), Qt::LeftButton);
    host.runTo(Timeline::record(FisuPath).durationMs());
    QVERIFY(!host.chart2->player()->isPlaying());
    QCOMPARE(host.chart2->image().pixelColor(140, 170), kRed);
    QTest::mouseClick(host.chart2, Qt::LeftButton);
    QCOMPARE(host.chart2->image(), played(Timeline::record(Level2Diagram), true, 0));
    QCOMPARE(host.chart2->image().pixelColor(140, 170), kBlack);
}

void TestLinkDiagrams::alignmentDiagramAsTabled_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("y");
    QTest::addColumn<QColor>("colour");
    const QColor lime(0x00FF00), teal(0x008080);
    struct { int kind, y; QColor c; } rows[] = {
        {1, 40, kBlack}, {2, 50, kBlack}, {1, 65, kRed}, {2, 75, kRed}, {1, 85, kRed}, {2, 95, kRed},
        {1, 110, teal}, {2, 120, teal}, {1, 135, lime}, {2, 145, lime}, {1, 160, kBlue}, {2, 170, kBlue},
        {1, 180, kBlue}, {2, 190, kBlue}, {1, 205, kYellow}, {2, 215, kYellow}, {1, 230, kBlack}, {2, 240, kBlack}};
    for (auto r : rows) QTest::addRow("%s at %d", r.kind == 1 ? "A to B" : "B to A", r.y) << r.kind << r.y << r.c;
}

// The finished diagram: each message crosses from its time line to the
// other point's in its colour, from a maroon start mark to an arrowhead.
void TestLinkDiagrams::alignmentDiagramAsTabled() {
    QFETCH(int, kind);
    QFETCH(int, y);
    QFETCH(QColor, colour);
    static const QImage img = finished(AlignmentDiagram, false);
    const int from = kind == 1 ? 220 : 420, to = kind == 1 ? 390 : 250, dir = kind == 1 ? 1 : -1;
    const QColor mark = img.pixelColor(from + dir * 10, y);
    verifyMarkColour(mark, colour);
    for (int x = from; x != to; x += dir) QCOMPARE(img.pixelColor(x, y), mark);
    QCOMPARE(img.pixelColor(to, y), mark);                        // the arrowhead's tip
    QVERIFY(anyOf(img, QRect(to - dir * 4, y - 3, 1, 2), mark));
    // The start mark: its side away from the message, off the time lines.
    QVERIFY(anyOf(img, QRect(qMin(from - dir * 3, from - dir * 2), y - 3, 2, 6), kMaroon));
    // The label beside the sending time line, in black.
    const QRect label = kind == 1 ? QRect(190, y - 6, 20, 11) : QRect(426, y - 6, 20, 11);
    QCOMPARE(inkColour(img, label, kChart1Empty), kBlack);
}

void TestLinkDiagrams::alignmentTexts_data() {
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QColor>("colour");
    QTest::newRow("normal") << QPoint(50, 35) << "Нормальная работа" << kBlack;
    QTest::newRow("00") << QPoint(30, 65) << "00" << kRed;
    QTest::newRow("out of service") << QPoint(50, 65) << "Не работает" << kBlack;
    QTest::newRow("01") << QPoint(30, 100) << "01" << kRed;
    QTest::newRow("not aligned") << QPoint(50, 100) << "Не сфазирован" << kBlack;
    QTest::newRow("T2") << QPoint(160, 100) << "Т2" << kBlue;
    QTest::newRow("02") << QPoint(30, 125) << "02" << kRed;
    QTest::newRow("aligned, Latin C") << QPoint(50, 125) << QString("C") + "фазирован" << kBlack;
    QTest::newRow("T3") << QPoint(160, 125) << "Т3" << kBlue;
    QTest::newRow("03") << QPoint(30, 150) << "03" << kRed;
    QTest::newRow("proving") << QPoint(50, 150) << "Тестовый период" << kBlack;
    QTest::newRow("T4") << QPoint(60, 170) << "Т4=8.2 сек" << kBlue;
    QTest::newRow("ready") << QPoint(50, 195) << "Сфазирован/Готов" << kBlack;
    QTest::newRow("T1") << QPoint(160, 195) << "Т1" << kBlue;
    QTest::newRow("normal again") << QPoint(50, 220) << "Нормальная работа" << kBlack;
}

void TestLinkDiagrams::alignmentTexts() {
    QFETCH(QPoint, at);
    QFETCH(QString, text);
    QFETCH(QColor, colour);
    static const Timeline t = Timeline::record(AlignmentDiagram);
    static const QImage img = played(t, false, t.durationMs());
    const Written w = writtenAt(t, at.x(), at.y());
    QCOMPARE(w.text, text);
    QCOMPARE(w.colour, colour);
    QCOMPARE(inkColour(img, QRect(at, QSize(12, 11)), kChart1Empty), colour);
    // Timers begin with the Cyrillic Т, the aligned state with a Latin C.
    if (text.endsWith("фазирован") && !text.startsWith("Не")) QCOMPARE(text.at(0).unicode(), u'C');
    if (w.colour == kBlue) QCOMPARE(text.at(0).unicode(), char16_t(0x0422));
}

void TestLinkDiagrams::chart1ClickDrawsTheEmptyFrame() {
    Host host;
    QCOMPARE(colours(host.chart1->image(), host.chart1->image().rect()), QSet<QRgb>{kChart1Empty.rgb()});
    QTest::mouseClick(host.button("BBFas"), Qt::LeftButton);
    host.runTo(Timeline::record(AlignmentDiagram).durationMs());
    QTest::mouseClick(host.chart1, Qt::LeftButton);
    const QImage img = host.chart1->image();
    QCOMPARE(img, played(Timeline::record(AlignmentFrame), false, 0));
    // The boxes of A and B and the doubled time lines, nothing between them.
    QCOMPARE(img.pixelColor(265, 24), QColor(0xE6F9F2));
    QCOMPARE(img.pixelColor(435, 24), QColor(0xFAFEF2));
    for (int x : {220, 221, 250, 251, 390, 391, 420, 421}) {
        QCOMPARE(img.pixelColor(x, 30), kMaroon);
        QCOMPARE(img.pixelColor(x, 249), kMaroon);
        QCOMPARE(img.pixelColor(x, 250), kChart1Empty);
    }
    QCOMPARE(colours(img, QRect(QPoint(0, 35), QPoint(219, 265))), QSet<QRgb>{kChart1Empty.rgb()});
    QCOMPARE(colours(img, QRect(QPoint(252, 35), QPoint(389, 265))), QSet<QRgb>{kChart1Empty.rgb()});
    QCOMPARE(inkColour(img, QRect(210, 10, 14, 11), QColor(0xE6F9F2)), kBlack);
}

void TestLinkDiagrams::runsCutShortLeaveACleanChart_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<Script>("script");
    QTest::addColumn<bool>("chart2");
    QTest::addColumn<double>("at");
    QTest::addColumn<bool>("byChartClick");
    struct Run { const char* button; Script script; bool chart2; };
    for (Run r : {Run{"BBMSU", MsuPath, true}, Run{"BBLSSU", LssuPath, true}, Run{"BBFISU", FisuPath, true},
                  Run{"BBFas", AlignmentDiagram, false}})
        for (double at : {0.02, 0.29, 0.5, 0.77, 0.995})
            for (bool click : {false, true})
                QTest::addRow("%s at %.1f %%, %s", r.button, at * 100, click ? "chart clicked" : "window hidden")
                    << r.button << r.script << r.chart2 << at << click;
}

// A run is ended before its time: the test begins (the menu window hides)
// or the student clicks the chart. At once the chart shows its clean
// picture, not the frame where the run stood, and nothing more is drawn.
void TestLinkDiagrams::runsCutShortLeaveACleanChart() {
    QFETCH(QString, button);
    QFETCH(Script, script);
    QFETCH(bool, chart2);
    QFETCH(double, at);
    QFETCH(bool, byChartClick);
    Host host;
    ChartSurface* chart = chart2 ? host.chart2 : host.chart1;
    const QImage clean = played(Timeline::record(chart2 ? Level2Diagram : AlignmentFrame), chart2, 0);
    const int duration = Timeline::record(script).durationMs();
    QTest::mouseClick(host.button(qPrintable(button)), Qt::LeftButton);
    host.runTo(qint64(at * duration));
    QVERIFY(chart->player()->isPlaying());
    QVERIFY(chart->image() != clean);
    if (byChartClick) {
        QTest::mouseClick(chart, Qt::LeftButton);
    } else {
        host.menu.hide();
        host.menu.show();
    }
    QVERIFY(!chart->player()->isPlaying());
    QVERIFY(!host.button(qPrintable(button))->isChecked());
    QCOMPARE(chart->image(), clean);
    host.runTo(2 * duration);
    QCOMPARE(chart->image(), clean);
}

// A run that has ended keeps its picture when the window hides and shows.
void TestLinkDiagrams::finishedPictureStaysWhenShownAgain() {
    Host host;
    QTest::mouseClick(host.button("BBLSSU"), Qt::LeftButton);
    QTest::mouseClick(host.button("BBFas"), Qt::LeftButton);
    host.runTo(60000);
    host.menu.hide();
    host.menu.show();
    QCOMPARE(host.chart2->image(), finished(LssuPath));
    QCOMPARE(host.chart1->image(), finished(AlignmentDiagram, false));
}

// While MSU plays, the student presses LSSU three times and then FISU: the
// running MSU and the waiting FISU are held down, LSSU is up again, and
// FISU plays next from the clean diagram. A press on the running button
// itself asks for it once more.
void TestLinkDiagrams::theLastChoiceWaitsHeldDown() {
    Host host;
    QPushButton* msu = host.button("BBMSU");
    QPushButton* lssu = host.button("BBLSSU");
    QPushButton* fisu = host.button("BBFISU");
    AnimationPlayer* player = host.chart2->player();
    auto held = [&] { return QList<bool>{msu->isChecked(), lssu->isChecked(), fisu->isChecked()}; };
    const Timeline msuRun = Timeline::record(MsuPath), fisuRun = Timeline::record(FisuPath);

    QTest::mouseClick(msu, Qt::LeftButton);
    QCOMPARE(held(), (QList<bool>{true, false, false}));
    host.runTo(5000);
    for (int i = 0; i < 3; ++i) QTest::mouseClick(lssu, Qt::LeftButton);
    QCOMPARE(held(), (QList<bool>{true, true, false}));
    QCOMPARE(player->waitingButton(), lssu);
    QTest::mouseClick(fisu, Qt::LeftButton);
    QCOMPARE(held(), (QList<bool>{true, false, true}));
    QCOMPARE(player->waitingButton(), fisu);
    // The focus moving elsewhere lets no button up.
    lssu->setFocus();
    QCOMPARE(held(), (QList<bool>{true, false, true}));
    host.runTo(6000);
    QCOMPARE(host.chart2->image(), played(msuRun, true, 6000));  // MSU goes on undisturbed

    host.runTo(msuRun.durationMs());
    QCOMPARE(player->runningButton(), fisu);
    QCOMPARE(held(), (QList<bool>{false, false, true}));
    QCOMPARE(host.chart2->image(), played(fisuRun, true, 0));
    QTest::mouseClick(fisu, Qt::LeftButton);  // again, once it has ended
    QCOMPARE(held(), (QList<bool>{false, false, true}));
    host.runTo(msuRun.durationMs() + fisuRun.durationMs());
    QVERIFY(player->isPlaying());
    QCOMPARE(host.chart2->image(), played(fisuRun, true, 0));
    QCOMPARE(held(), (QList<bool>{false, false, true}));
    host.runTo(msuRun.durationMs() + 2 * fisuRun.durationMs());
    QVERIFY(!player->isPlaying());
    QCOMPARE(held(), (QList<bool>{false, false, false}));
    QCOMPARE(host.chart2->image(), finished(FisuPath));
}

void TestLinkDiagrams::closingOrLeavingMidRunIsClean() {
    // Closed, then destroyed while playing: nothing is left to fire.
    auto* host = new Host;
    QTest::mouseClick(host->button("BBFas"), Qt::LeftButton);
    host->runTo(2000);
    host->menu.close();
    QVERIFY(!host->chart1->player()->isPlaying());
    host->menu.show();
    QTest::mouseClick(host->button("BBFISU"), Qt::LeftButton);
    QVERIFY(host->chart2->player()->isPlaying());
    delete host;
    QTest::qWait(0);
}

QTEST_MAIN(TestLinkDiagrams)
#include "tst_linkdiagrams.moc"
