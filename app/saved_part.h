// The game's own part of a saved match: the coach's hint and the panel of counts, with the computer
// players seated again on a resume.
#pragma once

#include "app/store/saved_game.h"

extern const ProgramPart game_saved_part;
