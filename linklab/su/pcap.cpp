#include "pcap.h"

#include <vector>

namespace ss7 {

namespace {
void put32(std::vector<std::uint8_t>& b, std::uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        b.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}
void put16(std::vector<std::uint8_t>& b, std::uint16_t v)
{
    b.push_back(static_cast<std::uint8_t>(v));
    b.push_back(static_cast<std::uint8_t>(v >> 8));
}
} // namespace

PcapWriter::PcapWriter(const std::string& path, std::uint32_t linkType, bool withCheckBits)
    : linkType_(linkType), withCheckBits_(withCheckBits && linkType != kDltMtp2WithPhdr)
{
    f_ = std::fopen(path.c_str(), "wb");
    if (!f_)
        return;
    std::vector<std::uint8_t> h;
    put32(h, 0xA1B23C4D); // nanosecond timestamps
    put16(h, 2);
    put16(h, 4);
    put32(h, 0);
    put32(h, 0);
    put32(h, 65535);
    put32(h, linkType);
    failed_ = std::fwrite(h.data(), 1, h.size(), f_) != h.size();
}

PcapWriter::~PcapWriter() { close(); }

void PcapWriter::write(std::int64_t timeNs, bool sent, std::span<const std::uint8_t> unit, std::uint16_t linkNumber)
{
    if (!f_)
        return;
    std::size_t n = unit.size();
    if (!withCheckBits_ && n >= 2)
        n -= 2;
    std::vector<std::uint8_t> r;
    std::uint32_t caplen = static_cast<std::uint32_t>(n + (linkType_ == kDltMtp2WithPhdr ? 4 : 0));
    if (timeNs < 0)
        timeNs = 0;
    put32(r, static_cast<std::uint32_t>(timeNs / 1000000000));
    put32(r, static_cast<std::uint32_t>(timeNs % 1000000000));
    put32(r, caplen);
    put32(r, caplen);
    if (linkType_ == kDltMtp2WithPhdr) {
        r.push_back(sent ? 1 : 0);
        r.push_back(0); // basic format: 7-bit sequence numbers
        // The pseudo-header's link number is in network byte order.
        r.push_back(static_cast<std::uint8_t>(linkNumber >> 8));
        r.push_back(static_cast<std::uint8_t>(linkNumber));
    }
    r.insert(r.end(), unit.begin(), unit.begin() + static_cast<std::ptrdiff_t>(n));
    if (std::fwrite(r.data(), 1, r.size(), f_) != r.size())
        failed_ = true;
}

bool PcapWriter::close()
{
    if (!f_)
        return false;
    bool good = std::fclose(f_) == 0 && !failed_;
    f_ = nullptr;
    return good;
}

} // namespace ss7
