#pragma once
#include <cstddef>
#include <cstdint>
#include <span>

// The check of a sound file before anything plays it. A WAV file says how
// long its parts are; a file cut short or with a damaged length would make a
// player wait for bytes that never come, so every length is held against the
// bytes really there. Only what the test windows can play passes: PCM, one
// or two channels, 8 or 16 bits, a sane rate.
namespace wav {

enum class Fault {
    None,
    NotWave,         // no RIFF/WAVE header
    NoFormat,        // no "fmt " part before the sound data
    Unplayable,      // compressed, or not 8/16-bit mono/stereo PCM
    BadFormat,       // format fields that contradict each other or are absurd
    Cut,             // a part is longer than what is left of the file
    NoSound,         // no "data" part, or not one whole sample in it
};

struct Sound {
    Fault fault = Fault::NotWave;
    int channels = 0;
    int sampleRate = 0;
    int bitsPerSample = 0;
    // The samples: `size` bytes from `offset`, whole frames only.
    std::size_t offset = 0, size = 0;
};

Sound read(std::span<const std::uint8_t> file);

} // namespace wav
