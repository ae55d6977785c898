// The CRC-32 that closes the game's own files (the saved match, the records).
#pragma once

#include <cstddef>
#include <cstdint>

// The CRC-32 of bytes (the reflected polynomial 0xEDB88320, as zip and PNG use).
uint32_t crc32_of(const uint8_t *bytes, size_t size);
