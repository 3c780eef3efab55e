// The link engine against the clock: a 64 kbit/s link with both directions
// loaded with MSUs at a given occupancy (Poisson arrivals, SIF 10 to 60
// octets), a bit error rate, one error-correction method, for a number of
// simulated minutes. Prints simulated seconds per wall second and the
// process's peak memory; run once per configuration (bench/linkbench.sh)
// so each peak belongs to one run.
#include "linklab.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <sys/resource.h>

using namespace linklab;

int main(int argc, char** argv)
{
    double minutes = 60, erlang = 0.4, ber = 1e-5;
    Method method = Method::Basic;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (!std::strcmp(argv[i], "--minutes")) minutes = std::atof(argv[i + 1]);
        else if (!std::strcmp(argv[i], "--erlang")) erlang = std::atof(argv[i + 1]);
        else if (!std::strcmp(argv[i], "--ber")) ber = std::atof(argv[i + 1]);
        else if (!std::strcmp(argv[i], "--method")) method = !std::strcmp(argv[i + 1], "pcr") ? Method::Pcr : Method::Basic;
    }
    Settings s;
    s.method = method;
    s.ber = ber;
    s.seed = 42;
    Simulation sim(s);

    const auto wall0 = std::chrono::steady_clock::now();
    sim.command(Side::A, Command::Start);
    sim.command(Side::B, Command::Start);
    sim.runUntil(seconds(10)); // aligned and in service

    // Mean MSU on the line: 35 octets of SIF, SIO, header, check bits, flag,
    // about 2 % zero insertion.
    const double meanLineSeconds = (35 + 1 + 3 + 2 + 1) * 8 * 1.02 / s.bitRate;
    const double rate = erlang / meanLineSeconds; // arrivals per second, each way
    std::mt19937_64 rng(7);
    std::exponential_distribution<double> gap(rate);
    std::uniform_int_distribution<int> sif(10, 60);
    Time next[2] = {sim.now(), sim.now()};
    const Time end = sim.now() + seconds(minutes * 60);
    std::uint64_t offered = 0;
    while (true) {
        const int side = next[0] <= next[1] ? 0 : 1;
        if (next[side] >= end)
            break;
        sim.runUntil(next[side]);
        sim.sendMessage(static_cast<Side>(side), 0x85, std::vector<std::uint8_t>(static_cast<std::size_t>(sif(rng)), 0x5A));
        ++offered;
        next[side] += static_cast<Time>(gap(rng) * kSecond);
    }
    sim.runUntil(end);
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wall0).count();

    rusage ru{};
    getrusage(RUSAGE_SELF, &ru);
    // On a shared machine the wall clock also counts other processes' turns;
    // the processor time this run used is shown beside it.
    const double cpu = ru.ru_utime.tv_sec + ru.ru_utime.tv_usec / 1e6 + ru.ru_stime.tv_sec + ru.ru_stime.tv_usec / 1e6;
    const double simulated = double(sim.now()) / kSecond;
    const Counters& a = sim.counters(Side::A);
    const Counters& b = sim.counters(Side::B);
    std::printf("%-5s %5.0f min  load %.2f Erl  BER %.0e | %7.0f simulated s per wall s (%.3f s), %7.0f per CPU s (%.3f s) | peak %.1f MB | "
                "MSUs offered %llu delivered %llu retransmitted %llu, units errored %llu, A %s, B %s\n",
                method == Method::Pcr ? "PCR" : "basic", minutes, erlang, ber, simulated / wall, wall, simulated / cpu, cpu,
                ru.ru_maxrss / 1024.0, (unsigned long long)offered,
                (unsigned long long)(a.msusDelivered + b.msusDelivered),
                (unsigned long long)(a.msusRetransmitted + b.msusRetransmitted),
                (unsigned long long)(a.unitsErrored + b.unitsErrored), lscStateName(sim.lscState(Side::A)),
                lscStateName(sim.lscState(Side::B)));
    return sim.lscState(Side::A) == LscState::InService && sim.lscState(Side::B) == LscState::InService ? 0 : 1;
}
