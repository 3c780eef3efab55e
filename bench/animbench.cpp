// Plays an error-correction animation of mtp2labs in real time on an
// offscreen chart and reports how closely it keeps its nominal pace and how
// much processor time it costs.
//
//   mtp2labs_animbench [pcr|base]     (default pcr)
#include "canvas/animationplayer.h"
#include "canvas/chartsurface.h"
#include "canvas/errorcorrection.h"

#include <QApplication>
#include <QElapsedTimer>
#include <cstdio>
#include <cstring>
#include <sys/resource.h>

namespace {
double cpuSeconds() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    auto s = [](timeval t) { return double(t.tv_sec) + double(t.tv_usec) / 1e6; };
    return s(u.ru_utime) + s(u.ru_stime);
}
} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    const bool base = argc > 1 && std::strcmp(argv[1], "base") == 0;
    QApplication app(argc, argv);

    ChartSurface chart;
    chart.resize(497, base ? 226 : 223);
    chart.setEmptyColor(base ? QColor(0xE8, 0xE8, 0xE8) : QColor(0xEE, 0xEE, 0xEE));
    chart.show();
    app.processEvents();

    const Timeline timeline = Timeline::record(base ? BaseAnimation : PcrAnimation);
    QObject::connect(chart.player(), &AnimationPlayer::finished, &app, &QCoreApplication::quit);

    const double cpu0 = cpuSeconds();
    QElapsedTimer wall;
    wall.start();
    chart.player()->play(timeline);
    app.exec();
    const double wallS = double(wall.nsecsElapsed()) / 1e9;
    const double cpuS = cpuSeconds() - cpu0;
    const double nominalS = timeline.durationMs() / 1000.0;

    std::printf("script    %s\n", base ? "basic method (BBBaseClick)"
                                       : "preventive cyclic retransmission (BBPCPClick)");
    std::printf("nominal   %.3f s (sum of pauses)\n", nominalS);
    std::printf("wall      %.3f s\n", wallS);
    std::printf("ratio     %.4f (target 0.98 to 1.02)\n", wallS / nominalS);
    std::printf("cpu       %.3f s = %.1f %% of wall (target under 10 %%)\n", cpuS, 100.0 * cpuS / wallS);
    return 0;
}
