#include "ladderhistory.h"

#include <algorithm>

void LadderHistory::add(const LadderRow& unit) {
    m_longestFlight = std::max(m_longestFlight, unit.firstArrived - unit.firstSent);
    if (unit.retransmitted && unit.count == 1) {
        m_copies.push_back({unit.firstSent, unit.firstArrived, unit.fsn, unit.dir});
        if (m_copies.size() > 4096) m_copies.pop_front();
    }
    const int d = unit.dir;
    if (m_last[d] >= 0) {
        // Rows stay sorted by their first unit: a repeat only moves the end
        // of its run.
        LadderRow& last = m_rows[std::size_t(m_last[d])];
        if (last.repeats(unit)) {
            // The run's last unit was drawn as its lower edge; now it is inside.
            touched(last.lastSent);
            last.lastSent = unit.lastSent;
            last.lastArrived = unit.lastArrived;
            last.fsnLast = unit.fsnLast;
            last.count += unit.count;
            return;
        }
    }
    touched(unit.firstSent);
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
    m_open[0].reset();
    m_open[1].reset();
    m_copies.clear();
    touched(INT64_MIN);
}

void LadderHistory::setOpenRun(LadderRow::Dir dir, std::optional<LadderRow> run) {
    auto& open = m_open[dir];
    if (open && run && open->firstSent == run->firstSent) {
        if (open->lastSent != run->lastSent || open->count != run->count) touched(open->lastSent);
    } else if (open || run) {
        touched(std::min(open ? open->firstSent : INT64_MAX, run ? run->firstSent : INT64_MAX));
    }
    open = std::move(run);
}

void LadderHistory::touched(std::int64_t from) {
    m_changes.push_back({++m_revision, from});
    if (m_changes.size() > 512) m_changes.pop_front();
}

std::int64_t LadderHistory::changedSince(std::uint64_t revision) const {
    if (revision >= m_revision) return INT64_MAX;
    if (m_changes.empty() || m_changes.front().revision > revision + 1) return INT64_MIN;
    std::int64_t from = INT64_MAX;
    for (auto c = m_changes.rbegin(); c != m_changes.rend() && c->revision > revision; ++c) from = std::min(from, c->from);
    return from;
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

const LadderRow* LadderHistory::row(std::size_t i) const {
    if (i < m_rows.size()) return &m_rows[i];
    const std::size_t d = i - m_rows.size();
    return d < 2 && m_open[d] ? &*m_open[d] : nullptr;
}

void LadderHistory::markErrored(LadderRow::Dir dir, std::int64_t t, std::int64_t delay) {
    // The unit of `dir` that was coming in at t: its bits reach the receiver
    // from its sending time plus the delay until its arrival.
    for (std::size_t i = m_rows.size(); i-- > 0;) {
        LadderRow& r = m_rows[i];
        if (r.dir != dir) continue;
        const std::int64_t line = std::max<std::int64_t>(1, r.firstArrived - r.firstSent - delay);
        const std::int64_t from = r.firstSent + delay;
        if (t < from) continue;
        const std::int64_t k = (t - from) / line;
        if (k >= r.count + 1) return;   // after this row's last copy: no row of ours
        if (k >= r.count) { if (t - from - r.count * line > line / 4) return; }
        if (r.count == 1 || k == 0) {
            r.errored = true;
            touched(r.firstSent);
            return;
        }
        // One broken copy inside a run: a row of its own, drawn over the band.
        LadderRow broken = r;
        broken.count = 1;
        broken.firstSent = broken.lastSent = r.firstSent + std::min<std::int64_t>(k, r.count - 1) * line;
        broken.firstArrived = broken.lastArrived = broken.firstSent + line + delay;
        if (r.retransmitted) {
            // The copy coming in at t: the last one of the band sent by then.
            for (auto c = m_copies.rbegin(); c != m_copies.rend(); ++c) {
                if (c->dir != dir || c->sent + delay > t) continue;
                if (c->sent >= r.firstSent && c->sent <= r.lastSent) {
                    broken.firstSent = broken.lastSent = c->sent;
                    broken.firstArrived = broken.lastArrived = c->arrived;
                    broken.fsn = c->fsn;
                }
                break;
            }
        }
        broken.fsnLast = broken.fsn;
        broken.errored = true;
        std::size_t at = i + 1;
        while (at < m_rows.size() && m_rows[at].firstSent <= broken.firstSent) ++at;
        touched(broken.firstSent);
        m_rows.insert(m_rows.begin() + std::ptrdiff_t(at), broken);
        for (auto& l : m_last)
            if (l >= std::int64_t(at)) ++l;
        return;
    }
}
