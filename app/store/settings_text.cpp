// The text of the remembered settings: read strictly, line by line, and written back.
#include "app/store/settings_file.h"

#include "app/device/sound.h"
#include "game/state.h"

#include <cstdio>
#include <cstring>

struct SettingField {
    const char *name;
    int RememberedSettings::*field;
    int low, high, step;  // the values allowed: low, low + step, ... up to high
};

static const SettingField setting_fields[] = {
    {"players", &RememberedSettings::players, 2, 4, 1},
    {"points", &RememberedSettings::points, 11, 31, 10},
    {"rules", &RememberedSettings::rules, RULES_SIMPLE, RULES_COMPLETE, 1},
    {"level", &RememberedSettings::level, LEVEL_NORMAL, LEVEL_EXPERT, 1},
    {"sound", &RememberedSettings::sound, 0, 1, 1},
    {"volume", &RememberedSettings::volume, 1, VOLUME_STEPS, 1},
};

// A whole decimal number of at most four digits, or -1.
static int small_number(const char *text, std::size_t length)
{
    if (length == 0 || length > 4)
        return -1;
    int value = 0;
    for (std::size_t i = 0; i < length; i++) {
        if (text[i] < '0' || text[i] > '9')
            return -1;
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

const char *parse_settings(const char *text, std::size_t size, RememberedSettings *out)
{
    static char reason[64];
    RememberedSettings read = *out;
    unsigned seen = 0;
    int line = 0;
    std::size_t at = 0;
    while (at < size) {
        line++;
        const char *start = text + at;
        const char *end = static_cast<const char *>(std::memchr(start, '\n', size - at));
        if (!end) {
            snprintf(reason, sizeof reason, "line %d does not end", line);
            return reason;
        }
        at = (std::size_t)(end - text) + 1;
        const char *equals = static_cast<const char *>(std::memchr(start, '=', (std::size_t)(end - start)));
        const SettingField *known = nullptr;
        for (unsigned i = 0; equals && i < sizeof setting_fields / sizeof setting_fields[0]; i++)
            if (std::strlen(setting_fields[i].name) == (std::size_t)(equals - start) &&
                std::memcmp(setting_fields[i].name, start, (std::size_t)(equals - start)) == 0)
                known = &setting_fields[i];
        const int value = equals ? small_number(equals + 1, (std::size_t)(end - equals - 1)) : -1;
        const unsigned bit = known ? 1u << (known - setting_fields) : 0;
        if (!known || (seen & bit) || value < known->low || value > known->high ||
            (value - known->low) % known->step != 0) {
            snprintf(reason, sizeof reason, "line %d is not a setting", line);
            return reason;
        }
        seen |= bit;
        read.*(known->field) = value;
    }
    *out = read;
    return nullptr;
}

std::string format_settings(const RememberedSettings &s)
{
    std::string text;
    for (const SettingField &f : setting_fields)
        text += std::string(f.name) + "=" + std::to_string(s.*(f.field)) + "\n";
    return text;
}
