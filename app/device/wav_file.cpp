// The reader of the game's sound files, with every chunk length checked against the file.
#include "app/device/wav_file.h"

#include "game/bytes.h"

#include <cstring>

// The format chunk of our files: PCM, one channel, 22,050 samples of 16 bits a second.
static bool is_our_format(const unsigned char *fmt, uint32_t length)
{
    return length >= 16 && get_le16(fmt) == 1 && get_le16(fmt + 2) == 1 && get_le32(fmt + 4) == SOUND_RATE &&
           get_le32(fmt + 8) == 2 * SOUND_RATE && get_le16(fmt + 12) == 2 && get_le16(fmt + 14) == 16;
}

const char *parse_wav(const unsigned char *bytes, std::size_t size, std::vector<int16_t> &samples)
{
    samples.clear();
    // Step 1. The RIFF header names exactly the bytes that follow it.
    if (size < 12 || std::memcmp(bytes, "RIFF", 4) != 0 || std::memcmp(bytes + 8, "WAVE", 4) != 0)
        return "not a WAV file";
    if (get_le32(bytes + 4) != size - 8)
        return "its length is not the one its header gives";
    // Step 2. Chunk after chunk, each inside the file; the format must come before the samples.
    bool format_seen = false;
    std::size_t at = 12;
    while (at < size) {
        if (size - at < 8)
            return "a chunk is cut short";
        const uint32_t length = get_le32(bytes + at + 4);
        const unsigned char *body = bytes + at + 8;
        if (length > size - at - 8)
            return "a chunk runs past the end";
        if (std::memcmp(bytes + at, "fmt ", 4) == 0) {
            if (!is_our_format(body, length))
                return "not mono 16-bit PCM at 22,050 Hz";
            format_seen = true;
        } else if (std::memcmp(bytes + at, "data", 4) == 0) {
            if (!format_seen)
                return "its samples come before their format";
            if (length % 2 != 0 || length == 0 || length / 2 > MAX_SOUND_SAMPLES)
                return "its samples are not a whole number of up to two seconds";
            samples.resize(length / 2);
            for (std::size_t i = 0; i < samples.size(); i++)
                samples[i] = (int16_t)get_le16(body + 2 * i);
            return nullptr;
        }
        // A chunk of odd length is padded to an even one.
        at += 8 + (std::size_t)length + (length & 1);
    }
    return "it holds no samples";
}
