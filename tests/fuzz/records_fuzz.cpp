// The reader of the records (tolvanda.rec), on bytes in memory, as given and with the checksum made right.
#include "app/store/records.h"
#include "tests/fuzz/checksummed_input.h"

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
    // Accepted records write back the very bytes they were read from, but for never-played levels after
    // the last one played, which the writer leaves out; what it writes reads back as the same records.
    const std::vector<uint8_t> again = encode_records(read);
    Records back;
    if (!decode_records(again.data(), again.size(), &back, &error) || std::memcmp(&back, &read, sizeof read) != 0)
        std::abort();
    if (again.size() > size || (again.size() == size && std::memcmp(again.data(), data, size) != 0))
        std::abort();
    for (const auto &level : read.lines)
        for (const RecordLine &line : level)
            if (line.won + line.lost + line.abandoned != line.played || line.current_run > line.best_run ||
                line.best_run > line.won)
                std::abort();
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    check_as_given_and_checksummed(data, size, check);
    return 0;
}
