// What a sound match is: the card invariants that hold after every engine event and the state a match
// can stand in between moves. The simulator's --check, the soak and the game's loading of a saved
// match all judge by these.
#pragma once

#include <string>

#include "game/output.h"
#include "game/state.h"

// Checks the game as event leaves it; empty when every invariant holds, else one line naming the
// first that is broken. Call it for every event of a match, from its first hand on.
std::string check_invariants(const MoveEvent *event);
// How many times the 40 cards have been accounted for since the program started.
long card_counts_done(void);
// Checks a match standing between moves (where the turn sequencer's checkpoint is): the settings in
// range, every player number within the table, each of the 40 cards in exactly one place (undealt,
// on the table, in a hand or captured this hand), the deal pointer where the deals put it, the sheets
// agreeing with the captured cards, and no side having won already. Empty when sound, else one line
// naming the first fault.
std::string check_match_state(const GameState &state, const MatchSettings &rules);
// Takes up the event checks from the match as it stands (a resumed match), rather than from its first hand.
void resume_invariant_checks(void);
