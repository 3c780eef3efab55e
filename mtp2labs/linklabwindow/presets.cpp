#include "presets.h"
#include "linkrun.h"

using namespace linklab;

namespace {
void startBoth(LinkRun& run, bool emergency) {
    // B a little after A, as two ends are never started at once.
    for (auto [side, t] : {std::pair{Side::A, Time(0)}, std::pair{Side::B, milliseconds(10)}}) {
        run.at(t, [side, emergency](LinkRun& r) {
            if (emergency) r.sim().command(side, Command::Emergency);
            r.sim().command(side, Command::Start);
        });
    }
}

// Noise on the line from now on, long enough to outlast the unit being sent
// (a FISU: 56 bits) and break the one that follows it; a unit already on
// the line is not touched.
void hitNextUnit(LinkRun& run, Side side) { run.sim().errorBurst(side, 80); }

void normal(LinkRun& run) { startBoth(run, false); }
void emergency(LinkRun& run) { startBoth(run, true); }

// One MSU from A is hit by a burst of noise while it is on the line; the MSUs
// after it show B the gap, and A sends the lost one and those after it again.
void lostUnit(LinkRun& run) {
    startBoth(run, true);
    run.afterInService(milliseconds(100), [](LinkRun& r) {
        r.sendMessages(Side::A, 1);
        hitNextUnit(r, Side::A);
    });
    run.afterInService(milliseconds(150), [](LinkRun& r) { r.sendMessages(Side::A, 3); });
}

// A burst of MSUs over a satellite hop: PCR sends each again while nothing
// new waits, and the small N1 forces a retransmission of the whole buffer;
// one MSU is broken on the way and comes right with the cycle.
void pcrSatellite(LinkRun& run) {
    startBoth(run, true);
    run.afterInService(milliseconds(100), [](LinkRun& r) {
        r.sendMessages(Side::A, 10);
        hitNextUnit(r, Side::A);
    });
}

void provingFails(LinkRun& run) { startBoth(run, false); }

// B's level 3 stops taking messages; A's steady load fills B's receive
// buffer until B reports congestion with SIB.
void congestion(LinkRun& run) {
    startBoth(run, true);
    run.afterInService(milliseconds(50), [](LinkRun& r) {
        r.sim().command(Side::B, Command::HoldReceiveBuffer);
        r.setLoad(Side::A, 50);
    });
}

Settings with(Time delay, Method m, double ber = 0) {
    Settings s;
    s.delay = delay;
    s.method = m;
    s.ber = ber;
    return s;
}
} // namespace

const std::vector<LinkPreset>& linkPresets() {
    static const std::vector<LinkPreset> presets = [] {
        std::vector<LinkPreset> p;
        p.push_back({QStringLiteral("Нормальное фазирование"),
                     QStringLiteral("SIOS, SIO, SIN на время испытания, затем FISU: звено в работе."),
                     with(milliseconds(15), Method::Basic), normal, 200'000});
        p.push_back({QStringLiteral("Аварийное фазирование"),
                     QStringLiteral("SIE вместо SIN: короткий период испытания."),
                     with(milliseconds(15), Method::Basic), emergency, 200'000});
        p.push_back({QStringLiteral("Потеря единицы (основной метод)"),
                     QStringLiteral("Искажённая MSU, инверсия BIB в ответ, повторная передача."),
                     with(milliseconds(15), Method::Basic), lostUnit, 200'000});
        Settings pcr = with(milliseconds(270), Method::Pcr);
        pcr.pcrN1 = 8;
        p.push_back({QStringLiteral("ПЦП на спутниковом участке"),
                     QStringLiteral("Задержка 270 мс; циклическое и принудительное повторение (N1 = 8)."),
                     pcr, pcrSatellite, 3'000'000});
        p.push_back({QStringLiteral("Испытание с ошибками"),
                     QStringLiteral("Частота ошибок 1e-4: AERM прерывает испытание, после пяти попыток звено вне работы."),
                     with(milliseconds(15), Method::Basic, 1e-4), provingFails, 200'000});
        p.push_back({QStringLiteral("Перегрузка"),
                     QStringLiteral("Пункт B не забирает сообщения: SIB в ответ на нагрузку из A."),
                     with(milliseconds(15), Method::Basic), congestion, 200'000});
        return p;
    }();
    return presets;
}

int presetForWork(int work) {
    switch (work) {
    case 3: return 3;   // PCR
    case 4: return 2;   // basic error correction
    default: return 0;  // formats and alignment
    }
}
