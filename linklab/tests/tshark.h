// tshark as the oracle: reads a capture back and lists MTP2 fields per record.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace oracle {

inline bool haveTshark() { return std::system("command -v tshark >/dev/null 2>&1") == 0; }

// One line per record: "bsn,bib,fsn,fib,li,sf" (sf empty for FISU and MSU);
// with check bits in the capture, ",fcs-status" (1 = good) is appended.
inline std::vector<std::string> fields(const std::string& pcap, bool withCheckBits)
{
    std::string cmd = "tshark -n -r '" + pcap + "' -T fields -E separator=, "
                      "-e mtp2.bsn -e mtp2.bib -e mtp2.fsn -e mtp2.fib -e mtp2.li -e mtp2.sf";
    if (withCheckBits)
        cmd += " -o mtp2.capture_contains_frame_check_sequence:TRUE -e mtp2.fcs_16.status";
    cmd += " 2>/dev/null";
    std::vector<std::string> lines;
    if (FILE* p = popen(cmd.c_str(), "r")) {
        char buf[512];
        while (std::fgets(buf, sizeof buf, p)) {
            std::string l(buf);
            while (!l.empty() && (l.back() == '\n' || l.back() == '\r'))
                l.pop_back();
            lines.push_back(l);
        }
        pclose(p);
    }
    return lines;
}

} // namespace oracle
