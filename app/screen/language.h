// The language the game speaks: read from the user's exp.cfg (lang=), switched from the menu's footer line
// and written back there, so that the achievement service and the next run speak it too.
#pragma once

#include "game/options.h"

// Speaks the language of the user's exp.cfg, which the service's session start found, and tells the
// service; Spanish without one. Call after the session start and before the pictures are loaded.
void adopt_settings_language(void);
// Switches Spanish <-> English: the menu's pictures reloaded, the service told, exp.cfg's lang= rewritten.
// False, with one line on stderr and the language as it was, when the other language's pictures cannot
// be loaded.
bool switch_language(void);
// Sets the language back to its program-start value, Spanish.
void reset_language(void);
