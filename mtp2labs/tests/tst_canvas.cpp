// The chart surface's drawing operations on a small fixture, and the
// recording and playing of scripts.
#include "canvas/animationplayer.h"
#include "canvas/chartsurface.h"

#include <QtTest>

Q_DECLARE_METATYPE(Timeline)

namespace {
const QColor kEmpty(0xFF, 0xFF, 0xFF);
const QColor kPen(0xFF, 0x00, 0x00);

// A surface of 40 x 30 pixels, empty white, pen red.
struct Fixture {
    ChartSurface chart;
    Fixture() {
        chart.resize(40, 30);
        chart.setEmptyColor(kEmpty);
        chart.setPenColor(kPen);
    }
    QColor at(int x, int y) const { return chart.image().pixelColor(x, y); }
    // The colours found in a part of the picture.
    QSet<QRgb> colours(QRect r = QRect(0, 0, 40, 30)) const {
        QSet<QRgb> found;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x) found.insert(chart.image().pixel(x, y));
        return found;
    }
};

// A manual clock for the player.
struct FakeClock {
    qint64 ms = 0;
    AnimationPlayer::Clock fn() { return [this] { return ms; }; }
};
} // namespace

class TestCanvas : public QObject {
    Q_OBJECT
private slots:
    void drawBox_data();
    void drawBox();
    void lines_data();
    void lines();
    void ellipseIsFilledAndOutlined();
    void textIsOpaqueAndProjected();
    void blanksEraseALabel_data();
    void blanksEraseALabel();
    void pictureSurvivesRepaintsAndRepaintNowEmptiesIt();
    void timelineStampsOperationsWithPauses();
    void playerAppliesWhatIsDueByElapsedTime();
    void waitingActionsRunWhenTheScriptEnds();
    void hidingTheSurfaceStopsItsPlayer();
    void aRunCutShortGivesWayToTheRestingPicture();
};

void TestCanvas::drawBox_data() {
    QTest::addColumn<int>("nearZ");
    QTest::addColumn<int>("farZ");
    QTest::addColumn<bool>("shade");
    QTest::addColumn<QColor>("brush");
    QTest::addColumn<QColor>("right");
    QTest::addColumn<QColor>("top");
    QTest::newRow("shaded") << 2 << 6 << true << QColor(200, 100, 150)
                            << QColor(72, 0, 22) << QColor(136, 36, 86);
    QTest::newRow("shaded, floored at 0") << 0 << 4 << true << QColor(100, 60, 250)
                                          << QColor(0, 0, 122) << QColor(36, 0, 186);
    QTest::newRow("plain sides") << 3 << 7 << false << QColor(10, 200, 30)
                                 << QColor(10, 200, 30) << QColor(10, 200, 30);
}

// Box 5..15 x 12..22: the front face is 10 x 10 pixels at (5 + z, 12 - z),
// the right and top faces reach back by farZ - nearZ.
void TestCanvas::drawBox() {
    QFETCH(int, nearZ);
    QFETCH(int, farZ);
    QFETCH(bool, shade);
    QFETCH(QColor, brush);
    QFETCH(QColor, right);
    QFETCH(QColor, top);
    Fixture f;
    f.chart.setBrushColor(brush);
    f.chart.DrawBox(5, 15, 12, 22, nearZ, farZ, shade);
    const int x0 = 5 + nearZ, y0 = 12 - nearZ, x1 = x0 + 9, y1 = y0 + 9, d = farZ - nearZ;
    QCOMPARE(f.at(x0, y0), kPen);          // outline, corners of the front face
    QCOMPARE(f.at(x1, y1), kPen);
    QCOMPARE(f.at(x0 + 4, y0 + 5), brush);  // front face
    QCOMPARE(f.at(x0 - 1, y0 + 5), kEmpty);
    QCOMPARE(f.at(x0 + 4, y1 + 1), kEmpty);
    QCOMPARE(f.at(x1 + d / 2, y0 + 5), right);
    QCOMPARE(f.at(x0 + 4, y0 - d / 2), top);
    QCOMPARE(f.at(x1 + d + 1, y0 - d), kEmpty);  // nothing beyond the back
    QCOMPARE(f.chart.brushColor(), top);          // callers set the fill again before text
}

