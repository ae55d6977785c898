// The reader of the registry (exp.dat), on bytes in memory.
#include "exp/bytes.h"
#include "exp/state.h"

#include <cstdlib>

using namespace exp_internal;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::vector<AchievementRecord> records = parse_registry(std::vector<unsigned char>(data, data + size));
    // Every whole record, as stored; a piece at the end is left out.
    if (records.size() != size / ACHIEVEMENT_RECORD_BYTES)
        std::abort();
    for (std::size_t i = 0; i < records.size(); ++i) {
        const unsigned char *field = data + i * ACHIEVEMENT_RECORD_BYTES;
        if (records[i].id != get_le32(field) || records[i].points != get_le32(field + 4) ||
            records[i].reserved != get_le32(field + 8) || records[i].unlocked != get_le32(field + 12))
            std::abort();
    }
    return 0;
}
