// What every block of a signalling point shares: the virtual clock with its
// event queue, the trace, and the timers built on them.
#pragma once

#include "linklab.h"

#include <cstdint>
#include <functional>
#include <queue>
#include <string>
#include <vector>

namespace linklab {

// Events are ordered by time, then by the order they were scheduled, so a
// run is the same on every machine.
struct Event {
    Time time;
    std::uint64_t seq;
    std::uint8_t type;
    std::uint8_t side;
    std::uint32_t tag; // timer generation, or what the event type needs
    bool operator>(const Event& o) const { return time != o.time ? time > o.time : seq > o.seq; }
};

enum EventType : std::uint8_t {
    EvTimer,      // tag: timer id << 24 | generation
    EvTxDone,     // a unit (or a run of copies) has left side's transmitter
    EvArrive,     // the oldest unit in flight from `side` reaches the other side
    EvNoise,      // noise from an interrupted path reaches the other side
    EvScript,     // an action the caller queued for this time
};

class Tracer {
public:
    std::function<void(const TraceRecord&)> sink;
    bool keep = false;
    std::vector<TraceRecord> records;
    Time now = 0;

    bool wanted() const { return keep || static_cast<bool>(sink); }
    void emit(TraceRecord&& r)
    {
        if (sink)
            sink(r);
        if (keep)
            records.push_back(std::move(r));
    }
    void text(Side side, TraceKind kind, std::string text)
    {
        if (!wanted())
            return;
        TraceRecord r;
        r.time = now;
        r.kind = kind;
        r.side = side;
        r.text = std::move(text);
        emit(std::move(r));
    }
};

class Clock {
public:
    Time now = 0;
    void schedule(Time t, std::uint8_t type, Side side, std::uint32_t tag = 0)
    {
        queue_.push(Event{t, seq_++, type, static_cast<std::uint8_t>(side), tag});
    }
    bool empty() const { return queue_.empty(); }
    const Event& top() const { return queue_.top(); }
    void pop() { queue_.pop(); }

private:
    std::priority_queue<Event, std::vector<Event>, std::greater<Event>> queue_;
    std::uint64_t seq_ = 0;
};

enum class TimerId : std::uint8_t { T1, T2, T3, T4, T5, T6, T7, Count };
const char* timerName(TimerId id);

// The timers of one point. A stopped or restarted timer's pending event is
// recognised as stale by its generation and ignored.
class PointTimers {
public:
    PointTimers(Clock& clock, Tracer& tracer, Side side) : clock_(clock), tracer_(tracer), side_(side) {}
    void start(TimerId id, Time duration, bool quiet = false);
    void stop(TimerId id);
    bool running(TimerId id) const { return slot(id).running; }
    Time duration(TimerId id) const { return slot(id).duration; }
    // True (and the timer no longer running) when the event is this timer's
    // live expiry.
    bool expire(std::uint32_t tag, TimerId& id);
    void stopAll();

private:
    struct Slot {
        bool running = false;
        bool quiet = false;
        std::uint32_t generation = 0;
        Time duration = 0;
    };
    Slot& slot(TimerId id) { return slots_[static_cast<int>(id)]; }
    const Slot& slot(TimerId id) const { return slots_[static_cast<int>(id)]; }
    Clock& clock_;
    Tracer& tracer_;
    Side side_;
    Slot slots_[static_cast<int>(TimerId::Count)];
};

} // namespace linklab
