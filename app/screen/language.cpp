// Choosing the game's language: exp.cfg's lang= line read and rewritten, the service and the pictures told.
#include "app/screen/language.h"

#include "app/device/whole_file.h"
#include "app/screen/images.h"
#include "app/screen/texts.h"
#include "app/store/language_file.h"
#include "exp/exp.h"

#include <cstdio>
#include <string>

enum { MAX_SETTINGS_BYTES = 64 * 1024 };  // exp.cfg holds a few short lines

// Tells the service when it does not speak the game's language already, so its popup speaks it too.
static void tell_service(void)
{
    const char *name = language_name(current_language);
    if (std::string(exp_get_language()) != name)
        exp_set_language(name);
}

void adopt_settings_language(void)
{
    // Without a session the service read no settings, and the game speaks Spanish.
    const char *path = exp_get_settings_path();
    std::vector<unsigned char> bytes;
    if (!path || !read_whole_file(path, bytes, MAX_SETTINGS_BYTES))
        return;
    current_language = language_in_settings(bytes);
    tell_service();
}

bool switch_language(void)
{
    // Step 1. The next language's pictures, before anything changes.
    const Language next = static_cast<Language>((current_language + 1) % LANGUAGE_COUNT);
    if (const char *missing = load_menu_images(next)) {
        fprintf(stderr, "tolvanda: cannot load %s\n", missing);
        return false;
    }
    current_language = next;
    tell_service();

    // Step 2. Remembered for the next run in the user's own settings, whose other lines stay; without
    // a session there is no such file to keep it in.
    const char *path = exp_get_settings_path();
    std::vector<unsigned char> bytes;
    if (path && read_whole_file(path, bytes, MAX_SETTINGS_BYTES))
        replace_whole_file(path, settings_with_language(bytes, current_language));
    return true;
}

void reset_language(void)
{
    current_language = LANGUAGE_SPANISH;
}
