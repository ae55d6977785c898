// The rules' dice: rand() seeded once and counted, so that a saved match can put the dice back where
// they were. rand()'s own state cannot be read, so it is rebuilt from the seed and the draws since.
#pragma once

#include <cstdint>

struct Dice {
    uint32_t seed;   // the last seed given to srand()
    uint64_t draws;  // rand() calls of the rules and players since that seed
};

extern Dice dice;

// Seeds rand() and counts the draws from 0.
void seed_dice(uint32_t seed);
// One rand() draw, counted.
int roll_dice(void);
// Seeds rand() with dice.seed and draws dice.draws times, so that the next draw is the one due.
void restore_dice(const Dice &saved);
