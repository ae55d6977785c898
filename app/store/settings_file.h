// The menu's settings remembered between runs: a small text file in the play directory, one
// "name=value" line per setting.
#pragma once

#include <cstddef>
#include <string>

#include "game/state.h"

struct RememberedSettings {
    MatchSettings match;  // a line per option of the table (game/options.h), by its key
    int sound;            // 0 off, 1 on
    int volume;           // 1 to VOLUME_STEPS
};

// Reads the text of a settings file into *out, which holds the defaults for the lines it lacks.
// Returns NULL, or (*out as it was) a reason naming the first bad line, in static storage.
const char *parse_settings(const char *text, std::size_t size, RememberedSettings *out);
// The text of a settings file holding every setting of s.
std::string format_settings(const RememberedSettings &s);

// Reads path, when it exists, into the match settings, the menu and the sound: a damaged file is
// ignored with one line on stderr. From then on remember_settings writes to path.
void load_remembered_settings(const char *path);
// Writes the current settings to the file read at start-up, the safe way, when they changed since
// it was read or last written; does nothing before load_remembered_settings.
void remember_settings(void);
// Forgets the file, so that nothing is written until the next load; for tests.
void reset_remembered_settings(void);
