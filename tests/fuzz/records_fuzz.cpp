// The reader of the records (tolvanda.rec), on bytes in memory, as given and with the checksum made right.
#include "app/records.h"
#include "game/checksum.h"

#include <cstdlib>
#include <cstring>

static void check(const std::uint8_t *data, std::size_t size)
{
    Records read;
    std::string error;
    if (!decode_records(data, size, &read, &error)) {
        if (error.empty())
            std::abort();
        return;
    }
    // Accepted records write back the very bytes they were read from, and their counts agree.
    const std::vector<uint8_t> again = encode_records(read);
    if (again.size() != size || std::memcmp(again.data(), data, size) != 0)
        std::abort();
    for (const auto &level : read.lines)
        for (const RecordLine &line : level)
            if (line.won + line.lost + line.abandoned != line.played || line.current_run > line.best_run)
                std::abort();
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    check(data, size);
    if (size >= 4) {
        std::vector<uint8_t> fixed(data, data + size);
        const uint32_t crc = crc32_of(fixed.data(), size - 4);
        for (int i = 0; i < 4; i++)
            fixed[size - 4 + i] = static_cast<uint8_t>(crc >> (8 * i));
        check(fixed.data(), size);
    }
    return 0;
}
