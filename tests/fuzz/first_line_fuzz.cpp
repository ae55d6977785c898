// The first-line reader of activeexp and exp.lang, on bytes in memory.
#include "exp/files.h"
#include "exp/state.h"

#include <cstdlib>
#include <cstring>

using namespace exp_internal;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::vector<unsigned char> bytes(data, data + size);
    const std::string line = first_line(bytes, EXP_LINE_BYTES);
    // The line is a prefix of the file, within the limit, and ends before any line feed or zero byte.
    if (line.size() > EXP_LINE_BYTES || line.size() > size || std::memcmp(line.data(), data, line.size()) != 0)
        std::abort();
    if (line.find('\n') != std::string::npos || line.find('\0') != std::string::npos)
        std::abort();
    if (line.size() < size && line.size() < EXP_LINE_BYTES && data[line.size()] != '\n' && data[line.size()] != '\0')
        std::abort();
    return 0;
}
