#include "capture.h"

#include <pcap/pcap.h>

#include <cstdio>

namespace isup {

namespace {
constexpr int kMtp2WithPhdr = 139;
constexpr int kMtp2 = 140;
constexpr int kMtp3 = 141;
} // namespace

bool looksLikeCapture(const std::string& path) {
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return false;
    unsigned char m[4] = {};
    const bool got = std::fread(m, 1, 4, f) == 4;
    std::fclose(f);
    if (!got) return false;
    const unsigned v = unsigned(m[0]) | unsigned(m[1]) << 8 | unsigned(m[2]) << 16 | unsigned(m[3]) << 24;
    return v == 0xA1B2C3D4 || v == 0xD4C3B2A1 || v == 0xA1B23C4D || v == 0x4D3CB2A1 || v == 0x0A0D0D0A;
}

bool readCapture(const std::string& path, const std::function<void(const CapturedUnit&)>& each, std::string& error) {
    char err[PCAP_ERRBUF_SIZE] = {};
    pcap_t* p = pcap_open_offline(path.c_str(), err);
    if (!p) {
        error = "не удалось открыть запись «" + path + "»: " + err;
        return false;
    }
    const int dlt = pcap_datalink(p);
    if (dlt != kMtp2 && dlt != kMtp2WithPhdr && dlt != kMtp3) {
        const char* name = pcap_datalink_val_to_name(dlt);
        error = "в записи «" + path + "» тип канала " + std::to_string(dlt) + (name ? std::string(" (") + name + ")" : "") +
                ": сигнальных единиц MTP2/MTP3 в ней нет";
        pcap_close(p);
        return false;
    }
    CapturedUnit u;
    u.start = dlt == kMtp3 ? Start::Sio : Start::Bsn;
    const std::size_t skip = dlt == kMtp2WithPhdr ? 4 : 0;
    pcap_pkthdr* h = nullptr;
    const u_char* data = nullptr;
    int rc;
    while ((rc = pcap_next_ex(p, &h, &data)) == 1) {
        ++u.number;
        u.time = double(h->ts.tv_sec) + double(h->ts.tv_usec) / 1e6;
        if (h->caplen > skip)
            u.octets.assign(data + skip, data + h->caplen);
        else
            u.octets.clear();
        each(u);
    }
    if (rc == PCAP_ERROR) {
        error = std::string("запись «") + path + "» повреждена после записи " + std::to_string(u.number) + ": " + pcap_geterr(p);
        pcap_close(p);
        return false;
    }
    pcap_close(p);
    return true;
}

} // namespace isup
