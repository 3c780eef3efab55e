// Writes a capture of N ISUP messages for bench/isupbench.sh: calls of IAM,
// ACM, ANM, REL and RLC with varied field values (fixed seed), each unit with
// its check bits, on the bare MTP2 link type.
#include "isupcodec.h"
#include "pcap.h"
#include "su.h"

#include <cstdio>
#include <cstdlib>
#include <random>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: isupgen FILE COUNT\n");
        return 2;
    }
    const long count = std::atol(argv[2]);
    std::mt19937 g(1);
    auto r = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(g); };
    auto digits = [&](int n) {
        std::string s;
        while (n-- > 0) s += char('0' + r(0, 9));
        return s;
    };
    ss7::PcapWriter w(argv[1], ss7::kDltMtp2, false);
    const int calls[] = {0x01, 0x06, 0x09, 0x0C, 0x10};
    for (long k = 0; k < count; ++k) {
        isup::Message m;
        m.type = calls[k % 5];
        m.cic = int(k / 5 % 4096);
        m.sls = m.cic & 0xF;
        m.dpc = 9409;
        m.opc = 8193;
        m.bsn = int(k % 128);
        m.fsn = int((k + 1) % 128);
        m.fci = 0x2001;
        m.cpc = 0x0A;
        m.tmr = 3;
        m.called.digits = digits(r(7, 11)) + "F";
        m.called.flag = 1;
        m.hasCalling = true;
        m.calling.digits = digits(10);
        m.hasOfci = r(0, 1);
        m.bci = 0x1416;
        m.hasCause = true;
        m.causeValue = 16;
        m.causeLocation = 2;
        isup::Octets u = isup::encode(m);
        const std::uint16_t ck = ss7::checkBits(u);
        u.push_back(std::uint8_t(ck & 0xFF));
        u.push_back(std::uint8_t(ck >> 8));
        w.write(k * 1000000, true, u);
    }
    return w.close() ? 0 : 1;
}
