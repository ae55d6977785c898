// The reader of the user's settings (exp.cfg), on bytes in memory.
#include "exp/state.h"

#include <cstdlib>

using namespace exp_internal;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    exp_reset_state();
    apply_user_config(std::vector<unsigned char>(data, data + size));
    // Values come from single lines, trimmed at the end, and a language is requested as it is loaded.
    for (const std::string *value : {&exp_state.requested_language, &exp_state.user_name}) {
        if (value->size() >= EXP_LINE_BYTES || value->find('\n') != std::string::npos ||
            value->find('\0') != std::string::npos)
            std::abort();
        if (!value->empty() && static_cast<unsigned char>(value->back()) <= 0x20)
            std::abort();
    }
    if (exp_state.requested_language != exp_state.loaded_language)
        std::abort();
    return 0;
}
