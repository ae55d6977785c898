// The coach's hint: asking the Experto player for the human's move and framing the card it would play.
#include "app/screen/hint.h"

#include "ai/expert.h"
#include "app/screen/draw.h"
#include "app/session/cost_marks.h"
#include "app/state/app_state.h"

int hint_hand_slot = -1;
static Card hint_card = {EMPTY_SUIT, 0, 0, 0};  // the card that was in that slot when the hint was asked for

enum { HINT_FRAME = 2 };  // pixels, drawn inside the card so the bottom edge of the screen keeps it

void show_hint(void)
{
    const CostSpanMark cost(SPAN_HINT);
    if (screen_mode != GAME_SCREEN || game.current_player != 0)
        return;
    MoveChoice choice{-1, TableTake{}, MOVE_HAND_CARD};
    expert_player.choose_move(0, &choice);
    if (choice.hand_slot < 0 || choice.hand_slot >= HAND_SLOTS)
        return;
    // The human's own selection gives way to the hint's, which the human can still change by tapping.
    mark_take(choice.take);
    hint_hand_slot = choice.hand_slot;
    hint_card = game.hands[0][choice.hand_slot];
}

static bool hint_still_due(void)
{
    if (hint_hand_slot < 0 || screen_mode != GAME_SCREEN || game.current_player != 0)
        return false;
    const Card &card = game.hands[0][hint_hand_slot];
    return is_occupied(card) && card.suit == hint_card.suit && card.rank == hint_card.rank;
}

void draw_hint(SDL_Surface *surface)
{
    // Every display of a computer move redraws with the turn away from the human, so a hint never
    // outlives the human's turn, even when the same card comes back to the slot in a later hand.
    if (!hint_still_due()) {
        hint_hand_slot = -1;
        return;
    }
    const SlotRect at = hand_slot_picture(hint_hand_slot);
    const Uint32 colour = SDL_MapRGB(surface->format, 255, 220, 0);
    draw_frame(surface, at.x, at.y, at.w, at.h, HINT_FRAME, colour);
}

const Card &hint_shown_card(void)
{
    return hint_card;
}

void restore_hint(int hand_slot, const Card &card)
{
    hint_hand_slot = hand_slot;
    hint_card = card;
}

void reset_hint(void)
{
    hint_hand_slot = -1;
    hint_card = Card{EMPTY_SUIT, 0, 0, 0};
}
