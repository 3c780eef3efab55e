#include "ladderrow.h"

QString LadderRow::label() const {
    if (retransmitted && count > 1)
        return QStringLiteral("MSU  FSN %1…%2  BSN %3/%4  ×%5").arg(fsn).arg(fsnLast).arg(bsn).arg(bib).arg(count);
    const bool lssu = !isMsu() && !isFisu();
    QString s = lssu ? QStringLiteral("LSSU ") + kind : kind;
    s += QStringLiteral("  FSN %1/%2  BSN %3/%4").arg(fsn).arg(fib).arg(bsn).arg(bib);
    if (count > 1) s += QStringLiteral("  ×%1").arg(count);
    return s;
}

bool LadderRow::repeats(const LadderRow& next) const {
    // MSUs sent again one after another (PCR's cycles) make one band.
    if (retransmitted && next.retransmitted && !errored && !lost && !next.errored && !next.lost)
        return next.dir == dir && next.bsn == bsn && next.bib == bib;
    // New MSUs, errored and lost units stand alone: each one matters.
    if (isMsu() || errored || lost || retransmitted) return false;
    if (next.errored || next.lost || next.retransmitted) return false;
    return next.dir == dir && next.kind == kind && next.fsn == fsn && next.fib == fib &&
           next.bsn == bsn && next.bib == bib;
}
