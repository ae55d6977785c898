// The chance of winning a two-sided match from its score, for valuing a hand by the match it leaves.
#pragma once

#include <cstdint>

#include "ai/expert.h"

enum {
    CHANCE_SCALE = 65536,     // a match won for certain
    MAX_CHANCE_TARGET = 100,  // targets up to 99
};

// The chance, in CHANCE_SCALE units, that a side with mine points beats one with theirs in a match to
// target, every later hand scored as between two rules' players: a match decided gives CHANCE_SCALE or 0,
// both sides level past the target half of it.
int match_chance(int mine, int theirs, int target);

// What a played-out hand is worth to the view's side: with two sides (two players) the chance to win
// the match from the score it leaves; with three, or when by_chance is false, outcome_value.
int hand_value(const PlayerView &view, const int points[MAX_PLAYERS], bool by_chance);
