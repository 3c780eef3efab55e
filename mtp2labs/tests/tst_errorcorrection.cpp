// The scene routines of the error-correction methods, the two animations of
// the panes of works 3 and 4, and the handlers that start them.
#include "canvas/animationplayer.h"
#include "canvas/chartsurface.h"
#include "canvas/errorcorrection.h"
#include "panes/panebase.h"
#include "panes/panepcp.h"

#include <QPushButton>
#include <QtTest>

using Animation = void (*)(Timeline&);
Q_DECLARE_METATYPE(Animation)

namespace {
const QColor kUnit(0x53F2FB);
const QColor kRed(0xFF0000);
const QColor kBlue(0, 0, 255);
const QColor kMaroon(0x800000);
const QColor kBlack(0, 0, 0);
const QColor kReceiveFill(0xFEAE7E);

constexpr int kUpperTop = 45, kLowerTop = 180;

// The pane of work 3 or 4 as the menu window holds it, driven by the names
// of its chart and button, with a clock the test moves.
struct Pane {
    QWidget menu;
    TheoryPane* pane;
    ChartSurface* chart;
    QPushButton* button;
    qint64 clockMs = 0;

    explicit Pane(bool pcr)
        : pane(pcr ? static_cast<TheoryPane*>(new PanePCP(&menu)) : new PaneBase(&menu)),
          chart(menu.findChild<ChartSurface*>(pcr ? "ChartPCP" : "ChartBase")),
          button(menu.findChild<QPushButton*>(pcr ? "BBPCP" : "BBBase")) {
        chart->player()->setClock([this] { return clockMs; });
    }
    void show() {
        menu.resize(530, 360);
        pane->show();
        menu.show();
    }
    void runTo(qint64 ms) {
        clockMs = ms;
        chart->player()->tick();
    }
    QImage image() const { return chart->image(); }
};

// A fresh surface like the pane's chart with the script played to ms.
QImage played(const Timeline& t, bool pcr, int ms) {
    ChartSurface c;
    c.resize(497, pcr ? 223 : 226);
    c.setEmptyColor(pcr ? QColor(0xEEEEEE) : QColor(0xE8E8E8));
    t.playTo(c, ms);
    return c.image();
}

// A unit whose box starts at `left` stands on the lane: the outline of its
// front face (33 px wide at depth 2) and its fill below the label.
void verifyUnit(const QImage& img, int left, int laneTop, const QColor& fill) {
    const int x0 = left + 2, y0 = laneTop - 2;
    const QString at = QString("unit at %1,%2").arg(left).arg(laneTop);
    QVERIFY2(img.pixelColor(x0, y0 + 10) == kBlack, qPrintable(at));
    QVERIFY2(img.pixelColor(x0 + 32, y0 + 10) == kBlack, qPrintable(at));
    QVERIFY2(img.pixelColor(x0 + 18, y0 + 17) == fill, qPrintable(at));
}

// The strongest ink in a region, named by the nearest of the scene's colours.
QColor inkColour(const QImage& img, QRect r, const QColor& background) {
    auto dist = [](QColor a, QColor b) {
        return qAbs(a.red() - b.red()) + qAbs(a.green() - b.green()) + qAbs(a.blue() - b.blue());
    };
    QColor ink = background;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (dist(img.pixelColor(x, y), background) > dist(ink, background)) ink = img.pixelColor(x, y);
    QColor best;
    for (QColor c : {kMaroon, kBlue, kRed, kBlack})
        if (!best.isValid() || dist(ink, c) < dist(ink, best)) best = c;
    return best;
}

QSet<QRgb> colours(const QImage& img, QRect r) {
    QSet<QRgb> found;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) found.insert(img.pixel(x, y));
    return found;
}

// The drawing operations of a timeline, attribute changes left out.
QList<CanvasOp> drawings(const Timeline& t) {
    QList<CanvasOp> out;
    for (const CanvasOp& op : t.ops())
        if (op.kind <= CanvasOp::LineTo) out << op;
    return out;
}

// When B's reception lane is cleared before the repetition.
int laneClearedAt(const Timeline& t) {
    for (const CanvasOp& op : t.ops())
        if (op.kind == CanvasOp::DrawBox && op.arg[0] == 340 && op.arg[1] == 470) return op.dueMs;
    return -1;
}
} // namespace

