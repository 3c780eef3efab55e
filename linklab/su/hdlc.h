// Delimitation on the line: flags, zero insertion on the way out, flag
// hunting, zero deletion and the detection of lost alignment on the way in.
// Bits are one per byte (0/1), bit 1 of every octet first, as transmitted.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace ss7 {

inline constexpr std::uint8_t kFlag = 0x7E;

// Appends the octets with a zero after every five consecutive ones.
void appendStuffed(std::span<const std::uint8_t> octets, std::vector<std::uint8_t>& bits);
// Appends one flag (never stuffed).
void appendFlag(std::vector<std::uint8_t>& bits);
// Number of bits the octets take on the line after zero insertion.
int stuffedBitCount(std::span<const std::uint8_t> octets);

// Receiving side of delimitation. feed() takes line bits and reports what a
// flag closed or what broke alignment; the caller decides what an error means.
class FlagReceiver {
public:
    enum class Event : std::uint8_t {
        Frame,       // octets between two flags, a whole number of octets
        NotOctets,   // the bits between two flags are not a whole number of octets
        SevenOnes,   // more than six consecutive ones: alignment lost
        TooLong,     // longer than any signal unit: alignment lost
    };
    struct Output {
        Event event;
        std::vector<std::uint8_t> octets; // Frame only
    };

    explicit FlagReceiver(int maxOctets);

    // Feeds bits; what they complete is appended to out (cleared first).
    void feed(std::span<const std::uint8_t> bits, std::vector<Output>& out);
    // True right after a flag with nothing collected since: the next bits
    // begin a new unit. The engine takes its fast path only then.
    bool atBoundary() const { return inFrame_ && bits_.empty() && ones_ == 0; }
    // True while the receiver hunts for a flag after alignment was lost.
    bool hunting() const { return !inFrame_; }
    void reset();

private:
    void closeFrame(std::vector<Output>& out);

    int maxBits_;
    bool inFrame_ = false;
    int ones_ = 0;
    bool abortReported_ = false;
    std::vector<std::uint8_t> bits_;
};

} // namespace ss7
