#pragma once
// Messages the tests share: the course's two (the coding example's IAM and
// the one captured for the second test), and a seeded generator of messages
// with varied field values for the encoder.
#include "isupcodec.h"
#include "isupdata.h"

#include <random>
#include <string>

namespace corpus {

// The coding example: an IAM as a signal unit without flags, from BSN.
inline const char* const kExample =
    "D7 C9 25 85 C1 64 00 38 03 00 01 01 48 00 0A 03 02 0A 08 "
    "83 90 93 25 22 89 28 0F 0A 07 03 13 24 24 55 46 18 08 01 00 00";
// The message of the second test, as the trace tool printed it.
inline const char* const kCaptured =
    "TLink1A 00:02.725 \r\n"
    "000:   F4 DE 22 85   01 60 10 08   50 01 01 00   48 00 0A 03\r\n"
    "010:   02 0A 08 83   90 18 32 52   85 51 0F 0A   07 03 13 83\r\n"
    "020:   21 46 48 22   00\r\n";

inline isup::Octets octets(const std::string& hex) {
    isup::Octets o;
    std::string e;
    isup::parseHex(hex, o, e);
    return o;
}

// The message types the encoder writes with their own fields.
inline constexpr int kEncoded[] = {0x01, 0x06, 0x09, 0x0C, 0x10};

inline std::string digits(std::mt19937& g, int min, int max, bool st) {
    std::uniform_int_distribution<int> len(min, max), d(0, 9);
    std::string s;
    for (int n = len(g); n > 0; --n) s += char('0' + d(g));
    if (st) s += 'F';
    return s;
}

// A message of type `type` with every field drawn at random within its range.
inline isup::Message randomMessage(std::mt19937& g, int type) {
    auto r = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(g); };
    isup::Message m;
    m.type = type;
    m.ni = r(0, 3);
    m.dpc = r(0, 0x3FFF);
    m.opc = r(0, 0x3FFF);
    m.sls = r(0, 15);
    m.cic = r(0, 0xFFF);
    m.bsn = r(0, 127);
    m.bib = r(0, 1);
    m.fsn = r(0, 127);
    m.fib = r(0, 1);
    m.nci = r(0, 0x1F);
    m.fci = r(0, 0xFFFF) & ~0x0800;   // bit L of the second octet is spare
    m.cpc = r(0, 0xFF);
    m.tmr = r(0, 0xFF);
    m.called.nature = r(1, 4);
    m.called.plan = r(0, 7);
    m.called.flag = r(0, 1);
    m.called.digits = digits(g, 1, 16, r(0, 1));
    m.hasCalling = r(0, 1);
    m.calling.nature = r(1, 4);
    m.calling.plan = r(0, 7);
    m.calling.flag = r(0, 1);
    m.calling.presentation = r(0, 3);
    m.calling.screening = r(0, 3);
    m.calling.digits = digits(g, 1, 16, false);
    m.hasOfci = r(0, 1);
    m.ofci = r(0, 1) << 7 | r(0, 1) << 2 | r(0, 3);
    m.bci = r(0, 0xFFFF);
    m.hasCause = type == 0x0C || r(0, 1);
    m.causeLocation = r(0, 15);
    m.causeStandard = r(0, 3);
    m.causeValue = r(0, 127);
    return m;
}

} // namespace corpus
