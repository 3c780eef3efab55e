#include "ladderstyle.h"

namespace ladder {

QColor colorOf(const LadderRow& r) {
    if (r.errored || r.lost) return kError;
    if (r.retransmitted) return kRetransmitted;
    if (r.isMsu()) return kMsu;
    if (r.isFisu()) return kFisu;
    return kLssu;
}

QString timeText(std::int64_t ns, std::int64_t step) {
    // Digits after the decimal comma that the step needs.
    auto decimals = [](std::int64_t stepIn, std::int64_t unit) {
        int d = 0;
        for (std::int64_t s = unit; s > stepIn && d < 6; s /= 10) ++d;
        return d;
    };
    QString s;
    if (ns < 1'000'000'000 && step < 1'000'000) {
        s = QString::number(double(ns) / 1e6, 'f', decimals(step, 1'000'000)) + QStringLiteral(" мс");
    } else if (ns < 60'000'000'000LL) {
        s = QString::number(double(ns) / 1e9, 'f', decimals(step, 1'000'000'000)) + QStringLiteral(" с");
    } else {
        const std::int64_t sec = ns / 1'000'000'000;
        s = QStringLiteral("%1:%2:%3").arg(sec / 3600).arg(sec / 60 % 60, 2, 10, QLatin1Char('0'))
                .arg(sec % 60, 2, 10, QLatin1Char('0'));
    }
    return s.replace(QLatin1Char('.'), QLatin1Char(','));
}

} // namespace ladder
