// The turn sequencer's own record: where it stopped to show something, and the move being shown. It
// lives beside the game state, not in it: a saved match is taken where no rule is under way.
#pragma once

#include "game/rules.h"

struct TurnSequence {
    int32_t step;      // the sequencer's step to go on with (turns.cpp)
    int32_t in_hand;   // the mover's cards when the step began, before an opening sweep takes any
    int32_t stage;     // 0 = the rule under way begins; else how far it went before the display it returned
    MoveChoice shown;  // the computer player's move being shown, carried out when its display ends
    int32_t found;     // 1: the computer player's steal was found (a choice of a hand card is always made)
};

extern TurnSequence sequence;

// The rule under way stops to show kind for frames frames; its next call goes on at stage.
Display stop_to_show(int stage, DisplayKind kind, int frames, int player = -1);
// The rule under way is over: nothing to show, and its next call begins it anew.
Display rule_over(void);
