// linklab-run SCENARIO [--pcap FILE] [--quiet]: plays a scenario and prints
// its trace, one line per unit, state change, timer and indication.
#include "linklab.h"
#include "scenario.h"

#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>

using namespace linklab;

static int usage()
{
    std::fprintf(stderr, "usage: linklab-run SCENARIO [--pcap FILE] [--quiet]\n");
    return 2;
}

int main(int argc, char** argv)
{
    const char* path = nullptr;
    const char* pcap = nullptr;
    bool quiet = false;
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--pcap") && i + 1 < argc)
            pcap = argv[++i];
        else if (!std::strcmp(argv[i], "--quiet"))
            quiet = true;
        else if (argv[i][0] == '-' || path)
            return usage();
        else
            path = argv[i];
    }
    if (!path)
        return usage();
    std::ifstream f(path, std::ios::binary);
    if (!f) {
        std::fprintf(stderr, "%s: cannot read the file\n", path);
        return 2;
    }
    std::ostringstream text;
    text << f.rdbuf();
    ParseResult r = parseScenario(text.str());
    if (!r.ok) {
        if (r.line > 0)
            std::fprintf(stderr, "%s:%d: %s\n", path, r.line, r.error.c_str());
        else
            std::fprintf(stderr, "%s: %s\n", path, r.error.c_str());
        return 2;
    }
    Simulation sim(r.scenario.settings);
    sim.keepTrace(pcap != nullptr);
    if (!quiet)
        sim.setTraceSink([](const TraceRecord& rec) { std::puts(formatRecord(rec).c_str()); });
    play(r.scenario, sim);
    for (Side s : {Side::A, Side::B}) {
        const Counters& c = sim.counters(s);
        std::printf("end %s: %s, units sent %llu received %llu in error %llu, MSUs delivered %llu retransmitted %llu\n",
                    sideName(s), lscStateName(sim.lscState(s)), (unsigned long long)c.unitsSent,
                    (unsigned long long)c.unitsReceived, (unsigned long long)c.unitsErrored,
                    (unsigned long long)c.msusDelivered, (unsigned long long)c.msusRetransmitted);
    }
    if (pcap && !writePcap(sim.trace(), pcap)) {
        std::fprintf(stderr, "%s: cannot write the capture\n", pcap);
        return 1;
    }
    return 0;
}
