#pragma once
#include "ladderrow.h"

#include <cstdint>
#include <deque>
#include <optional>

// The rows of the time-sequence diagram as a run produces them, in the order
// units leave their senders. Repeats of the same unit fold into the row
// before them of the same direction; a run of a simulated hour stays within
// `capacity` rows by letting the oldest go.
class LadderHistory {
public:
    explicit LadderHistory(std::size_t capacity = 1'000'000) : m_capacity(capacity) {}

    void add(const LadderRow& unit);
    // The unit of direction `dir` that was arriving at time t (over a link of
    // this delay) was found broken: its row is marked, or, inside a run of
    // repeats, the broken copy gets a row of its own.
    void markErrored(LadderRow::Dir dir, std::int64_t t, std::int64_t delay);
    // The copies a point is sending now that are not yet reported as a run:
    // drawn after the rows, replaced when the run is reported.
    void setOpenRun(LadderRow::Dir dir, std::optional<LadderRow> run);
    const std::optional<LadderRow>& openRun(LadderRow::Dir dir) const { return m_open[dir]; }
    // Row i: rows() first, then the open runs as rows().size() + direction.
    const LadderRow* row(std::size_t i) const;
    void clear();

    const std::deque<LadderRow>& rows() const { return m_rows; }
    // The row a repeat of direction `dir` would fold into (the last one of
    // that direction), if any: its run may still grow.
    std::optional<std::size_t> growing(LadderRow::Dir dir) const {
        return m_last[dir] >= 0 ? std::optional<std::size_t>(std::size_t(m_last[dir])) : std::nullopt;
    }
    // Rows let go at the front since the run began.
    std::size_t dropped() const { return m_dropped; }
    // Longest time one unit spent on the line so far.
    std::int64_t longestFlight() const { return m_longestFlight; }
    // Every change counts one revision and notes the earliest moment of
    // the diagram it alters, so a view that keeps its picture draws again
    // only from there: the moment the earliest change after `revision`
    // alters (INT64_MAX: none; INT64_MIN: too long ago to tell).
    std::uint64_t revision() const { return m_revision; }
    std::int64_t changedSince(std::uint64_t revision) const;
    // Index of the first row that may still be on the line at time t: rows
    // before it have all arrived by then.
    std::size_t firstAround(std::int64_t t) const;

private:
    std::deque<LadderRow> m_rows;
    std::size_t m_capacity;
    std::size_t m_dropped = 0;
    std::int64_t m_longestFlight = 0;
    // The last row of each direction, where a repeat folds in.
    std::int64_t m_last[2] = {-1, -1};
    std::optional<LadderRow> m_open[2];
    void touched(std::int64_t from);
    std::uint64_t m_revision = 0;
    struct Change { std::uint64_t revision; std::int64_t from; };
    std::deque<Change> m_changes;
    // The MSUs sent again lately, one by one: a band of them cycles through
    // several FSNs in units of unequal length (zero insertion), so a broken
    // one inside it is found here, with its own FSN and times.
    struct Copy { std::int64_t sent, arrived; int fsn; LadderRow::Dir dir; };
    std::deque<Copy> m_copies;
};
