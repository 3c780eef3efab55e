#include "linklab.h"

namespace linklab {

struct Simulation::Impl {
    Settings settings;
    Time now = 0;
    Counters counters[2];
    std::vector<TraceRecord> trace;
};

Simulation::Simulation(const Settings& s) : d(std::make_unique<Impl>()) { d->settings = s; }
Simulation::~Simulation() = default;
const Settings& Simulation::settings() const { return d->settings; }
Time Simulation::now() const { return d->now; }
void Simulation::command(Side, Command, int) {}
bool Simulation::sendMessage(Side, std::uint8_t, std::vector<std::uint8_t>) { return false; }
void Simulation::interrupt(Side, bool) {}
void Simulation::setBitErrorRate(double) {}
void Simulation::errorBurst(Side, int) {}
void Simulation::setManual(Side, bool) {}
void Simulation::inject(Side, const ss7::SignalUnit&, int, bool) {}
bool Simulation::step() { return false; }
void Simulation::runUntil(Time t) { d->now = t; }
LscState Simulation::lscState(Side) const { return LscState::OutOfService; }
IacState Simulation::iacState(Side) const { return IacState::Idle; }
const Counters& Simulation::counters(Side s) const { return d->counters[int(s)]; }
void Simulation::setTraceSink(std::function<void(const TraceRecord&)>) {}
void Simulation::keepTrace(bool) {}
const std::vector<TraceRecord>& Simulation::trace() const { return d->trace; }
bool writePcap(const std::vector<TraceRecord>&, const std::string&, std::uint32_t, bool) { return false; }

} // namespace linklab
