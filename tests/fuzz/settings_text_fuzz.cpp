// The reader of the remembered settings, on bytes in memory: what it accepts is in range and reads back
// the same once written; what it refuses leaves the settings as they were.
#include "app/store/settings_file.h"
#include "game/options.h"
#include "game/state.h"

#include <cstdlib>
#include <cstring>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    std::vector<char> text(data, data + size);
    const RememberedSettings defaults{{2, 31, RULES_SIMPLE, LEVEL_NORMAL}, 1, 4};
    RememberedSettings s = defaults;
    if (parse_settings(text.data(), text.size(), &s) != nullptr) {
        if (std::memcmp(&s, &defaults, sizeof s) != 0)
            std::abort();
        return 0;
    }
    if (illegal_match_option(s.match) != nullptr || s.sound < 0 || s.sound > 1 || s.volume < 1 || s.volume > 5)
        std::abort();
    const std::string again = format_settings(s);
    RememberedSettings back = defaults;
    if (parse_settings(again.data(), again.size(), &back) != nullptr || format_settings(back) != again)
        std::abort();
    return 0;
}
