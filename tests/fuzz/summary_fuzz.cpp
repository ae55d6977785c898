// The reader of the counters (exp.summary), on bytes in memory.
#include "exp/bytes.h"
#include "exp/state.h"

#include <cstdlib>

using namespace exp_internal;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    exp_reset_state();
    apply_summary(std::vector<unsigned char>(data, data + size));
    // Whole counters are taken as stored, missing ones keep their start value, bytes past 20 are ignored.
    const std::int32_t counters[] = {exp_state.unlocked_count, exp_state.registered_count, exp_state.earned_points,
                                     exp_state.registered_points, exp_state.session_count};
    for (std::size_t i = 0; i < 5; ++i) {
        const std::int32_t expected = (i + 1) * 4 <= size ? get_le32(data + i * 4) : 0;
        if (counters[i] != expected)
            std::abort();
    }
    return 0;
}
