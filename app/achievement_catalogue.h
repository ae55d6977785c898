// The game's thirteen achievements and their registration with the achievement service.
#pragma once

#include "app/screen/texts.h"
#include "game/achievement_ids.h"

struct AchievementEntry {
    int id;
    int points;
    TextId title;
    TextId description;
};

extern const AchievementEntry achievement_catalogue[ACHIEVEMENT_COUNT];

// Opens the service for this game, registers the catalogue with its texts and icons when the service
// started, and in any case sets up the popup on screen and makes it the way unlocks are shown.
void register_achievements(void);
