// The rules' dice: a generator of the game's own, seeded once and counted, so that a saved match can
// put the dice back where they were by drawing again from the seed. It draws what the desktop's C
// library's rand() draws after srand(seed), on every processor and C library the game is built for.
#pragma once

#include <cstdint>

struct Dice {
    uint32_t seed;   // the last seed given to seed_dice()
    uint64_t draws;  // draws of the rules and players since that seed
};

extern Dice dice;

// Seeds the dice and counts the draws from 0.
void seed_dice(uint32_t seed);
// One draw, 0 to 2147483647, counted.
int roll_dice(void);
// The next count draws into out, counted, as count calls of roll_dice() would give them: a shuffle's
// many draws without a call apiece, which the handheld pays for.
void roll_dice_into(uint32_t *out, int count);
// Seeds the dice with saved.seed and draws saved.draws times, so that the next draw is the one due.
void restore_dice(const Dice &saved);
