#pragma once
#include <QString>
#include <cstdint>
#include <vector>

// One row of the link lab's time-sequence diagram: a signal unit on the line,
// or a run of identical units sent back to back (the FISUs or status units a
// point repeats while it has nothing new to say), which the diagram draws as
// one band: at 64 kbit/s a point sends more than a thousand of them a second.
struct LadderRow {
    enum Dir : std::uint8_t { AtoB, BtoA };
    Dir dir = AtoB;
    // Nanoseconds of simulated time: the first unit leaves its sender at
    // firstSent and is wholly received at firstArrived; the last of a run
    // likewise.
    std::int64_t firstSent = 0, firstArrived = 0;
    std::int64_t lastSent = 0, lastArrived = 0;
    int count = 1;
    // "FISU", "MSU" or the status of an LSSU ("SIO", "SIN", ...).
    QString kind;
    int fsn = 0, fib = 0, bsn = 0, bib = 0, li = 0;
    // A run of retransmitted MSUs (PCR's cycles) spans several FSNs: the
    // last one's.
    int fsnLast = 0;
    bool errored = false;        // hit by line errors: the receiver drops it
    bool retransmitted = false;  // an MSU sent again (basic or PCR)
    bool lost = false;           // never arrived (the link was broken)
    // Index of the unit in the run's trace, for the unit's decoding.
    std::size_t traceIndex = 0;

    bool isMsu() const { return kind == QLatin1String("MSU"); }
    bool isFisu() const { return kind == QLatin1String("FISU"); }
    // The label the diagram writes beside the unit.
    QString label() const;
    // Whether a unit with these fields continues this row's run.
    bool repeats(const LadderRow& next) const;
};
