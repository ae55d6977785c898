// The language the game speaks: read from the user's exp.cfg (lang=), switched from the menu's footer line
// and written back there, so that the achievement service and the next run speak it too.
#pragma once

#include "game/options.h"

#include <vector>

// The language a settings file's bytes choose: English for a last lang= line of "English", else Spanish.
Language language_in_settings(const std::vector<unsigned char> &bytes);
// The settings file's bytes with every lang= line saying language (one added at the end when there is
// none); every other byte stays as it was.
std::vector<unsigned char> settings_with_language(const std::vector<unsigned char> &bytes, Language language);
// Speaks the language of the user's exp.cfg, which the service's session start found, and tells the
// service; Spanish without one. Call after the session start and before the pictures are loaded.
void adopt_settings_language(void);
// Switches Spanish <-> English: the menu's pictures reloaded, the service told, exp.cfg's lang= rewritten.
// False, with one line on stderr and the language as it was, when the other language's pictures cannot
// be loaded.
bool switch_language(void);
// Sets the language back to its program-start value, Spanish.
void reset_language(void);
