// The reader of the game's sound files, on bytes in memory: an accepted file's samples lie inside it.
#include "app/device/wav_file.h"

#include <cstdlib>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    // A copy of exactly the input's bytes, so that a read past them is caught.
    std::vector<unsigned char> bytes(data, data + size);
    std::vector<int16_t> samples;
    const char *why = parse_wav(bytes.data(), bytes.size(), samples);
    if (why ? !samples.empty()
            : samples.empty() || samples.size() * 2 + 44 > size || samples.size() > MAX_SOUND_SAMPLES)
        std::abort();
    return 0;
}
