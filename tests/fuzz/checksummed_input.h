// Readers of files that end in a CRC-32 reject almost every fuzzed input at the checksum: each input is
// checked as given, and again with its last four bytes made the right checksum, so the fields are reached.
#pragma once

#include "game/checksum.h"

#include <cstddef>
#include <cstdint>
#include <vector>

inline void check_as_given_and_checksummed(const std::uint8_t *data, std::size_t size,
                                           void (*check)(const std::uint8_t *, std::size_t))
{
    check(data, size);
    if (size < 4)
        return;
    std::vector<std::uint8_t> fixed(data, data + size);
    const std::uint32_t crc = crc32_of(fixed.data(), size - 4);
    for (int i = 0; i < 4; i++)
        fixed[size - 4 + i] = static_cast<std::uint8_t>(crc >> (8 * i));
    check(fixed.data(), size);
}
