#include "ladderrow.h"

QString LadderRow::label() const {
    const bool lssu = !isMsu() && !isFisu();
    QString s = lssu ? QStringLiteral("LSSU ") + kind : kind;
    s += QStringLiteral("  FSN %1/%2  BSN %3/%4").arg(fsn).arg(fib).arg(bsn).arg(bib);
    if (count > 1) s += QStringLiteral("  ×%1").arg(count);
    return s;
}

bool LadderRow::repeats(const LadderRow& next) const {
    // MSUs, errored and lost units always stand alone: each one matters.
    if (isMsu() || errored || lost || retransmitted) return false;
    if (next.errored || next.lost || next.retransmitted) return false;
    return next.dir == dir && next.kind == kind && next.fsn == fsn && next.fib == fib &&
           next.bsn == bsn && next.bib == bib;
}
