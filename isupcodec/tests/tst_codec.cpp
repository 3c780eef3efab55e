// The decoder and encoder: input forms, framing, faults taught at their
// octet, names of every message type, encode -> decode identity.
#include "check.h"
#include "corpus.h"
#include "isupcodec.h"
#include "isupdata.h"

#include "hdlc.h"
#include "su.h"

#include <cstdio>
#include <cstdlib>
#include <random>

using namespace isup;

namespace {

// Every octet of the unit has exactly one octet row, in order: nothing is
// dropped, whatever the input.
bool everyOctetOnce(const Decoded& d) {
    int next = 1;
    for (const Row& r : d.rows)
        if (r.kind == Row::Octet) {
            if (r.octet != next || r.value != d.octets[std::size_t(next - 1)]) return false;
            ++next;
        }
    return next == int(d.octets.size()) + 1;
}

bool rowMarked(const Decoded& d, int octet) {
    for (const Row& r : d.rows)
        if (r.kind == Row::Octet && r.octet == octet) return r.fault;
    return false;
}

std::string faults(const Decoded& d) {
    std::string s;
    for (const Fault& f : d.faults) s += std::to_string(f.octet) + ": " + f.text + "; ";
    return s;
}

Octets withCheckBits(Octets a) {
    const std::uint16_t ck = ss7::checkBits(a);
    a.push_back(std::uint8_t(ck & 0xFF));
    a.push_back(std::uint8_t(ck >> 8));
    return a;
}

// The unit as it stands on the line between two flags: zero insertion, then
// packed back into octets (the bit count made whole with ones, which the
// closing flag's leading zero ends).
Octets onTheLine(const Octets& unit) {
    std::vector<std::uint8_t> bits;
    ss7::appendStuffed(unit, bits);
    Octets out{0x7E};
    if (bits.size() % 8) return {};
    for (std::size_t k = 0; k < bits.size(); k += 8) {
        std::uint8_t o = 0;
        for (int b = 0; b < 8; ++b) o |= std::uint8_t(bits[k + b] << b);
        out.push_back(o);
    }
    out.push_back(0x7E);
    return out;
}

void courseMessages() {
    check::context = "course messages";
    const Decoded e = decode(corpus::octets(corpus::kExample));
    CHECK(e.fromBsn);
    CHECK(e.faults.empty());
    CHECK(everyOctetOnce(e));
    CHECK_STR(e.field("li"), "37");
    CHECK_STR(e.field("cic"), "3");
    CHECK_STR(e.field("cdpn.digits"), "3952229882F");
    CHECK_STR(e.field("cgpn.digits"), "4242556481");
    CHECK_STR(std::string(messageMnemonic(e.messageType)), "IAM");

    const Decoded c = decode(corpus::octets(corpus::kCaptured));
    CHECK(c.faults.empty());
    CHECK(everyOctetOnce(c));
    CHECK_STR(c.field("fsn"), "94");
    CHECK_STR(c.field("opc"), "8257");
    CHECK_STR(c.field("dpc"), "8193");
    CHECK_STR(c.field("cdpn.digits"), "8123255815F");
    CHECK_STR(c.field("cgpn.digits"), "3812648422");
    CHECK_STR(c.field("end"), "0");
    // the pointers are followed and say where they lead
    bool shown = false;
    for (const Row& r : c.rows)
        if (r.octet == 17 && !r.lines.empty()) shown = r.lines[0].find("→ октет 19") != std::string::npos;
    CHECK(shown);
}

// The same octets written every way a student may paste them.
void inputForms() {
    const Octets want = corpus::octets(corpus::kExample);
    const char* const forms[] = {
        "D7C92585C16400380300010148000A03020A0883909325228928 0F0A0703132424554618080100 00",
        "d7:c9:25:85:c1:64:00:38:03:00:01:01:48:00:0a:03:02:0a:08:83:90:93:25:22:89:28:0f:0a:07:03:13:24:24:55:46:18:08:01:00:00",
        "SLink1 02:01:03.628\n000: D7 C9 25 85 C1 64 00 38 03 00 01 01 48 00 0A 03\n"
        "010: 02 0A 08 83 90 93 25 22 89 28 0F 0A 07 03 13 24\n020: 24 55 46 18 08 01 00 00\n",
        "0xD7 0xC9 0x25 0x85 0xC1 0x64 0x00 0x38 0x03 0x00 0x01 0x01 0x48 0x00 0x0A 0x03 0x02 0x0A 0x08 0x83 0x90 "
        "0x93 0x25 0x22 0x89 0x28 0x0F 0x0A 0x07 0x03 0x13 0x24 0x24 0x55 0x46 0x18 0x08 0x01 0x00 0x00",
        "\tD7 C9 25 85\r\n\r\nC1 64 00 38 03 00 01 01 48 00 0A 03 02 0A 08\n83 90 93 25 22 89 28 0F 0A 07 03 13 24 24 55 46 18 08 01 00 00  ",
    };
    for (const char* f : forms) {
        check::context = std::string("input form ") + std::string(f).substr(0, 20);
        Octets got;
        std::string error;
        CHECK(parseHex(f, got, error));
        CHECK(got == want);
    }
    struct Bad {
        const char* text;
        const char* says;
    } const bad[] = {
        {"", "нет ни одного октета"},
        {"  \n \t ", "нет ни одного октета"},
        {"D7 C9 2", "нечётное число цифр"},
        {"D7 G9", "«G» — не шестнадцатеричная цифра"},
        {"D7 C9\nD7 Ц9", "строка 2"},
        {"000: D7 C9 25\n010: ZZ", "строка 2"},
    };
    for (const Bad& b : bad) {
        check::context = std::string("bad input ") + b.text;
        Octets got;
        std::string error;
        CHECK(!parseHex(b.text, got, error));
        CHECK(error.find(b.says) != std::string::npos);
    }
}

// Flags, zero insertion and check bits are recognised and taken off; the unit
// decodes the same from BSN with any of them, and from the SIO.
void framing() {
    const Octets unit = corpus::octets(corpus::kExample);
    const Decoded plain = decode(unit);
    struct Case {
        const char* name;
        Octets input;
        bool fromBsn;
    };
    Octets sio(unit.begin() + 3, unit.end());
    // a unit whose octets hold runs of ones, so zero insertion shows: four
    // octets of the called number's digits all ones, the next one chosen so
    // that the inserted zeros make whole octets
    check::context = "framing";
    Octets stuffy, line;
    for (int v = 0; v < 256 && line.empty(); ++v) {
        stuffy = unit;
        for (int k = 21; k < 25; ++k) stuffy[std::size_t(k)] = 0xFF;
        stuffy[25] = std::uint8_t(v);
        line = onTheLine(withCheckBits(stuffy));
    }
    CHECK(!line.empty());
    CHECK(line.size() > stuffy.size() + 4);   // zeros were inserted
    const Case cases[] = {
        {"check bits", withCheckBits(unit), true},
        {"flags and check bits", [&] { Octets a = withCheckBits(unit); a.insert(a.begin(), 0x7E); a.push_back(0x7E); return a; }(), true},
        {"from SIO", sio, false},
    };
    for (const Case& c : cases) {
        check::context = std::string("framing ") + c.name;
        const Decoded d = decode(c.input);
        CHECK(d.fromBsn == c.fromBsn);
        CHECK(d.faults.empty());
        CHECK_STR(d.field("cdpn.digits"), plain.field("cdpn.digits"));
        CHECK_STR(d.field("cgpn.digits"), plain.field("cgpn.digits"));
        CHECK_STR(d.field("dpc"), plain.field("dpc"));
    }
    check::context = "framing zero insertion";
    const Decoded z = decode(line);
    if (!(z.octets == stuffy)) check::fail(__FILE__, __LINE__, toHex(line) + " -> " + toHex(z.octets) + " " + faults(z));
    CHECK(z.faults.empty());
    CHECK_STR(z.field("bsn"), "87");

    // a unit whose LI counts every octet keeps its last two octets even when
    // they happen to check as check bits of the ones before
    check::context = "framing check bits by chance";
    const Octets chance = withCheckBits(Octets(unit.begin(), unit.end() - 2));
    CHECK(decode(chance).octets == chance);
    CHECK(decode(chance).notes.empty());

    check::context = "framing wrong check bits";
    Octets wrong = withCheckBits(unit);
    wrong.back() ^= 0x40;
    const Decoded w = decode(wrong);
    CHECK(w.octets == unit);
    CHECK(w.faults.size() == 1 && w.faults[0].text.find("неверны") != std::string::npos);
}

// Each fault is named and its octet marked; the rows still cover every octet.
void faultsTaught() {
    const Octets ex = corpus::octets(corpus::kExample);
    auto with = [&](int index, int value) {
        Octets a = ex;
        a[std::size_t(index)] = std::uint8_t(value);
        return a;
    };
    Octets noEnd = ex;
    noEnd.pop_back();
    noEnd[2] = std::uint8_t(noEnd.size() - 3);
    Octets extra = ex;
    extra.push_back(0x55);
    extra[2] = std::uint8_t(extra.size() - 3);
    Octets shortLabel(ex.begin(), ex.begin() + 6);
    shortLabel[2] = 3;
    struct Case {
        const char* name;
        Octets unit;
        int octet;              // where the fault lies (from 1); size+1: past the end
        const char* says;
    } const cases[] = {
        {"LI against the length", with(2, 36), 3, "LI = 36"},
        {"variable pointer past the end", with(16, 0x40), 17, "за конец сообщения"},
        {"optional pointer past the end", with(17, 0x30), 18, "за конец сообщения"},
        {"called number length runs over", with(18, 0x30), 19, "выходит за конец"},
        {"optional parameter length runs over", with(28, 0x20), 29, "выходит за конец"},
        {"end octet missing", noEnd, int(noEnd.size()) + 1, "Нет октета конца"},
        {"octets after the end octet", extra, int(extra.size()), "ещё 1 октет"},
        {"spare bits over the CIC", with(9, 0x10), 10, "Резервные биты"},
        {"spare bits over LI", with(2, 0x25 | 0x40), 3, "Резервные биты"},
        {"spare bits of the nature of connection", with(11, 0x81), 12, "Резервные биты"},
        {"not ISUP (SCCP)", with(3, 0x83), 4, "SCCP"},
        {"message type not in table 4", with(10, 0x7F), 11, "не определён"},
        {"routing label cut short", shortLabel, 7, "обрывается"},
    };
    for (const Case& c : cases) {
        check::context = std::string("fault ") + c.name;
        const Decoded d = decodeUnit(c.unit, true);
        bool found = false;
        for (const Fault& f : d.faults) found = found || (f.octet == c.octet && f.text.find(c.says) != std::string::npos);
        if (!found) check::fail(__FILE__, __LINE__, "faults: " + faults(d));
        if (c.octet <= int(c.unit.size())) CHECK(rowMarked(d, c.octet));
        CHECK(everyOctetOnce(d));
    }
    // a non-ISUP unit is decoded to the end of its routing label, then named
    check::context = "not ISUP";
    const Decoded s = decodeUnit(with(3, 0x83), true);
    CHECK_STR(s.field("dpc"), decodeUnit(ex, true).field("dpc"));
    CHECK(s.messageType == -1);
    CHECK(s.summary.find("SCCP") != std::string::npos);
}

// Every code of table 4 is named, and a minimal message of each type decodes
// to its name without the decoder stumbling on its format.
void everyMessageNamed() {
    for (const auto& m : isupdata::messageTypes) {
        check::context = std::string("message ") + m.mnemonic;
        CHECK(messageName(m.code).find(m.mnemonic) != std::string::npos);
        const Octets unit{0x85, 0x01, 0x00, 0x00, 0x00, 0x03, 0x00, m.code};
        const Decoded d = decodeUnit(unit, false);
        CHECK(d.summary.find(m.mnemonic) == 0);
        CHECK(everyOctetOnce(d));
    }
    CHECK(messageName(0x1C).find("CMR") != std::string::npos);   // reserved, named as such
    CHECK(messageName(0x7F).find("не определён") != std::string::npos);
}

// Encode -> decode is the identity over generated field values.
void encodeDecode() {
    std::mt19937 g(20261217);
    int messages = 0;
    for (int round = 0; round < 400; ++round)
        for (int type : corpus::kEncoded) {
            const Message m = corpus::randomMessage(g, type);
            check::context = "encode " + std::string(messageMnemonic(type)) + " round " + std::to_string(round);
            const Octets unit = encode(m);
            const Decoded d = decode(unit);
            ++messages;
            if (!d.faults.empty()) check::fail(__FILE__, __LINE__, toHex(unit) + " faults: " + faults(d));
            CHECK(everyOctetOnce(d));
            CHECK_EQ(d.messageType, type);
            CHECK_STR(d.field("bsn"), std::to_string(m.bsn));
            CHECK_STR(d.field("fib"), std::to_string(m.fib));
            CHECK_STR(d.field("ni"), std::to_string(m.ni));
            CHECK_STR(d.field("dpc"), std::to_string(m.dpc));
            CHECK_STR(d.field("opc"), std::to_string(m.opc));
            CHECK_STR(d.field("sls"), std::to_string(m.sls));
            CHECK_STR(d.field("cic"), std::to_string(m.cic));
            if (type == 0x01) {
                CHECK_STR(d.field("nci.satellite"), std::to_string(m.nci & 3));
                CHECK_STR(d.field("nci.echo"), std::to_string(m.nci >> 4 & 1));
                CHECK_STR(d.field("fci.hg"), std::to_string(m.fci >> 6 & 3));
                CHECK_STR(d.field("fci.kj"), std::to_string(m.fci >> 9 & 3));
                CHECK_STR(d.field("cpc"), std::to_string(m.cpc));
                CHECK_STR(d.field("tmr"), std::to_string(m.tmr));
                CHECK_STR(d.field("cdpn.digits"), m.called.digits);
                CHECK_STR(d.field("cdpn.nai"), std::to_string(m.called.nature));
                CHECK_STR(d.field("cdpn.npi"), std::to_string(m.called.plan));
                CHECK_STR(d.field("cdpn.inn"), std::to_string(m.called.flag));
                CHECK_STR(d.field("cgpn.digits"), m.hasCalling ? m.calling.digits : "");
                if (m.hasCalling) {
                    CHECK_STR(d.field("cgpn.apri"), std::to_string(m.calling.presentation));
                    CHECK_STR(d.field("cgpn.si"), std::to_string(m.calling.screening));
                    CHECK_STR(d.field("cgpn.ni"), std::to_string(m.calling.flag));
                }
                CHECK_STR(d.field("ofci.cug"), m.hasOfci ? std::to_string(m.ofci & 3) : "");
            }
            if (type == 0x06) {
                CHECK_STR(d.field("bci.charge"), std::to_string(m.bci & 3));
                CHECK_STR(d.field("bci.sccp"), std::to_string(m.bci >> 14 & 3));
            }
            if (m.hasCause && (type == 0x0C || type == 0x10)) {
                CHECK_STR(d.field("cause.value"), std::to_string(m.causeValue));
                CHECK_STR(d.field("cause.location"), std::to_string(m.causeLocation));
                CHECK_STR(d.field("cause.standard"), std::to_string(m.causeStandard));
            }
        }
    std::printf("encode -> decode: %d messages\n", messages);
}

// The command line: exit 2 with a message on input it can't read, 1 when the
// input has faults, 0 otherwise; --json writes one object.
void commandLine() {
    struct Case {
        std::string args;
        int code;
        const char* out;        // in stdout (or stderr for code 2)
    } const cases[] = {
        {"'D7 C9 2'", 2, "нечётное число цифр"},
        {"'hello'", 2, "не шестнадцатеричная"},
        {"", 2, "не дано"},
        {"--bogus 00", 2, "неизвестный ключ"},
        {"/nonexistent.pcap", 2, "не шестнадцатеричная"},
        {"'" + std::string(corpus::kExample) + "'", 0, "IAM (Начальное адресное)"},
        {"--json '" + std::string(corpus::kExample) + "'", 0, "\"message\":\"IAM\""},
        {"--from-bsn 'D7 C9 24 85 C1 64 00 38 03 00 01'", 1, "LI = 36"},
        // LI fits no reading: the SIO of ISUP where a unit from BSN has it decides
        {"'D7 C9 24 85 C1 64 00 38 03 00 01'", 1, "LI = 36"},
    };
    for (const Case& c : cases) {
        check::context = "isupdecode " + c.args.substr(0, 30);
        const std::string cmd = std::string(ISUPDECODE) + " " + c.args + " 2>&1";
        std::string out;
        int status = -1;
        if (FILE* p = popen(cmd.c_str(), "r")) {
            char buf[4096];
            std::size_t n;
            while ((n = std::fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
            status = pclose(p);
        }
        CHECK_EQ(WEXITSTATUS(status), c.code);
        if (out.find(c.out) == std::string::npos) check::fail(__FILE__, __LINE__, "output: " + out.substr(0, 400));
    }
}

} // namespace

int main() {
    courseMessages();
    inputForms();
    framing();
    faultsTaught();
    everyMessageNamed();
    encodeDecode();
    commandLine();
    return check::result("isupcodec_tst_codec");
}
