// The rules' counted rand() draws.
#include "game/dice.h"

#include <cstdlib>

Dice dice = {1, 0};  // rand() starts as if seeded with 1

void seed_dice(uint32_t seed)
{
    srand(seed);
    dice = Dice{seed, 0};
}

int roll_dice(void)
{
    dice.draws++;
    return rand();
}

void restore_dice(const Dice &saved)
{
    srand(saved.seed);
    for (uint64_t i = 0; i < saved.draws; i++)
        rand();
    dice = saved;
}
