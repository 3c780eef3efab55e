#pragma once
// The format of each message type: its mandatory fixed parameters with their
// lengths, its mandatory variable parameters (one pointer each) and whether an
// optional part (one more pointer) follows, as the message tables of Q.763
// give them. The decoder follows them; the encoder writes them.
#include <cstdint>

namespace isup {

struct FixedParameter {
    std::uint8_t code;
    std::uint8_t length;
};

struct MessageFormat {
    std::uint8_t type;
    FixedParameter fixed[4];
    int fixedCount;
    std::uint8_t variable[2];
    int variableCount;
    bool optional;
};

inline constexpr MessageFormat kFormats[] = {
    {0x01, {{0x06, 1}, {0x07, 2}, {0x09, 1}, {0x02, 1}}, 4, {0x04}, 1, true},   // IAM
    {0x02, {}, 0, {0x05}, 1, true},                                             // SAM
    {0x03, {{0x0E, 2}}, 1, {}, 0, true},                                        // INR
    {0x04, {{0x0F, 2}}, 1, {}, 0, true},                                        // INF
    {0x05, {{0x10, 1}}, 1, {}, 0, false},                                       // COT
    {0x06, {{0x11, 2}}, 1, {}, 0, true},                                        // ACM
    {0x07, {{0x11, 2}}, 1, {}, 0, true},                                        // CON
    {0x08, {}, 0, {}, 0, true},                                                 // FOT
    {0x09, {}, 0, {}, 0, true},                                                 // ANM
    {0x0C, {}, 0, {0x12}, 1, true},                                             // REL
    {0x0D, {{0x22, 1}}, 1, {}, 0, true},                                        // SUS
    {0x0E, {{0x22, 1}}, 1, {}, 0, true},                                        // RES
    {0x10, {}, 0, {}, 0, true},                                                 // RLC
    {0x11, {}, 0, {}, 0, false},                                                // CCR
    {0x12, {}, 0, {}, 0, false},                                                // RSC
    {0x13, {}, 0, {}, 0, false},                                                // BLO
    {0x14, {}, 0, {}, 0, false},                                                // UBL
    {0x15, {}, 0, {}, 0, false},                                                // BLA
    {0x16, {}, 0, {}, 0, false},                                                // UBA
    {0x17, {}, 0, {0x16}, 1, false},                                            // GRS
    {0x18, {{0x15, 1}}, 1, {0x16}, 1, false},                                   // CGB
    {0x19, {{0x15, 1}}, 1, {0x16}, 1, false},                                   // CGU
    {0x1A, {{0x15, 1}}, 1, {0x16}, 1, false},                                   // CGBA
    {0x1B, {{0x15, 1}}, 1, {0x16}, 1, false},                                   // CGUA
    {0x1F, {{0x18, 1}}, 1, {}, 0, true},                                        // FAR
    {0x20, {{0x18, 1}}, 1, {}, 0, true},                                        // FAA
    {0x21, {{0x18, 1}}, 1, {0x12}, 1, true},                                    // FRJ
    {0x24, {}, 0, {}, 0, false},                                                // LPA
    {0x29, {}, 0, {0x16}, 1, false},                                            // GRA
    {0x2A, {}, 0, {0x16}, 1, false},                                            // CQM
    {0x2B, {}, 0, {0x16, 0x26}, 2, false},                                      // CQR
    {0x2C, {{0x24, 1}}, 1, {}, 0, true},                                        // CPG
    {0x2D, {}, 0, {0x20}, 1, true},                                             // USR
    {0x2E, {}, 0, {}, 0, false},                                                // UCIC
    {0x2F, {}, 0, {0x12}, 1, true},                                             // CFN
    {0x30, {}, 0, {}, 0, false},                                                // OLM
    {0x32, {}, 0, {}, 0, true},                                                 // NRM
    {0x33, {}, 0, {}, 0, true},                                                 // FAC
    {0x34, {}, 0, {}, 0, true},                                                 // UPT
    {0x35, {}, 0, {}, 0, true},                                                 // UPA
    {0x36, {}, 0, {}, 0, true},                                                 // IDR
    {0x37, {}, 0, {}, 0, true},                                                 // IRS
    {0x38, {}, 0, {}, 0, true},                                                 // SGM
    {0x40, {}, 0, {}, 0, true},                                                 // LOP
    {0x41, {}, 0, {}, 0, true},                                                 // APM
    {0x42, {}, 0, {}, 0, true},                                                 // PRI
};

constexpr const MessageFormat* messageFormat(int type) {
    for (const MessageFormat& f : kFormats)
        if (f.type == type) return &f;
    return nullptr;
}

constexpr int fixedLength(const MessageFormat& f) {
    int n = 0;
    for (int k = 0; k < f.fixedCount; ++k) n += f.fixed[k].length;
    return n;
}

} // namespace isup
