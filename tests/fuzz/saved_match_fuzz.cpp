// The reader of the saved match, on bytes in memory: as given (most fail the checksum), and with the
// checksum made right so that the fields and the judgement of the match are reached.
#include "game/saved_match.h"
#include "game/seen_moves.h"
#include "tests/fuzz/checksummed_input.h"

#include <cstdlib>
#include <cstring>

// An accepted file is the very bytes its match writes: nothing is read that is not written back.
static void check(const std::uint8_t *data, std::size_t size)
{
    SavedMatch saved;
    std::string error;
    if (!decode_saved_match(data, size, &saved, &error)) {
        if (error.empty())
            std::abort();
        return;
    }
    game = saved.game;
    settings = saved.settings;
    seen_moves = saved.seen;
    dice = saved.dice;  // not replayed: a count near the limit would take half a minute
    // Version 2 is read but no longer written: its matches go out as version 3.
    if (saved.version == 2)
        return;
    const std::vector<uint8_t> again = encode_saved_match(saved.program_part);
    if (again.size() != size || std::memcmp(again.data(), data, size) != 0)
        std::abort();
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    check_as_given_and_checksummed(data, size, check);
    return 0;
}