class TestErrorCorrection : public QObject {
    Q_OBJECT
private slots:
    void nominalDurations_data();
    void nominalDurations();
    void animationsLeaveUnitsAndBufferAsTabled_data();
    void animationsLeaveUnitsAndBufferAsTabled();
    void corruptedUnitTurnsRedAtTheMiddle_data();
    void corruptedUnitTurnsRedAtTheMiddle();
    void shortSlidesWriteOnlyTheCaption_data();
    void shortSlidesWriteOnlyTheCaption();
    void bufferRowsTakeTheLastCaptionsColour_data();
    void bufferRowsTakeTheLastCaptionsColour();
    void chartClickDrawsTheEmptyScene_data();
    void chartClickDrawsTheEmptyScene();
    void clicksDuringARun();
    void closingTheWindowMidRunIsClean();
};

void TestErrorCorrection::nominalDurations_data() {
    QTest::addColumn<Animation>("animation");
    QTest::addColumn<int>("ms");
    // Slides of 335, 290, 245 steps out, 295 back, 305 and 260 out, 250 and
    // 205 back at 2 units a step, and pauses of 150, 50, 100, 150, 50, 50.
    QTest::newRow("preventive cyclic retransmission") << Animation(PcrAnimation) << 4920 * 5;
    // Slides of 335 out, 302 back, 290 and 245 out, 266 back, 305 and 260
    // out, 230 and 194 back, and eleven pauses of 50.
    QTest::newRow("basic method") << Animation(BaseAnimation) << 5354 * 5;
}

void TestErrorCorrection::nominalDurations() {
    QFETCH(Animation, animation);
    QFETCH(int, ms);
    QCOMPARE(Timeline::record(animation).durationMs(), ms);
}

void TestErrorCorrection::animationsLeaveUnitsAndBufferAsTabled_data() {
    QTest::addColumn<Animation>("animation");
    QTest::addColumn<QList<int>>("acknowledgements");
    QTest::newRow("preventive cyclic retransmission") << Animation(PcrAnimation) << QList<int>{45, 90, 135};
    QTest::newRow("basic method") << Animation(BaseAnimation) << QList<int>{38, 74, 110, 146};
}

void TestErrorCorrection::animationsLeaveUnitsAndBufferAsTabled() {
    QFETCH(Animation, animation);
    QFETCH(QList<int>, acknowledgements);
    const bool pcr = animation == PcrAnimation;
    const Timeline t = Timeline::record(animation);

    // Before B's lane is cleared: 10, the corrupted 11 and 12 side by side.
    const QImage received = played(t, pcr, laneClearedAt(t) - 1);
    verifyUnit(received, 435, kUpperTop, kUnit);
    verifyUnit(received, 390, kUpperTop, kRed);
    verifyUnit(received, 345, kUpperTop, kUnit);

    // At the end: the repeated 11 and 12 on B's lane, the acknowledgements
    // in a row in A's reception control, A's buffer empty.
    const QImage end = played(t, pcr, t.durationMs());
    verifyUnit(end, 405, kUpperTop, kUnit);
    verifyUnit(end, 360, kUpperTop, kUnit);
    QCOMPARE(end.pixelColor(435 + 20, kUpperTop + 15), kReceiveFill);
    for (int x : acknowledgements) verifyUnit(end, x, kLowerTop, kUnit);
    for (int k = 1; k < acknowledgements.size(); ++k)  // a gap between neighbours
        QCOMPARE(end.pixelColor(acknowledgements[k] + 1, kLowerTop + 5), kReceiveFill);
    QCOMPARE(colours(end, QRect(78, 77, 26, 36)), QSet<QRgb>{QColor(0xE6F9F2).rgb()});
    QCOMPARE(colours(end, QRect(108, 77, 26, 36)), QSet<QRgb>{QColor(0xF0F9F2).rgb()});
}

void TestErrorCorrection::corruptedUnitTurnsRedAtTheMiddle_data() {
    QTest::addColumn<int>("stepWait");
    QTest::addColumn<QString>("label");
    QTest::newRow("theory pane") << 2 << "11 1";
    QTest::newRow("test scene") << 1 << "XX X";
}

