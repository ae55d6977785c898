// The coach's hint: the move the Experto player would make from the human's seat, shown on the table.
#pragma once

#include "game/state.h"

struct SDL_Surface;

extern int hint_hand_slot;  // the human's hand slot framed as the card to play; -1 = no hint shown

// On the human's turn on the game screen: asks Experto for the human's move, which think_hint goes on
// searching for, a slice each frame. Once it is found, selects the table cards it would take (as if
// tapped, every other selection dropped) and frames the hand card it would play; a hint no longer due
// when found (the human played, or left the match) is dropped. show_hint does nothing off the human's turn.
void show_hint(void);
void think_hint(void);
// Whether a hint is being searched for, and whether for long enough that the screen shows it is coming.
bool hint_thinking(void);
bool hint_coming(void);
// Frames the hinted hand card while the human is still to play it; forgets the hint once the turn
// has left the human or the card has left its slot.
void draw_hint(SDL_Surface *surface);
// The card the hint framed when it was asked for (kept for the saved match), and its putting back.
const Card &hint_shown_card(void);
void restore_hint(int hand_slot, const Card &card);
// Sets the hint back to its program-start state: none shown.
void reset_hint(void);
