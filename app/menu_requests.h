// Carrying out what the menu asks for: the settings, the match, the saved match, the records screen
// and the sound, which the menu itself does not reach.
#pragma once

#include "app/screen/menu.h"

// Does what request asks for and remembers the settings it changed.
void carry_out_menu_request(MenuRequest request);