void TestErrorCorrection::corruptedUnitTurnsRedAtTheMiddle() {
    QFETCH(int, stepWait);
    QFETCH(QString, label);
    const Timeline t = Timeline::record([&](Timeline& c) {
        LinkScene s(c, {stepWait, label});
        s.DrawLinkFrame();
        s.SendCorrupted(390, "ЗНСЕ");
    });
    // Step i starts after (i - 100) steps; in step i the unit is drawn at i + 1.
    const int step227 = (227 - 100) * stepWait * 5;
    verifyUnit(played(t, true, step227 - 1), 227, kUpperTop, kUnit);
    verifyUnit(played(t, true, step227), 228, kUpperTop, kRed);
    verifyUnit(played(t, true, t.durationMs()), 390, kUpperTop, kRed);
    QCOMPARE(t.durationMs(), 290 * stepWait * 5);

    // Labels only on the red unit, with the corrupted label; the caption in red.
    QList<CanvasOp> texts;
    for (const CanvasOp& op : drawings(t))
        if (op.kind == CanvasOp::DrawText && op.arg[1] == 48) texts << op;
    QCOMPARE(texts.first().arg[0], 227 + 5);
    QCOMPARE(texts.size(), 390 - 227);
    for (const CanvasOp& op : texts) QCOMPARE(op.text, label);
    const CanvasOp& caption = t.ops().back();
    QCOMPARE(caption.kind, CanvasOp::DrawText);
    QCOMPARE(caption.text, QString("ЗНСЕ"));
    QCOMPARE(caption.arg[0], 394);
    QCOMPARE(caption.arg[1], 28);
    QCOMPARE(t.ops()[t.ops().size() - 2].color(), kRed);
}

void TestErrorCorrection::shortSlidesWriteOnlyTheCaption_data() {
    QTest::addColumn<int>("routine");  // 0 forward, 1 corrupted, 2 back
    QTest::addColumn<int>("endX");
    QTest::addColumn<QPoint>("captionAt");
    QTest::newRow("forward to 100") << 0 << 100 << QPoint(105, 28);
    QTest::newRow("forward to 40") << 0 << 40 << QPoint(105, 28);
    QTest::newRow("corrupted to 100") << 1 << 100 << QPoint(104, 28);
    QTest::newRow("back to 340") << 2 << 340 << QPoint(345, 163);
    QTest::newRow("back to 460") << 2 << 460 << QPoint(345, 163);
}

void TestErrorCorrection::shortSlidesWriteOnlyTheCaption() {
    QFETCH(int, routine);
    QFETCH(int, endX);
    QFETCH(QPoint, captionAt);
    const Timeline t = Timeline::record([&](Timeline& c) {
        LinkScene s(c, kTheoryLinkScene);
        if (routine == 0) s.SendForward(endX, "10  1", "ЗНСЕ");
        if (routine == 1) s.SendCorrupted(endX, "ЗНСЕ");
        if (routine == 2) s.SendBack(endX, "10  1", "ЗНСЕ");
    });
    const QList<CanvasOp> drawn = drawings(t);
    QCOMPARE(drawn.size(), 1);
    QCOMPARE(drawn[0].kind, CanvasOp::DrawText);
    QCOMPARE(QPoint(drawn[0].arg[0], drawn[0].arg[1]), captionAt);
    QCOMPARE(drawn[0].text, QString("ЗНСЕ"));
    QCOMPARE(t.durationMs(), 0);
}

void TestErrorCorrection::bufferRowsTakeTheLastCaptionsColour_data() {
    QTest::addColumn<int>("before");  // -1 nothing, 0 forward, 1 corrupted, 2 back
    QTest::addColumn<QColor>("colour");
    QTest::newRow("right after the frame") << -1 << kMaroon;
    QTest::newRow("after a unit sent") << 0 << kBlue;
    QTest::newRow("after a corrupted unit") << 1 << kRed;
    QTest::newRow("after an acknowledgement") << 2 << kBlue;
}

