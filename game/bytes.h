// Little-endian integers, lowest byte first, as the game's files and the handheld's devices hold them.
#pragma once

#include <cstdint>
#include <vector>

inline void put_le16(std::vector<uint8_t> &out, uint16_t value)
{
    out.push_back(static_cast<uint8_t>(value));
    out.push_back(static_cast<uint8_t>(value >> 8));
}

inline void put_le32(std::vector<uint8_t> &out, uint32_t value)
{
    put_le16(out, static_cast<uint16_t>(value));
    put_le16(out, static_cast<uint16_t>(value >> 16));
}

inline uint16_t get_le16(const uint8_t *in)
{
    return static_cast<uint16_t>(in[0] | in[1] << 8);
}

inline uint32_t get_le32(const uint8_t *in)
{
    return get_le16(in) | static_cast<uint32_t>(get_le16(in + 2)) << 16;
}
