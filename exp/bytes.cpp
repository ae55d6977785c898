// Little-endian 32-bit integers, built byte by byte so that neither the host's byte order nor its char
// signedness shows in the files.
#include "exp/bytes.h"

namespace exp_internal {

void put_le32(unsigned char *out, std::int32_t value)
{
    const std::uint32_t bits = static_cast<std::uint32_t>(value);
    out[0] = static_cast<unsigned char>(bits & 0xFFu);
    out[1] = static_cast<unsigned char>((bits >> 8) & 0xFFu);
    out[2] = static_cast<unsigned char>((bits >> 16) & 0xFFu);
    out[3] = static_cast<unsigned char>((bits >> 24) & 0xFFu);
}

std::int32_t get_le32(const unsigned char *in)
{
    const std::uint32_t bits = static_cast<std::uint32_t>(in[0]) | (static_cast<std::uint32_t>(in[1]) << 8) |
                               (static_cast<std::uint32_t>(in[2]) << 16) | (static_cast<std::uint32_t>(in[3]) << 24);
    // Two's complement on every target we build for; the conversion is defined from C++20 and
    // implementation-defined (as intended) before.
    return static_cast<std::int32_t>(bits);
}

}  // namespace exp_internal
