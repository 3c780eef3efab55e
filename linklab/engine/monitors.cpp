// Delimitation and error detection in both directions, and the two error
// rate monitors they feed.
#include "blocks.h"

namespace linklab {

void Aerm::suInError()
{
    if (!active_)
        return;
    // The threshold itself is still tolerated: the unit after it aborts.
    if (ca_ >= ti_) {
        p_.iac.abortProving();
        return;
    }
    ++ca_;
}

void Suerm::received(std::uint64_t units, bool inError)
{
    if (!active_)
        return;
    if (inError && ++cs_ >= p_.settings.suermT) {
        active_ = false;
        p_.lsc.linkFailure(OutOfServiceReason::SuermThreshold);
        return;
    }
    nsu_ += units;
    const std::uint64_t d = static_cast<std::uint64_t>(p_.settings.suermD);
    if (nsu_ >= d) {
        std::uint64_t leaks = nsu_ / d;
        nsu_ %= d;
        cs_ = leaks >= static_cast<std::uint64_t>(cs_) ? 0 : cs_ - static_cast<int>(leaks);
    }
}

Daedr::Daedr(Point& p) : p_(p), rx_(ss7::kMaxUnitOctets)
{
    // The line starts idle with flags: the first unit is delimited.
    std::vector<std::uint8_t> flag;
    ss7::appendFlag(flag);
    rx_.feed(flag, out_);
}

void Daedr::unitIntact(const ss7::SignalUnit& su, std::uint64_t copies, bool repeat)
{
    if (octetCounting_) {
        octetCounting_ = false;
        p_.tracer.text(p_.side, TraceKind::LineError, "octet counting ends");
    }
    p_.counters.unitsReceived += copies;
    if (p_.tracer.wanted()) {
        TraceRecord r;
        r.time = p_.clock.now;
        r.side = p_.side;
        r.su = su;
        if (repeat) {
            r.kind = TraceKind::ReceivedRepeat;
            r.count = static_cast<std::uint32_t>(copies);
        } else {
            r.kind = TraceKind::Received;
        }
        p_.tracer.emit(std::move(r));
    }
    p_.suerm.received(copies, false);
    if (!repeat)
        p_.rc.unit(su, 1);
}

void Daedr::lineBits(std::span<const std::uint8_t> bits)
{
    if (needFlag_) {
        // The first flag after a broken path: its bits were noise, the
        // transmitter's flag before the next unit restores delimitation.
        std::vector<std::uint8_t> flag;
        ss7::appendFlag(flag);
        rx_.feed(flag, out_);
        needFlag_ = false;
    }
    const bool counting = octetCounting_;
    rx_.feed(bits, out_);
    if (counting)
        countOctets(static_cast<int>(bits.size()));
    auto outputs = std::move(out_);
    for (auto& o : outputs) {
        switch (o.event) {
        case ss7::FlagReceiver::Event::Frame: {
            ss7::Decoded d = ss7::decode(o.octets);
            if (d.error == ss7::DecodeError::None)
                correctUnit(d.su);
            else
                suInError(&d.su, ss7::decodeErrorName(d.error));
            break;
        }
        case ss7::FlagReceiver::Event::NotOctets:
            suInError(nullptr, "not a whole number of octets");
            break;
        case ss7::FlagReceiver::Event::SevenOnes:
            lossOfAlignment("seven ones");
            break;
        case ss7::FlagReceiver::Event::TooLong:
            lossOfAlignment("unit too long");
            break;
        }
    }
    out_ = std::move(outputs);
}

void Daedr::noise(int bits)
{
    if (!needFlag_) {
        rx_.reset();
        needFlag_ = true;
    }
    lossOfAlignment("no flags on the line");
    countOctets(bits);
}

void Daedr::lossOfAlignment(const char* why)
{
    if (octetCounting_)
        return;
    octetCounting_ = true;
    ocBits_ = 0;
    p_.tracer.text(p_.side, TraceKind::LineError, std::string("alignment lost (") + why + "): octet counting");
}

void Daedr::countOctets(int bits)
{
    ocBits_ += bits;
    const int block = p_.settings.octetN * 8;
    while (ocBits_ >= block && octetCounting_) {
        ocBits_ -= block;
        p_.counters.unitsErrored++;
        p_.suerm.received(0, true);
        p_.aerm.suInError();
    }
}

void Daedr::suInError(const ss7::SignalUnit* su, const char* why)
{
    if (p_.tracer.wanted()) {
        TraceRecord r;
        r.time = p_.clock.now;
        r.side = p_.side;
        r.kind = TraceKind::Received;
        r.errored = true;
        r.text = why;
        if (su)
            r.su = *su;
        else
            r.kind = TraceKind::LineError;
        p_.tracer.emit(std::move(r));
    }
    if (octetCounting_)
        return; // counted by octets until a correct unit
    p_.counters.unitsErrored++;
    p_.suerm.received(1, true);
    p_.aerm.suInError();
}

void Daedr::correctUnit(const ss7::SignalUnit& su) { unitIntact(su, 1); }

void Daedt::build(Frame& f, bool corruptCheckBits)
{
    ss7::encodeInto(f.su, f.octets);
    if (corruptCheckBits)
        f.octets.back() ^= 0x01;
    f.lineBits = ss7::stuffedBitCount(f.octets) + 8;
}

} // namespace linklab
