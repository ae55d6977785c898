// The text of the remembered settings: read strictly, line by line, and written back.
#include "app/store/settings_file.h"

#include "app/device/sound.h"
#include "game/options.h"
#include "game/state.h"

#include <cstdio>
#include <cstring>

// The app's own lines, after the match options' lines of the table.
struct AppLine {
    const char *key;
    int RememberedSettings::*field;
    int low, high;  // the values allowed
};

static const AppLine app_lines[] = {
    {"sound", &RememberedSettings::sound, 0, 1},
    {"volume", &RememberedSettings::volume, 1, VOLUME_STEPS},
};

// Line indexes run through the match options first, then app_lines. parse_settings keeps one bit
// of an unsigned per index, so the total must not exceed that type's width.
enum { LINE_COUNT = MATCH_OPTION_COUNT + sizeof app_lines / sizeof app_lines[0] };

static const char *line_key(int line)
{
    return line < MATCH_OPTION_COUNT ? match_options[line].key : app_lines[line - MATCH_OPTION_COUNT].key;
}

static int32_t &line_field(RememberedSettings &s, int line)
{
    return line < MATCH_OPTION_COUNT ? s.match.*(match_options[line].field)
                                     : s.*(app_lines[line - MATCH_OPTION_COUNT].field);
}

static bool line_allows(int line, int value)
{
    if (line < MATCH_OPTION_COUNT)
        return option_value_index(match_options[line], value) >= 0;
    const AppLine &app = app_lines[line - MATCH_OPTION_COUNT];
    return value >= app.low && value <= app.high;
}

// A whole decimal number of at most four digits, or -1.
static int small_number(const char *text, std::size_t length)
{
    // An empty value is refused, and the four-digit cap keeps the result at 9999 or less, so the
    // sum below cannot overflow.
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
    // Parsing works on a copy: absent lines keep the caller's values, and an error on a later line
    // leaves *out untouched.
    RememberedSettings read = *out;
    unsigned seen = 0;
    int line = 0;
    std::size_t at = 0;
    while (at < size) {
        line++;
        const char *start = text + at;
        // The last line needs its line feed too, so a text cut off mid-line is refused even when
        // the remainder, such as sound=1, would parse.
        const char *end = static_cast<const char *>(std::memchr(start, '\n', size - at));
        if (!end) {
            snprintf(reason, sizeof reason, "line %d does not end", line);
            return reason;
        }
        at = (std::size_t)(end - text) + 1;
        const char *equals = static_cast<const char *>(std::memchr(start, '=', (std::size_t)(end - start)));
        const std::size_t key_length = equals ? (std::size_t)(equals - start) : 0;
        int known = -1;
        for (int i = 0; equals && i < LINE_COUNT; i++)
            if (std::strlen(line_key(i)) == key_length && std::memcmp(line_key(i), start, key_length) == 0)
                known = i;
        // For sound=1 the key length is 5 and the value is one digit. A space or carriage return
        // after the digits gives -1.
        const int value = equals ? small_number(equals + 1, (std::size_t)(end - equals - 1)) : -1;
        const unsigned bit = known >= 0 ? 1u << known : 0;
        // known < 0 is tested first because line_allows would index a table with it. The seen bit
        // refuses a second line for the same key, even with the same value.
        if (known < 0 || (seen & bit) || value < 0 || !line_allows(known, value)) {
            snprintf(reason, sizeof reason, "line %d is not a setting", line);
            return reason;
        }
        seen |= bit;
        line_field(read, known) = value;
    }
    *out = read;
    return nullptr;
}

std::string format_settings(const RememberedSettings &s)
{
    // line_field returns a modifiable reference, so the const argument is copied first.
    RememberedSettings shown = s;
    std::string text;
    for (int line = 0; line < LINE_COUNT; line++)
        text += std::string(line_key(line)) + "=" + std::to_string(line_field(shown, line)) + "\n";
    return text;
}
