// The encoder: a message from field values, written in the layout the
// message type's format gives (fixed part, pointers, variable part, optional
// part with its end octet), then the routing label, SIO and MTP2 header.
#include "isupcodec.h"
#include "isupformats.h"

namespace isup {

namespace {

int nibble(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c == '*') return 11;
    if (c == '#') return 12;
    return 0;
}

// Indicator octets and address signals of a number; `called` chooses the
// second octet's layout (INN and spare, or NI, presentation and screening).
Octets number(const Number& n, bool called) {
    const int count = int(n.digits.size());
    const int odd = count % 2;
    Octets v;
    v.push_back(std::uint8_t(odd << 7 | (n.nature & 0x7F)));
    if (called)
        v.push_back(std::uint8_t((n.flag & 1) << 7 | (n.plan & 7) << 4));
    else
        v.push_back(std::uint8_t((n.flag & 1) << 7 | (n.plan & 7) << 4 | (n.presentation & 3) << 2 | (n.screening & 3)));
    for (int k = 0; k < count; k += 2) {
        const int lo = nibble(n.digits[k]);
        const int hi = k + 1 < count ? nibble(n.digits[k + 1]) : 0;
        v.push_back(std::uint8_t(hi << 4 | lo));
    }
    return v;
}

Octets causeValue(const Message& m) {
    return {std::uint8_t(0x80 | (m.causeStandard & 3) << 5 | (m.causeLocation & 0xF)), std::uint8_t(0x80 | (m.causeValue & 0x7F))};
}

void append(Octets& a, const Octets& b) { a.insert(a.end(), b.begin(), b.end()); }

} // namespace

Octets encode(const Message& m) {
    Octets fixed, optional;
    std::vector<Octets> variable;
    switch (m.type) {
    case 0x01:   // IAM
        fixed = {std::uint8_t(m.nci), std::uint8_t(m.fci & 0xFF), std::uint8_t(m.fci >> 8), std::uint8_t(m.cpc),
                 std::uint8_t(m.tmr)};
        variable.push_back(number(m.called, true));
        if (m.hasCalling) {
            const Octets c = number(m.calling, false);
            optional.push_back(0x0A);
            optional.push_back(std::uint8_t(c.size()));
            append(optional, c);
        }
        if (m.hasOfci) append(optional, {0x08, 0x01, std::uint8_t(m.ofci)});
        break;
    case 0x06: case 0x07:   // ACM, CON
        fixed = {std::uint8_t(m.bci & 0xFF), std::uint8_t(m.bci >> 8)};
        break;
    case 0x0C:   // REL
        variable.push_back(causeValue(m));
        break;
    case 0x10:   // RLC
        if (m.hasCause) {
            optional = {0x12, 0x02};
            append(optional, causeValue(m));
        }
        break;
    default:
        break;
    }
    const MessageFormat* f = messageFormat(m.type);
    Octets msg{std::uint8_t(m.cic & 0xFF), std::uint8_t((m.cic >> 8) & 0x0F), std::uint8_t(m.type)};
    append(msg, fixed);
    if (f) {
        // pointers count from their own octet; the variable parameters follow
        // them in order, the optional part comes last
        const int pointers = f->variableCount + (f->optional ? 1 : 0);
        int next = pointers;   // distance from the first pointer to the first free octet
        Octets ptr, body;
        for (int k = 0; k < f->variableCount; ++k) {
            const Octets v = k < int(variable.size()) ? variable[k] : Octets{};
            ptr.push_back(std::uint8_t(next - k));
            body.push_back(std::uint8_t(v.size()));
            append(body, v);
            next += 1 + int(v.size());
        }
        if (f->optional) {
            if (optional.empty()) {
                ptr.push_back(0);
            } else {
                ptr.push_back(std::uint8_t(next - (pointers - 1)));
                append(body, optional);
                body.push_back(0x00);
            }
        }
        append(msg, ptr);
        append(msg, body);
    }
    Octets unit;
    if (m.withHeader) unit = {std::uint8_t((m.bsn & 0x7F) | (m.bib & 1) << 7), std::uint8_t((m.fsn & 0x7F) | (m.fib & 1) << 7), 0};
    unit.push_back(std::uint8_t((m.ni & 3) << 6 | 5));
    const std::uint32_t label = std::uint32_t(m.dpc & 0x3FFF) | std::uint32_t(m.opc & 0x3FFF) << 14 | std::uint32_t(m.sls & 0xF) << 28;
    for (int k = 0; k < 4; ++k) unit.push_back(std::uint8_t(label >> (8 * k)));
    append(unit, msg);
    if (m.withHeader) {
        const std::size_t after = unit.size() - 3;
        unit[2] = std::uint8_t(after < 63 ? after : 63);
    }
    return unit;
}

} // namespace isup
