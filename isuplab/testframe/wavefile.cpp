#include "wavefile.h"

namespace wav {

namespace {
std::uint32_t le(std::span<const std::uint8_t> b, std::size_t at, int bytes) {
    std::uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | b[at + i];
    return v;
}
bool tagIs(std::span<const std::uint8_t> b, std::size_t at, const char* tag) {
    for (int i = 0; i < 4; ++i)
        if (b[at + i] != std::uint8_t(tag[i])) return false;
    return true;
}
} // namespace

Sound read(std::span<const std::uint8_t> file) {
    Sound s;
    if (file.size() < 12 || !tagIs(file, 0, "RIFF") || !tagIs(file, 8, "WAVE")) return s;
    // The RIFF length is not trusted: writers that stopped early leave it
    // wrong in both directions. Each part's own length is checked instead.
    bool haveFormat = false;
    std::size_t at = 12;
    while (at < file.size()) {
        if (file.size() - at < 8) return s.fault = Fault::Cut, s;
        const std::uint64_t length = le(file, at + 4, 4);
        const std::size_t body = at + 8;
        if (length > file.size() - body) return s.fault = Fault::Cut, s;
        if (tagIs(file, at, "fmt ")) {
            if (length < 16) return s.fault = Fault::BadFormat, s;
            const std::uint32_t tag = le(file, body, 2), channels = le(file, body + 2, 2),
                                rate = le(file, body + 4, 4), blockAlign = le(file, body + 12, 2),
                                bits = le(file, body + 14, 2);
            if (tag != 1) return s.fault = Fault::Unplayable, s;
            if (channels == 0 || bits == 0 || rate == 0 || blockAlign != channels * ((bits + 7) / 8) ||
                rate > 384000)
                return s.fault = Fault::BadFormat, s;
            if (channels > 2 || (bits != 8 && bits != 16) || rate < 4000 || rate > 96000)
                return s.fault = Fault::Unplayable, s;
            s.channels = int(channels);
            s.sampleRate = int(rate);
            s.bitsPerSample = int(bits);
            haveFormat = true;
        } else if (tagIs(file, at, "data")) {
            if (!haveFormat) return s.fault = Fault::NoFormat, s;
            const std::size_t frame = std::size_t(s.channels) * (s.bitsPerSample / 8);
            s.offset = body;
            s.size = std::size_t(length) / frame * frame;
            s.fault = s.size ? Fault::None : Fault::NoSound;
            return s;
        }
        // Parts are padded to an even length; a missing pad byte at the very
        // end does no harm.
        at = body + std::size_t(length) + (length & 1);
    }
    s.fault = haveFormat ? Fault::NoSound : Fault::NoFormat;
    return s;
}

} // namespace wav
