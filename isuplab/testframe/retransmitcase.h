#pragma once

// The exchange of question 5 of part one: point A sends two message signal
// units to point B, the first arrives intact, the second corrupted, and B
// answers with a request for retransmission whose BSN and BIB the student
// gives. The picture draws these numbers and a screen reader reads them from
// here, so both say the same; the answer follows from them by the basic
// method of error correction.
namespace part1 {

struct SentUnit {
    int fsn;
    int fib;
    bool corrupted;
};

inline constexpr SentUnit kRetransmitSent[] = {{125, 1, false}, {126, 1, true}};

struct Reply {
    int bsn;
    int bib;
};

// B acknowledges the last unit it took in sequence and, as a negative
// acknowledgement, inverts its backward indicator bit, which stood equal
// to A's forward indicator bit while the units were taken.
constexpr Reply retransmitRequest() {
    Reply r{-1, -1};
    for (const SentUnit& u : kRetransmitSent) {
        if (u.corrupted) return {r.bsn, 1 - u.fib};
        r = {u.fsn, u.fib};
    }
    return r;
}

} // namespace part1
