// The reader of the game's sound files: RIFF WAVE, PCM, mono, 16-bit, 22,050 samples a second.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

enum {
    SOUND_RATE = 22050,
    MAX_SOUND_SAMPLES = 2 * SOUND_RATE,  // an effect lasts two seconds at most
};

// Reads the samples of a whole WAV file held in bytes. Returns NULL when it is one of the game's
// sound files, else (samples empty) a short reason in static storage: every length in it is checked
// against the bytes there are, so a damaged file is refused, never read past its end.
const char *parse_wav(const unsigned char *bytes, std::size_t size, std::vector<int16_t> &samples);
