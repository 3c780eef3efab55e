// Names of the engine's enumerations as the trace prints them, the timer
// defaults and the check of the settings.
#include "linklab.h"

#include <cmath>
#include <cstdio>

namespace linklab {

const char* sideName(Side s) { return s == Side::A ? "A" : "B"; }

const char* commandName(Command c)
{
    switch (c) {
    case Command::Start: return "start";
    case Command::Stop: return "stop";
    case Command::Emergency: return "emergency";
    case Command::EmergencyCeases: return "emergency ceases";
    case Command::LocalProcessorOutage: return "local processor outage";
    case Command::LocalProcessorRecovered: return "local processor recovered";
    case Command::RetrieveBsnt: return "retrieve BSNT";
    case Command::RetrievalRequestAndFsnc: return "retrieval request and FSNC";
    case Command::FlushBuffers: return "flush buffers";
    case Command::Continue: return "continue";
    case Command::ClearRtb: return "clear RTB";
    case Command::ClearBuffers: return "clear buffers";
    case Command::HoldReceiveBuffer: return "hold receive buffer";
    case Command::ReleaseReceiveBuffer: return "release receive buffer";
    }
    return "?";
}

const char* indicationName(Indication i)
{
    switch (i) {
    case Indication::InService: return "in service";
    case Indication::OutOfService: return "out of service";
    case Indication::RemoteProcessorOutage: return "remote processor outage";
    case Indication::RemoteProcessorRecovered: return "remote processor recovered";
    case Indication::MessageReceived: return "message received";
    case Indication::BsntRetrieved: return "BSNT";
    case Indication::BsntNotRetrievable: return "BSNT not retrievable";
    case Indication::RetrievedMessage: return "retrieved message";
    case Indication::RetrievalComplete: return "retrieval complete";
    case Indication::RetrievalNotPossible: return "retrieval not possible";
    case Indication::RtbCleared: return "RTB cleared";
    case Indication::RbCleared: return "RB cleared";
    case Indication::LinkCongested: return "link congested";
    case Indication::LinkCongestionCeased: return "link congestion ceased";
    }
    return "?";
}

const char* reasonName(OutOfServiceReason r)
{
    switch (r) {
    case OutOfServiceReason::None: return "none";
    case OutOfServiceReason::LocalStop: return "stop";
    case OutOfServiceReason::T1Expired: return "T1 expired";
    case OutOfServiceReason::T2Expired: return "T2 expired";
    case OutOfServiceReason::T3Expired: return "T3 expired";
    case OutOfServiceReason::ProvingFailed: return "alignment not possible";
    case OutOfServiceReason::SuermThreshold: return "signal unit error rate";
    case OutOfServiceReason::AbnormalBsn: return "abnormal BSN";
    case OutOfServiceReason::AbnormalFib: return "abnormal FIB";
    case OutOfServiceReason::ExcessiveDelay: return "T7 excessive delay of acknowledgement";
    case OutOfServiceReason::RemoteCongestion: return "T6 excessive congestion";
    case OutOfServiceReason::ReceivedSios: return "SIOS received";
    case OutOfServiceReason::ReceivedSio: return "SIO received";
    case OutOfServiceReason::ReceivedSinSie: return "SIN/SIE received";
    }
    return "?";
}

const char* lscStateName(LscState s)
{
    switch (s) {
    case LscState::PowerOff: return "Power off";
    case LscState::OutOfService: return "Out of service";
    case LscState::InitialAlignment: return "Initial alignment";
    case LscState::AlignedReady: return "Aligned ready";
    case LscState::AlignedNotReady: return "Aligned not ready";
    case LscState::InService: return "In service";
    case LscState::ProcessorOutage: return "Processor outage";
    }
    return "?";
}

const char* iacStateName(IacState s)
{
    switch (s) {
    case IacState::Idle: return "Idle";
    case IacState::NotAligned: return "Not aligned";
    case IacState::Aligned: return "Aligned";
    case IacState::Proving: return "Proving";
    }
    return "?";
}

const char* traceKindName(TraceKind k)
{
    switch (k) {
    case TraceKind::Sent: return "sent";
    case TraceKind::SentRepeat: return "sent again";
    case TraceKind::Received: return "received";
    case TraceKind::ReceivedRepeat: return "received again";
    case TraceKind::LineError: return "line error";
    case TraceKind::State: return "state";
    case TraceKind::TimerStarted: return "timer started";
    case TraceKind::TimerStopped: return "timer stopped";
    case TraceKind::TimerExpired: return "timer expired";
    case TraceKind::Command: return "command";
    case TraceKind::Indication: return "indication";
    case TraceKind::Link: return "link";
    }
    return "?";
}

std::string formatRecord(const TraceRecord& r)
{
    char head[64];
    std::snprintf(head, sizeof head, "%11.6f %s ", double(r.time) / kSecond, sideName(r.side));
    std::string s = head;
    switch (r.kind) {
    case TraceKind::Sent:
        return s + "sent     " + ss7::describe(r.su);
    case TraceKind::Received:
        return s + "received " + ss7::describe(r.su) + (r.errored ? " ERRORED " + r.text : "");
    case TraceKind::SentRepeat:
    case TraceKind::ReceivedRepeat: {
        char rep[48];
        std::snprintf(rep, sizeof rep, "%s x%u ", r.kind == TraceKind::SentRepeat ? "sent    " : "received", r.count);
        return s + rep + ss7::describe(r.su);
    }
    default:
        return s + traceKindName(r.kind) + ": " + r.text;
    }
}

Timers Timers::defaults(int bitRate)
{
    Timers t;
    const bool slow = bitRate < 64000;
    t.t1 = slow ? seconds(550) : seconds(45);
    t.t2 = seconds(10);
    t.t3 = seconds(1);
    // Proving periods are defined by octets: 2^16 normal, 2^12 emergency.
    t.t4n = static_cast<Time>(65536.0 * 8 / bitRate * kSecond);
    t.t4e = static_cast<Time>(4096.0 * 8 / bitRate * kSecond);
    t.t5 = milliseconds(100);
    t.t6 = slow ? seconds(10) : seconds(5);
    t.t7 = slow ? seconds(5) : seconds(1);
    return t;
}

Timers Timers::resolved(int bitRate) const
{
    Timers d = defaults(bitRate), r = *this;
    for (auto m : {&Timers::t1, &Timers::t2, &Timers::t3, &Timers::t4n, &Timers::t4e, &Timers::t5, &Timers::t6, &Timers::t7})
        if (r.*m <= 0)
            r.*m = d.*m;
    return r;
}

std::string Settings::validate() const
{
    if (bitRate != 64000 && bitRate != 4800)
        return "bit rate must be 64000 or 4800 bit/s";
    if (delay < milliseconds(5) || delay > milliseconds(600))
        return "delay must be 5 to 600 ms";
    if (!(ber >= 0.0 && ber <= 0.01))
        return "bit error rate must be 0 to 0.01";
    if (pcrN1 < 1 || pcrN1 > 127)
        return "N1 must be 1 to 127";
    if (pcrN2 < 300 || pcrN2 > 1000000)
        return "N2 must be 300 to 1000000 octets";
    if (tin < 1 || tie < 1 || provingAttempts < 1 || suermT < 1 || suermD < 1 || octetN < 1)
        return "monitor thresholds must be positive";
    if (congestionAbatement < 0 || congestionOnset <= congestionAbatement)
        return "congestion onset must be above abatement";
    if (txBufferLimit < 1)
        return "transmit buffer limit must be positive";
    for (Time t : {timers.t1, timers.t2, timers.t3, timers.t4n, timers.t4e, timers.t5, timers.t6, timers.t7})
        if (t < 0 || t > seconds(3600))
            return "timers must be 0 (default) to 3600 s";
    return {};
}

} // namespace linklab
