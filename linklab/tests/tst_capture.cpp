// Exported runs read back by tshark: every unit our trace says was sent
// appears in the capture, in order, with the same BSN, BIB, FSN, FIB, LI and
// status field, and good check bits where the capture keeps them.
#include "check.h"
#include "scenario.h"
#include "tshark.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <unistd.h>

using namespace linklab;

static std::string readFile(const std::string& path)
{
    std::ifstream f(path);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

// The units sent, as our trace states them, in capture order.
static std::vector<std::pair<Time, const ss7::SignalUnit*>> sentUnits(const std::vector<TraceRecord>& trace)
{
    std::vector<std::pair<Time, const ss7::SignalUnit*>> v;
    for (const TraceRecord& r : trace) {
        if (r.kind == TraceKind::Sent)
            v.push_back({r.time, &r.su});
        else if (r.kind == TraceKind::SentRepeat)
            for (std::uint32_t i = 0; i < r.count; ++i)
                v.push_back({r.time - r.interval * (r.count - i), &r.su});
    }
    std::stable_sort(v.begin(), v.end(), [](auto& a, auto& b) { return a.first < b.first; });
    return v;
}

static void compareRun(const char* name, int minErrored)
{
    check::context = name;
    ParseResult p = parseScenario(readFile(std::string(LINKLAB_SCENARIOS) + "/" + name));
    CHECK(p.ok);
    if (!p.ok)
        return;
    Simulation sim(p.scenario.settings);
    sim.keepTrace(true);
    play(p.scenario, sim);
    CHECK(sim.lscState(Side::A) == LscState::InService);
    CHECK(sim.lscState(Side::B) == LscState::InService);
    int errored = 0, msus = 0;
    for (const TraceRecord& r : sim.trace()) {
        errored += r.kind == TraceKind::Received && r.errored;
        msus += r.kind == TraceKind::Sent && r.su.kind() == ss7::SuKind::Msu;
    }
    CHECK(errored >= minErrored);
    CHECK(msus > 0);

    auto units = sentUnits(sim.trace());
    for (bool withCk : {true, false}) {
        std::string path = std::string("tst_capture_") + (withCk ? "ck_" : "") + name + ".pcap";
        CHECK(writePcap(sim.trace(), path, withCk ? ss7::kDltMtp2 : ss7::kDltMtp2WithPhdr, withCk));
        auto lines = oracle::fields(path, withCk);
        CHECK_EQ(lines.size(), units.size());
        int mismatches = 0;
        for (std::size_t i = 0; i < units.size() && i < lines.size() && mismatches < 5; ++i) {
            const ss7::SignalUnit& u = *units[i].second;
            std::string want = std::to_string(u.bsn) + "," + std::to_string(u.bib) + "," + std::to_string(u.fsn) + "," +
                               std::to_string(u.fib) + "," + std::to_string(ss7::encode(u)[2] & 0x3F) + ",";
            if (auto st = u.status())
                want += std::to_string(int(*st));
            if (withCk)
                want += ",1";
            if (lines[i] != want) {
                ++mismatches;
                CHECK_STR(lines[i], want);
            }
        }
        unlink(path.c_str());
    }
    check::context.clear();
}

int main()
{
    if (!oracle::haveTshark()) {
        std::printf("tshark missing: skipped\n");
        return 77;
    }
    compareRun("normal-alignment.scn", 0);
    compareRun("pcr-errors.scn", 3);
    return check::result("tst_capture");
}