void TestCanvas::lines_data() {
    QTest::addColumn<Timeline>("script");
    QTest::addColumn<QList<QPoint>>("drawn");
    QTest::addColumn<QList<QPoint>>("blank");
    Timeline t;
    t.DrawLine(2, 2, 10, 2);
    QTest::newRow("DrawLine stops short of its end") << t << QList<QPoint>{{2, 2}, {9, 2}}
                                                     << QList<QPoint>{{10, 2}, {1, 2}};
    t = {};
    t.DrawLine(8, 8, 2, 2);
    QTest::newRow("backwards diagonal") << t << QList<QPoint>{{8, 8}, {5, 5}, {3, 3}}
                                        << QList<QPoint>{{2, 2}, {5, 6}};
    t = {};
    t.DrawLineAtDepth(2, 10, 8, 10, 3);
    QTest::newRow("DrawLineAtDepth") << t << QList<QPoint>{{5, 7}, {10, 7}}
                                     << QList<QPoint>{{11, 7}, {2, 10}};
    t = {};
    t.DrawHorizLine(2, 12, 15, 4);
    QTest::newRow("DrawHorizLine") << t << QList<QPoint>{{6, 11}, {15, 11}}
                                   << QList<QPoint>{{16, 11}, {2, 15}};
    t = {};
    t.DrawVertLine(5, 3, 12, 2);
    QTest::newRow("DrawVertLine") << t << QList<QPoint>{{7, 1}, {7, 9}}
                                  << QList<QPoint>{{7, 10}, {5, 3}};
    t = {};
    t.MoveTo(1, 20);
    t.LineTo(6, 20);
    t.LineTo(6, 25);
    QTest::newRow("MoveTo, LineTo") << t << QList<QPoint>{{1, 20}, {5, 20}, {6, 20}, {6, 24}}
                                    << QList<QPoint>{{6, 25}, {0, 20}};
    t = {};
    t.DrawEllipse(10, 10, 12, 12);
    QTest::newRow("2 x 2 ellipse is a dot") << t << QList<QPoint>{{10, 10}, {11, 10}, {10, 11}, {11, 11}}
                                            << QList<QPoint>{{12, 12}, {9, 9}, {12, 10}, {10, 12}};
    t = {};
    t.DrawLine(-10, 5, 60, 5);
    t.DrawVertLine(39, -20, 50, 0);
    QTest::newRow("clipped at the edges") << t << QList<QPoint>{{0, 5}, {39, 5}, {39, 0}, {39, 29}}
                                          << QList<QPoint>{{38, 0}};
}

void TestCanvas::lines() {
    QFETCH(Timeline, script);
    QFETCH(QList<QPoint>, drawn);
    QFETCH(QList<QPoint>, blank);
    Fixture f;
    script.playAll(f.chart);
    for (QPoint p : drawn) QVERIFY2(f.at(p.x(), p.y()) == kPen, qPrintable(QString("%1,%2").arg(p.x()).arg(p.y())));
    for (QPoint p : blank) QVERIFY2(f.at(p.x(), p.y()) == kEmpty, qPrintable(QString("%1,%2").arg(p.x()).arg(p.y())));
}

void TestCanvas::ellipseIsFilledAndOutlined() {
    Fixture f;
    f.chart.setBrushColor(Qt::blue);
    f.chart.DrawEllipse(2, 2, 13, 13);  // pixels 2..12
    QCOMPARE(f.at(7, 7), QColor(Qt::blue));
    QCOMPARE(f.at(2, 7), kPen);
    QCOMPARE(f.at(12, 7), kPen);
    QCOMPARE(f.at(7, 12), kPen);
    QCOMPARE(f.at(13, 7), kEmpty);
    QCOMPARE(f.at(2, 2), kEmpty);  // corner of the box, outside the ellipse
}

