#pragma once
// Signal units from a capture file (pcap or pcapng) read with libpcap: the
// MTP2 link types (bare unit, or with the four-octet pseudo-header) and MTP3
// (the unit from its SIO).
#include "isupcodec.h"

#include <functional>
#include <string>

namespace isup {

struct CapturedUnit {
    long number = 0;        // record number in the file, from 1
    double time = 0;        // seconds since the epoch
    Start start = Start::Bsn;
    Octets octets;
};

// Calls `each` for every record in turn (nothing is kept, so a file of any
// size reads in the same memory). False with `error` set when the file can't
// be opened or its link type carries no signal units.
bool readCapture(const std::string& path, const std::function<void(const CapturedUnit&)>& each, std::string& error);

// True when the file starts like a pcap or pcapng file.
bool looksLikeCapture(const std::string& path);

} // namespace isup
