#include "errorcorrection.h"

#include "animationplayer.h"
#include "chartsurface.h"

#include <QAbstractButton>

const LinkScene::Use kTheoryLinkScene{2, QStringLiteral("11 1")};

namespace {

// Everything B received is taken off its reception lane before A repeats.
void clearReceptionLane(Timeline& chart) {
    chart.setBrushColor(QColor(0xFEAE7E));
    chart.setPenColor(QColor(0xFEAE7E));
    chart.DrawBox(340, 470, 45, 65, 2, 4, false);
}

const QString kBlank4 = QStringLiteral("    ");
const QString kBlank2 = QStringLiteral("  ");

// Both methods start alike: the empty scene, and A holding MSUs 10, 11 and
// 12 with indicator bit 1.
LinkScene sceneWithThreeUnits(Timeline& chart) {
    LinkScene s(chart, kTheoryLinkScene);
    s.DrawLinkFrame();
    s.WriteBufferRow(77, "10", "1");
    s.WriteBufferRow(89, "11", "1");
    s.WriteBufferRow(101, "12", "1");
    return s;
}

void emptyScene(Timeline& t) { LinkScene(t, kTheoryLinkScene).DrawLinkFrame(); }

// At once, during a run too: the run ends and the empty scene shows.
void drawFrame(ChartSurface* chart) {
    chart->player()->stop();
    Timeline::record(emptyScene).playAll(*chart);
}

void playOn(ChartSurface* chart, void (*animation)(Timeline&)) {
    chart->player()->play(Timeline::record(animation));
}

} // namespace

void PcrAnimation(Timeline& chart) {
    LinkScene s = sceneWithThreeUnits(chart);
    s.SendForward(435, "10  1");
    s.SendCorrupted(390);
    s.SendForward(345, "12  1");
    chart.Pause(150);
    s.SendBack(45, "10  1");
    chart.Pause(50);
    s.WriteBufferRow(77, kBlank4, kBlank2);
    chart.Pause(100);
    clearReceptionLane(chart);
    s.SendForward(405, "11  1");
    s.SendForward(360, "12  1");
    chart.Pause(150);
    s.SendBack(90, "11  1");
    chart.Pause(50);
    s.WriteBufferRow(89, kBlank4, kBlank2);
    s.SendBack(135, "12  1");
    chart.Pause(50);
    s.WriteBufferRow(101, kBlank4, kBlank2);
}

void BaseAnimation(Timeline& chart) {
    LinkScene s = sceneWithThreeUnits(chart);
    s.SendForward(435, "10  1");
    chart.Pause(50);
    s.SendBack(38, "10  1");
    chart.Pause(50);
    // Two blanks, as for every other row: a single one would leave half of
    // the bit standing.
    s.WriteBufferRow(77, kBlank4, kBlank2);
    chart.Pause(50);
    s.SendCorrupted(390);
    s.SendForward(345, "12  1");
    chart.Pause(50);
    s.SendBack(74, "10  0");
    chart.Pause(50);
    s.WriteBufferRow(89, "11", "0");
    s.WriteBufferRow(101, "12", "0");
    chart.Pause(50);
    clearReceptionLane(chart);
    s.SendForward(405, "11  0");
    s.SendForward(360, "12  0");
    chart.Pause(50);
    s.SendBack(110, "11  0");
    chart.Pause(50);
    s.WriteBufferRow(89, kBlank4, kBlank2);
    chart.Pause(50);
    s.SendBack(146, "12  0");
    chart.Pause(50);
    s.WriteBufferRow(101, kBlank4, kBlank2);
}

void ChartPCPClick(ChartSurface* ChartPCP) {
    drawFrame(ChartPCP);
}

void BBPCPClick(ChartSurface* ChartPCP, QAbstractButton* by) {
    ChartPCP->player()->runWhenIdle([ChartPCP] { playOn(ChartPCP, PcrAnimation); }, by);
}

void ChartBaseClick(ChartSurface* ChartBase) {
    drawFrame(ChartBase);
}

void BBBaseClick(ChartSurface* ChartBase, QAbstractButton* by) {
    ChartBase->player()->runWhenIdle([ChartBase] { playOn(ChartBase, BaseAnimation); }, by);
}

void connectPcpAnimation(ChartSurface* ChartPCP, QAbstractButton* BBPCP) {
    ChartPCP->player()->setRestingPicture(emptyScene);
    QObject::connect(ChartPCP, &ChartSurface::clicked, ChartPCP, [ChartPCP] { ChartPCPClick(ChartPCP); });
    QObject::connect(BBPCP, &QAbstractButton::clicked, ChartPCP, [ChartPCP, BBPCP] { BBPCPClick(ChartPCP, BBPCP); });
}

void connectBaseAnimation(ChartSurface* ChartBase, QAbstractButton* BBBase) {
    ChartBase->player()->setRestingPicture(emptyScene);
    QObject::connect(ChartBase, &ChartSurface::clicked, ChartBase, [ChartBase] { ChartBaseClick(ChartBase); });
    QObject::connect(BBBase, &QAbstractButton::clicked, ChartBase, [ChartBase, BBBase] { BBBaseClick(ChartBase, BBBase); });
}