void TestErrorCorrection::bufferRowsTakeTheLastCaptionsColour() {
    QFETCH(int, before);
    QFETCH(QColor, colour);
    const Timeline t = Timeline::record([&](Timeline& c) {
        LinkScene s(c, kTheoryLinkScene);
        s.DrawLinkFrame();
        if (before == 0) s.SendForward(150, "10  1");  // captions empty, as on the panes
        if (before == 1) s.SendCorrupted(300);
        if (before == 2) s.SendBack(250, "10  1");
        s.WriteBufferRow(89, "11", "1");
    });
    const QImage img = played(t, true, t.durationMs());
    QCOMPARE(inkColour(img, QRect(84, 89, 12, 10), QColor(0xE6F9F2)), colour);
    QCOMPARE(inkColour(img, QRect(115, 89, 6, 10), QColor(0xF0F9F2)), colour);
}

void TestErrorCorrection::chartClickDrawsTheEmptyScene_data() {
    QTest::addColumn<bool>("pcr");
    QTest::newRow("ChartPCP") << true;
    QTest::newRow("ChartBase") << false;
}

void TestErrorCorrection::chartClickDrawsTheEmptyScene() {
    QFETCH(bool, pcr);
    Pane pane(pcr);
    pane.chart->setBrushColor(Qt::blue);
    pane.chart->DrawBox(0, 400, 0, 200, 0, 0, false);
    QTest::mouseClick(pane.chart, Qt::LeftButton);
    const Timeline frame = Timeline::record([](Timeline& c) { LinkScene(c, kTheoryLinkScene).DrawLinkFrame(); });
    QCOMPARE(pane.image(), played(frame, pcr, 0));
}

// While an animation plays, a press on its button waits, held down, and
// plays it again when it ends; a click on the chart ends it at once with
// the empty scene.
void TestErrorCorrection::clicksDuringARun() {
    Pane pane(true);
    pane.show();
    const Timeline pcr = Timeline::record(PcrAnimation);
    const Timeline frame = Timeline::record([](Timeline& c) { LinkScene(c, kTheoryLinkScene).DrawLinkFrame(); });
    QTest::mouseClick(pane.button, Qt::LeftButton);
    QVERIFY(pane.chart->player()->isPlaying());
    pane.runTo(5000);
    QCOMPARE(pane.image(), played(pcr, true, 5000));
    QTest::mouseClick(pane.button, Qt::LeftButton);
    QVERIFY(pane.button->isChecked());
    QCOMPARE(pane.image(), played(pcr, true, 5000));

    pane.runTo(pcr.durationMs());  // ends; the button starts it again
    QVERIFY(pane.chart->player()->isPlaying());
    QVERIFY(pane.button->isChecked());
    QCOMPARE(pane.image(), played(pcr, true, 0));
    pane.runTo(pcr.durationMs() + 3000);
    QTest::mouseClick(pane.chart, Qt::LeftButton);
    QVERIFY(!pane.chart->player()->isPlaying());
    QVERIFY(!pane.button->isChecked());
    QCOMPARE(pane.image(), played(frame, true, 0));
    pane.runTo(3 * pcr.durationMs());
    QCOMPARE(pane.image(), played(frame, true, 0));
}

void TestErrorCorrection::closingTheWindowMidRunIsClean() {
    auto* pane = new Pane(false);
    pane->show();
    QTest::mouseClick(pane->button, Qt::LeftButton);
    pane->runTo(3000);
    QTest::mouseClick(pane->button, Qt::LeftButton);  // waits for the end
    pane->menu.close();
    QVERIFY(!pane->chart->player()->isPlaying());
    pane->runTo(60000);
    // Neither the rest nor the waiting run played; the chart is not left
    // with the frame where the run stood, but with the empty scene.
    const Timeline frame = Timeline::record([](Timeline& c) { LinkScene(c, kTheoryLinkScene).DrawLinkFrame(); });
    QCOMPARE(pane->image(), played(frame, false, 0));
    QVERIFY(!pane->button->isChecked());

    // Destroyed while playing: nothing is left to fire.
    pane->show();
    QTest::mouseClick(pane->button, Qt::LeftButton);
    QVERIFY(pane->chart->player()->isPlaying());
    delete pane;
    QTest::qWait(0);
}

QTEST_MAIN(TestErrorCorrection)
#include "tst_errorcorrection.moc"