void TestCanvas::textIsOpaqueAndProjected() {
    Fixture f;
    f.chart.setBrushColor(Qt::yellow);
    f.chart.setFontColor(Qt::blue);
    f.chart.setFontSize(8);
    f.chart.DrawText(4, 6, "10");
    QCOMPARE(f.at(4, 6), QColor(Qt::yellow));  // its box starts at the top-left corner
    QCOMPARE(f.at(3, 6), kEmpty);
    QCOMPARE(f.at(4, 5), kEmpty);
    QVERIFY(f.colours(QRect(4, 6, 12, 12)).size() > 1);  // ink over the box

    Fixture g;
    g.chart.setBrushColor(Qt::yellow);
    g.chart.setFontColor(Qt::blue);
    g.chart.setFontSize(8);
    g.chart.DrawTextAtDepth(1, 9, 3, "10");
    QCOMPARE(g.chart.image(), f.chart.image());
}

void TestCanvas::blanksEraseALabel_data() {
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("blanks");
    QTest::addColumn<bool>("bold");
    QTest::newRow("sequence number") << "10" << "    " << true;
    QTest::newRow("indicator bit") << "1" << "  " << true;
    QTest::newRow("unit label, plain") << "12  1" << "          " << false;
}

void TestCanvas::blanksEraseALabel() {
    QFETCH(QString, label);
    QFETCH(QString, blanks);
    QFETCH(bool, bold);
    Fixture f;
    f.chart.setFontSize(7);
    f.chart.setFontBold(bold);
    f.chart.setBrushColor(Qt::green);
    f.chart.DrawText(3, 3, label);
    const QSet<QRgb> boxAndSurface{QColor(Qt::green).rgb(), kEmpty.rgb()};
    QVERIFY(f.colours() != boxAndSurface);
    f.chart.DrawText(3, 3, blanks);
    // Nothing of the label is left: only the blanks' box and the empty surface.
    QCOMPARE(f.colours(), boxAndSurface);
}

void TestCanvas::pictureSurvivesRepaintsAndRepaintNowEmptiesIt() {
    Fixture f;
    f.chart.setBrushColor(Qt::blue);
    f.chart.DrawBox(2, 20, 8, 20, 0, 0, false);
    const QImage drawn = f.chart.image();
    f.chart.show();
    f.chart.repaint();  // what an uncovered or scrolled window gets
    QCOMPARE(f.chart.grab().toImage().convertToFormat(drawn.format()), drawn);
    f.chart.resize(50, 30);  // a new size keeps the picture
    QCOMPARE(f.chart.image().copy(0, 0, 40, 30), drawn);
    QCOMPARE(f.at(45, 10), kEmpty);
    f.chart.RepaintNow();
    QCOMPARE(f.colours(QRect(0, 0, 50, 30)), QSet<QRgb>{kEmpty.rgb()});
}

// A script whose second line falls due after 15 ms and which ends at 25 ms.
static Timeline twoLines() {
    return Timeline::record([](Timeline& t) {
        t.setPenColor(kPen);
        t.DrawLine(0, 0, 5, 0);
        t.Pause(3);
        t.DrawLine(0, 2, 5, 2);
        t.Pause(2);
    });
}

void TestCanvas::timelineStampsOperationsWithPauses() {
    const Timeline t = twoLines();
    QCOMPARE(t.durationMs(), 25);
    QCOMPARE(t.ops().back().kind, CanvasOp::DrawLine);
    QCOMPARE(t.ops().back().dueMs, 15);
    QCOMPARE(t.ops().back().arg[1], 2);
    Fixture f;
    t.playTo(f.chart, 14);
    QCOMPARE(f.at(0, 0), kPen);
    QCOMPARE(f.at(0, 2), kEmpty);
    t.playTo(f.chart, 15);
    QCOMPARE(f.at(0, 2), kPen);
}

