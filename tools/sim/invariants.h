// The card invariants that hold after every engine event, checked by the soak test and tolvanda-sim --check.
#pragma once

#include <string>

#include "game/output.h"

// Checks the game as event leaves it; empty when every invariant holds, else one line naming the
// first that is broken. Call it for every event of a match, from its first hand on.
std::string check_invariants(const MoveEvent *event);
// How many times the 40 cards have been accounted for since the program started.
long card_counts_done(void);
