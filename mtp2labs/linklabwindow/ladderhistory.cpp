#include "ladderhistory.h"

#include <algorithm>

void LadderHistory::add(const LadderRow& unit) {
    m_longestFlight = std::max(m_longestFlight, unit.firstArrived - unit.firstSent);
    const int d = unit.dir;
    if (m_last[d] >= 0) {
        // Rows stay sorted by their first unit: a repeat only moves the end
        // of its run.
        LadderRow& last = m_rows[std::size_t(m_last[d])];
        if (last.repeats(unit)) {
            last.lastSent = unit.lastSent;
            last.lastArrived = unit.lastArrived;
            last.count += unit.count;
            return;
        }
    }
    m_rows.push_back(unit);
    m_last[d] = std::int64_t(m_rows.size()) - 1;
    if (m_rows.size() > m_capacity) {
        m_rows.pop_front();
        ++m_dropped;
        for (auto& l : m_last) l = l > 0 ? l - 1 : -1;
    }
}

void LadderHistory::clear() {
    m_rows.clear();
    m_dropped = 0;
    m_longestFlight = 0;
    m_last[0] = m_last[1] = -1;
}

std::size_t LadderHistory::firstAround(std::int64_t t) const {
    const std::int64_t from = t - m_longestFlight;
    auto it = std::lower_bound(m_rows.begin(), m_rows.end(), from,
                               [](const LadderRow& r, std::int64_t v) { return r.firstSent < v; });
    std::size_t i = std::size_t(it - m_rows.begin());
    // A run of repeats that began earlier may last into t: the row before
    // the first found one of each direction.
    bool seen[2] = {false, false};
    std::size_t first = i;
    for (std::size_t j = i; j > 0 && i - j < 64 && !(seen[0] && seen[1]); --j) {
        const LadderRow& r = m_rows[j - 1];
        if (seen[r.dir]) continue;
        seen[r.dir] = true;
        if (r.lastArrived >= t) first = j - 1;
    }
    return first;
}

void LadderHistory::markErrored(LadderRow::Dir dir, std::int64_t sent, std::int64_t lineTime) {
    const std::int64_t tol = std::max<std::int64_t>(lineTime / 2, 1);
    // The row is among the last ones: search back from the end.
    for (std::size_t i = m_rows.size(); i-- > 0;) {
        LadderRow& r = m_rows[i];
        if (r.lastSent + tol < sent) {
            if (r.dir == dir) return;   // sent before anything of this direction we know
            continue;
        }
        if (r.dir != dir || r.firstSent - tol > sent) continue;
        if (r.count == 1 || std::llabs(r.firstSent - sent) <= tol) {
            r.errored = true;
            return;
        }
        // One broken copy inside a run: a row of its own, drawn over the band.
        LadderRow broken = r;
        broken.count = 1;
        const std::int64_t flight = r.firstArrived - r.firstSent;
        broken.firstSent = broken.lastSent = sent;
        broken.firstArrived = broken.lastArrived = sent + flight;
        broken.errored = true;
        std::size_t at = i + 1;
        while (at < m_rows.size() && m_rows[at].firstSent <= sent) ++at;
        m_rows.insert(m_rows.begin() + std::ptrdiff_t(at), broken);
        for (auto& l : m_last)
            if (l >= std::int64_t(at)) ++l;
        return;
    }
}
