// Capture files that standard analysers read: classic pcap with the MTP2 link
// types, one record per signal unit (octets between the flags).
#pragma once

#include <cstdint>
#include <cstdio>
#include <span>
#include <string>

namespace ss7 {

inline constexpr std::uint32_t kDltMtp2WithPhdr = 139;
inline constexpr std::uint32_t kDltMtp2 = 140;

class PcapWriter {
public:
    // linkType 139 adds the four-octet pseudo-header (sent flag, Annex A flag,
    // link number) so the direction of every unit survives; 140 is the bare
    // unit. withCheckBits keeps the two check octets in each record; only
    // with 140, and analysers must be told the capture holds them (tshark:
    // -o mtp2.capture_contains_frame_check_sequence:TRUE). Records of 139
    // are read as units without check bits, so there they are always left out.
    PcapWriter(const std::string& path, std::uint32_t linkType = kDltMtp2WithPhdr, bool withCheckBits = false);
    ~PcapWriter();
    PcapWriter(const PcapWriter&) = delete;
    PcapWriter& operator=(const PcapWriter&) = delete;

    bool ok() const { return f_ != nullptr; }
    // timeNs: capture time in nanoseconds; sent: the unit leaves the side the
    // capture is taken at. unit: octets between the flags, check bits included.
    void write(std::int64_t timeNs, bool sent, std::span<const std::uint8_t> unit, std::uint16_t linkNumber = 0);
    bool close();

private:
    std::FILE* f_ = nullptr;
    std::uint32_t linkType_;
    bool withCheckBits_;
    bool failed_ = false;
};

} // namespace ss7
