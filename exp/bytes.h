// Little-endian 32-bit integers in the store's files, the same on every host.
#pragma once

#include <cstdint>

namespace exp_internal {

// Writes value into out[0..3], lowest byte first.
void put_le32(unsigned char *out, std::int32_t value);
// Reads the value stored lowest byte first in in[0..3].
std::int32_t get_le32(const unsigned char *in);

}  // namespace exp_internal
