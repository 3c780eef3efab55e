// Seeded random input for the scenario parser, the unit decoder, flag
// delimitation and the running engine (a tester sending arbitrary units,
// breaks, bursts and level 3 orders at random). Nothing may crash, hang or,
// under the sanitizers, touch memory it should not; decoded units must encode
// back to the same octets. LINKLAB_FUZZ_SEED and LINKLAB_FUZZ_ROUNDS choose
// a longer run by hand.
#include "check.h"
#include "hdlc.h"
#include "scenario.h"

#include <cstdlib>
#include <random>

using namespace linklab;

namespace {

std::uint64_t envOr(const char* name, std::uint64_t fallback)
{
    const char* v = std::getenv(name);
    return v ? std::strtoull(v, nullptr, 10) : fallback;
}

const char* const kWords[] = {"at", "run", "A", "B", "link", "start", "stop", "lpo", "lpr", "emergency", "send",
                              "inject", "manual", "on", "off", "break", "restore", "burst", "ber", "rate", "delay",
                              "timer", "T1", "T4e", "SIO", "SIN", "SIE", "SIOS", "SIPO", "SIB", "FISU", "MSU",
                              "x3", "x0", "corrupt", "bsn=5", "fib=0", "li=63", "octets=300", "sio", "0x", "1s",
                              "-1s", "1e400s", "250ms", "0.5us", "64000", "4800", "nan", "method", "pcr", "retrieve",
                              "99", "#", "\t", "é", "\xff", "=", "n2", "seed", "onset", "abatement"};

std::string randomScenario(std::mt19937_64& rng)
{
    std::string s;
    const int lines = static_cast<int>(rng() % 12);
    for (int l = 0; l < lines; ++l) {
        const int n = static_cast<int>(rng() % 7);
        for (int w = 0; w < n; ++w) {
            if (rng() % 10 == 0) {
                s += static_cast<char>(rng() % 256);
            } else {
                s += kWords[rng() % (sizeof kWords / sizeof *kWords)];
            }
            s += rng() % 8 ? " " : "";
        }
        s += "\n";
    }
    if (rng() % 2)
        s += "run " + std::to_string(rng() % 3) + "s\n";
    return s;
}

void fuzzParser(std::mt19937_64& rng, int rounds)
{
    int accepted = 0;
    for (int i = 0; i < rounds; ++i) {
        std::string text = randomScenario(rng);
        ParseResult r = parseScenario(text);
        if (r.ok) {
            ++accepted;
            if (r.scenario.end <= seconds(3)) {
                Simulation sim(r.scenario.settings);
                play(r.scenario, sim);
            }
        } else {
            CHECK(!r.error.empty());
        }
    }
    std::printf("parser: %d inputs, %d accepted\n", rounds, accepted);
}

void fuzzDecoder(std::mt19937_64& rng, int rounds)
{
    std::vector<std::uint8_t> octets, bits;
    std::vector<ss7::FlagReceiver::Output> out;
    ss7::FlagReceiver rx(ss7::kMaxUnitOctets);
    for (int i = 0; i < rounds; ++i) {
        octets.resize(rng() % 300);
        for (auto& o : octets)
            o = static_cast<std::uint8_t>(rng());
        if (octets.size() >= 5 && rng() % 2) {
            // Give about half of them good check bits, so the field checks run.
            std::uint16_t ck = ss7::checkBits(std::span(octets).first(octets.size() - 2));
            octets[octets.size() - 2] = static_cast<std::uint8_t>(ck);
            octets.back() = static_cast<std::uint8_t>(ck >> 8);
        }
        ss7::Decoded d = ss7::decode(octets);
        if (d.error == ss7::DecodeError::None) {
            CHECK(ss7::encode(d.su) == octets);
            (void)ss7::describe(d.su);
        }
        bits.clear();
        for (std::size_t b = rng() % 4000; b > 0; --b)
            bits.push_back(rng() % 3 ? 1 : 0); // ones-heavy: flags, aborts, stuffing
        rx.feed(bits, out);
        for (const auto& o : out)
            if (o.event == ss7::FlagReceiver::Event::Frame)
                (void)ss7::decode(o.octets);
    }
    std::printf("decoder: %d units, %d bit strings\n", rounds, rounds);
}

void fuzzEngine(std::mt19937_64& rng, int rounds)
{
    for (int i = 0; i < rounds; ++i) {
        Settings s;
        s.method = rng() % 2 ? Method::Pcr : Method::Basic;
        s.seed = rng();
        s.ber = rng() % 3 == 0 ? 1e-4 : 0;
        s.timers.t4n = milliseconds(300);
        s.timers.t4e = milliseconds(100);
        s.pcrN1 = 1 + static_cast<int>(rng() % 127);
        Simulation sim(s);
        sim.command(Side::A, Command::Start);
        sim.command(Side::B, Command::Start);
        for (int step = 0; step < 200; ++step) {
            sim.runUntil(sim.now() + milliseconds(static_cast<double>(rng() % 200)));
            switch (rng() % 9) {
            case 0:
                sim.command(Side::A, static_cast<Command>(rng() % 14), static_cast<int>(rng() % 128));
                break;
            case 1:
                sim.sendMessage(Side::A, static_cast<std::uint8_t>(rng()),
                                std::vector<std::uint8_t>(rng() % 280, static_cast<std::uint8_t>(rng())));
                break;
            case 2:
                sim.setManual(Side::B, rng() % 2);
                break;
            case 3: {
                ss7::SignalUnit u = ss7::SignalUnit::fisu(static_cast<int>(rng() % 128), static_cast<int>(rng() % 2),
                                                          static_cast<int>(rng() % 128), static_cast<int>(rng() % 2));
                u.payload.resize(rng() % 4 == 0 ? rng() % 80 : rng() % 3);
                for (auto& o : u.payload)
                    o = static_cast<std::uint8_t>(rng());
                u.li = rng() % 2 ? -1 : static_cast<int>(rng() % 64);
                sim.inject(Side::B, u, 1 + static_cast<int>(rng() % 4), rng() % 4 == 0);
                break;
            }
            case 4:
                sim.interrupt(rng() % 2 ? Side::A : Side::B, rng() % 2);
                break;
            case 5:
                sim.errorBurst(rng() % 2 ? Side::A : Side::B, 1 + static_cast<int>(rng() % 3000));
                break;
            case 6:
                sim.command(Side::B, static_cast<Command>(rng() % 14), static_cast<int>(rng() % 128));
                break;
            default:
                sim.command(rng() % 2 ? Side::A : Side::B, Command::Start);
                break;
            }
        }
        const Counters& a = sim.counters(Side::A);
        CHECK(a.msusDelivered <= sim.counters(Side::B).msusAccepted + 1000000);
        CHECK(sim.now() > 0);
    }
    std::printf("engine: %d runs\n", rounds);
}

} // namespace

int main()
{
    const std::uint64_t seed = envOr("LINKLAB_FUZZ_SEED", 1);
    const int rounds = static_cast<int>(envOr("LINKLAB_FUZZ_ROUNDS", 1));
    std::printf("seed %llu, rounds %d\n", static_cast<unsigned long long>(seed), rounds);
    std::mt19937_64 rng(seed);
    fuzzParser(rng, 3000 * rounds);
    fuzzDecoder(rng, 3000 * rounds);
    fuzzEngine(rng, 20 * rounds);
    return check::result("tst_fuzz");
}
