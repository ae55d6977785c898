// The size reader of the icons' bitmap header, on bytes in memory.
#include "exp/bytes.h"
#include "exp/state.h"

#include <cstdlib>

using namespace exp_internal;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    int width = 7;
    int height = 7;
    const bool read = parse_bmp_size(std::vector<unsigned char>(data, data + size), width, height);
    // Both fields whole, or neither touched.
    if (read != (size >= 26))
        std::abort();
    if (read ? width != get_le32(data + 18) || height != get_le32(data + 22) : width != 7 || height != 7)
        std::abort();
    return 0;
}
