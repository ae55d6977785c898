// The remembered menu settings' file: read at start-up into the game, written when they change.
#include "app/store/settings_file.h"

#include "app/device/sound.h"
#include "app/device/whole_file.h"
#include "game/state.h"

#include <sys/stat.h>

#include <cstdio>
#include <vector>

enum { MAX_SETTINGS_BYTES = 1024 };

static std::string settings_path;  // empty until load_remembered_settings
static std::string written_text;   // what the file holds as far as this run knows

static RememberedSettings current_settings(void)
{
    return {settings, sound_on, sound_volume};
}

void load_remembered_settings(const char *path)
{
    settings_path = path;
    RememberedSettings s = current_settings();
    written_text = format_settings(s);
    std::vector<unsigned char> bytes;
    if (!read_whole_file(path, bytes, MAX_SETTINGS_BYTES)) {
        // No file is the first run; one that cannot be read is reported, and the next change replaces it.
        struct stat info;
        if (stat(path, &info) == 0)
            fprintf(stderr, "tolvanda: ignoring %s: it cannot be read or is too long\n", path);
        return;
    }
    if (const char *why = parse_settings(reinterpret_cast<const char *>(bytes.data()), bytes.size(), &s)) {
        fprintf(stderr, "tolvanda: ignoring %s: %s\n", path, why);
        return;
    }
    written_text.assign(bytes.begin(), bytes.end());
    settings = s.match;
    sound_on = s.sound;
    sound_volume = s.volume;
}

void remember_settings(void)
{
    if (settings_path.empty())
        return;
    const std::string text = format_settings(current_settings());
    if (text == written_text)
        return;
    // A failed write (a full card) keeps the old file; the next change tries again.
    if (replace_whole_file(settings_path, std::vector<unsigned char>(text.begin(), text.end())))
        written_text = text;
}

void reset_remembered_settings(void)
{
    settings_path.clear();
    written_text.clear();
}
