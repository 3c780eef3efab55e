// Plays animations of mtp2labs in real time on an offscreen chart and
// reports how closely each keeps its nominal pace and how much processor
// time it costs.
//
//   mtp2labs_animbench [NAME...]     (default pcr)
//
// NAME: pcr, base (error-correction methods), msu, lssu, fisu (signal-unit
// paths), fas (link alignment diagram). Several names play one after the
// other, each on a fresh chart.
#include "canvas/alignment.h"
#include "canvas/animationplayer.h"
#include "canvas/chartsurface.h"
#include "canvas/errorcorrection.h"
#include "canvas/signalpaths.h"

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

struct Animation {
    const char* name;
    const char* title;
    void (*script)(Timeline&);
    QSize size;
    QRgb empty;
};

const Animation kAnimations[] = {
    {"pcr", "preventive cyclic retransmission (BBPCPClick)", PcrAnimation, {497, 223}, 0xEEEEEE},
    {"base", "basic method (BBBaseClick)", BaseAnimation, {497, 226}, 0xE8E8E8},
    {"msu", "MSU path (BBMSUClick)", MsuPath, {481, 265}, 0xEBEBEB},
    {"lssu", "LSSU path (BBLSSUClick)", LssuPath, {481, 265}, 0xEBEBEB},
    {"fisu", "FISU path (BBFISUClick)", FisuPath, {481, 265}, 0xEBEBEB},
    {"fas", "link alignment (BBFasClick)", AlignmentDiagram, {481, 266}, 0xEEEEEE},
};

const Animation* find(const char* name) {
    for (const Animation& a : kAnimations)
        if (std::strcmp(a.name, name) == 0) return &a;
    return nullptr;
}

void play(QApplication& app, const Animation& a) {
    ChartSurface chart;
    chart.resize(a.size);
    chart.setEmptyColor(QColor(a.empty));
    chart.show();
    app.processEvents();

    const Timeline timeline = Timeline::record(a.script);
    QObject::connect(chart.player(), &AnimationPlayer::finished, &app, &QCoreApplication::quit);

    const double cpu0 = cpuSeconds();
    QElapsedTimer wall;
    wall.start();
    chart.player()->play(timeline);
    app.exec();
    const double wallS = double(wall.nsecsElapsed()) / 1e9;
    const double cpuS = cpuSeconds() - cpu0;
    const double nominalS = timeline.durationMs() / 1000.0;

    std::printf("script    %s\n", a.title);
    std::printf("nominal   %.3f s (sum of pauses)\n", nominalS);
    std::printf("wall      %.3f s\n", wallS);
    std::printf("ratio     %.4f (target 0.98 to 1.02)\n", wallS / nominalS);
    std::printf("cpu       %.3f s = %.1f %% of wall (target under 10 %%)\n", cpuS, 100.0 * cpuS / wallS);
    std::fflush(stdout);
}
} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    std::vector<const Animation*> chosen;
    for (int i = 1; i < argc; ++i) {
        const Animation* a = find(argv[i]);
        if (!a) {
            std::fprintf(stderr, "unknown animation %s (pcr, base, msu, lssu, fisu, fas)\n", argv[i]);
            return 2;
        }
        chosen.push_back(a);
    }
    if (chosen.empty()) chosen.push_back(&kAnimations[0]);

    QApplication app(argc, argv);
    for (std::size_t k = 0; k < chosen.size(); ++k) {
        if (k) std::printf("\n");
        play(app, *chosen[k]);
    }
    return 0;
}