void TestCanvas::playerAppliesWhatIsDueByElapsedTime() {
    Fixture f;
    FakeClock clock;
    clock.ms = 1000;
    AnimationPlayer& p = *f.chart.player();
    p.setClock(clock.fn());
    QSignalSpy finished(&p, &AnimationPlayer::finished);
    p.play(twoLines());
    QCOMPARE(f.at(0, 0), kPen);  // what is due at once shows at once
    QVERIFY(p.isPlaying());
    clock.ms = 1014;
    p.tick();
    QCOMPARE(f.at(0, 2), kEmpty);
    clock.ms = 1020;
    p.tick();
    QCOMPARE(f.at(0, 2), kPen);
    QVERIFY(p.isPlaying());  // the last pause belongs to the script too
    QCOMPARE(finished.size(), 0);
    clock.ms = 1025;
    p.tick();
    QVERIFY(!p.isPlaying());
    QCOMPARE(finished.size(), 1);

    // A late tick catches up with everything due instead of falling behind.
    Fixture g;
    g.chart.player()->setClock(clock.fn());
    g.chart.player()->play(twoLines());
    clock.ms += 500;
    g.chart.player()->tick();
    QCOMPARE(g.at(0, 2), kPen);
    QVERIFY(!g.chart.player()->isPlaying());
}

void TestCanvas::waitingActionsRunWhenTheScriptEnds() {
    Fixture f;
    FakeClock clock;
    AnimationPlayer& p = *f.chart.player();
    p.setClock(clock.fn());
    QStringList ran;
    p.whenIdle([&] { ran << "idle"; });
    QCOMPARE(ran, QStringList{"idle"});

    p.play(twoLines());
    p.whenIdle([&] { ran << "first"; p.play(twoLines()); });
    p.whenIdle([&] { ran << "second"; });
    QCOMPARE(ran, QStringList{"idle"});
    clock.ms = 25;
    p.tick();
    // The first waiting action starts a script; the second waits for it.
    QCOMPARE(ran, (QStringList{"idle", "first"}));
    QVERIFY(p.isPlaying());
    clock.ms = 50;
    p.tick();
    QCOMPARE(ran, (QStringList{"idle", "first", "second"}));

    p.play(twoLines());
    p.whenIdle([&] { ran << "dropped"; });
    p.stop();
    clock.ms = 1000;
    p.tick();
    QVERIFY(!p.isPlaying());
    QVERIFY(!ran.contains("dropped"));
}

void TestCanvas::hidingTheSurfaceStopsItsPlayer() {
    QWidget window;
    auto* chart = new ChartSurface(&window);
    chart->resize(40, 30);
    window.show();
    FakeClock clock;
    chart->player()->setClock(clock.fn());
    bool ran = false;
    chart->player()->play(twoLines());
    chart->player()->whenIdle([&] { ran = true; });
    window.close();
    QVERIFY(!chart->player()->isPlaying());
    clock.ms = 1000;
    chart->player()->tick();
    QVERIFY(!ran);
}

// Stopped mid-run, a surface with a resting picture shows it; one without
// keeps the frame; a run that had ended keeps its last picture.
void TestCanvas::aRunCutShortGivesWayToTheRestingPicture() {
    FakeClock clock;
    const auto resting = [](Timeline& t) {
        t.RepaintNow();
        t.setPenColor(Qt::blue);
        t.DrawLine(0, 5, 10, 5);
    };
    for (bool withResting : {true, false}) {
        Fixture f;
        AnimationPlayer& p = *f.chart.player();
        p.setClock(clock.fn());
        if (withResting) p.setRestingPicture(resting);
        clock.ms = 0;
        p.play(twoLines());
        clock.ms = 16;
        p.tick();
        p.stop();
        QCOMPARE(f.at(0, 0), withResting ? kEmpty : kPen);
        QCOMPARE(f.at(0, 5), withResting ? QColor(Qt::blue) : kEmpty);
    }
    Fixture g;
    g.chart.player()->setClock(clock.fn());
    g.chart.player()->setRestingPicture(resting);
    clock.ms = 0;
    g.chart.player()->play(twoLines());
    clock.ms = 25;
    g.chart.player()->tick();
    g.chart.player()->stop();
    QCOMPARE(g.at(0, 2), kPen);
    QCOMPARE(g.at(0, 5), kEmpty);
}

QTEST_MAIN(TestCanvas)
#include "tst_canvas.moc"
