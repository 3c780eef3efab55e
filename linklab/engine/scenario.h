// Scenarios: a small text format of link settings and time-stamped actions at
// A, at B or on the link, read whole and checked before anything runs.
//
//   # comment                      blank lines and comments anywhere
//   rate 64000 | 4800              settings, before the first action
//   delay 15ms                     one-way propagation, 5 to 600 ms
//   ber 1e-6                       bit error rate of both directions
//   method basic | pcr
//   seed 7
//   timer T1..T7|T4n|T4e 12s       a timer's value
//   n1 127 | n2 8000 | tin 4 | tie 1 | m 5 | suerm-t 64 | suerm-d 256 | octets 16
//   onset 32 | abatement 16        receive congestion thresholds (MSUs)
//   at TIME A|B ORDER              a level 3 order: start stop emergency
//                                  emergency-ceases lpo lpr retrieve-bsnt
//                                  retrieve FSNC flush continue clear-rtb
//                                  clear-buffers hold release
//   at TIME A|B send OCTETS [xN] [sio HH]   MSUs with a SIF of OCTETS octets
//   at TIME A|B manual on|off      a tester in place of the point's level 2
//   at TIME A|B inject UNIT [xN] [corrupt]  UNIT: SIO SIN SIE SIOS SIPO SIB
//                                  FISU MSU, then optional bsn= bib= fsn= fib=
//                                  li= (MSU: octets= sio=)
//   at TIME link A|B break|restore the path from that side
//   at TIME link A|B burst BITS    an error burst from that side
//   at TIME link ber RATE
//   run TIME                       the end of the run (required, last)
//
// TIME is a number with s, ms or us (12s, 250ms); actions come in time order.
#pragma once

#include "linklab.h"

#include <string>
#include <vector>

namespace linklab {

struct Action {
    enum Kind : std::uint8_t { Order, Send, Manual, Inject, Break, Restore, Burst, Ber } kind = Order;
    Time at = 0;
    int line = 0;
    Side side = Side::A;
    Command command = Command::Start;
    int argument = 0;    // FSNC, octets, bits
    int copies = 1;
    std::uint8_t sio = 0x85;
    bool flag = false;   // manual on, corrupt
    double value = 0;    // bit error rate
    ss7::SignalUnit unit;
};

struct Scenario {
    Settings settings;
    std::vector<Action> actions;
    Time end = 0;
};

struct ParseResult {
    bool ok = false;
    Scenario scenario;
    int line = 0;        // where the error is (0: the whole text)
    std::string error;   // what was expected
};

ParseResult parseScenario(const std::string& text);

// Plays the scenario on a simulation made from its settings, to its end.
void play(const Scenario& sc, Simulation& sim);

} // namespace linklab
