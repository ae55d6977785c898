// The coach's hint: asking the Experto player for the human's move, a slice of its search a frame, and
// framing the card it would play.
#include "app/screen/hint.h"

#include "ai/expert.h"
#include "app/screen/draw.h"
#include "app/session/cost_marks.h"
#include "app/state/app_state.h"

#include <cstring>

int hint_hand_slot = -1;
static Card hint_card = {EMPTY_SUIT, 0, 0, 0};  // the card that was in that slot when the hint was asked for

// The hint being thought: the view it was asked from and the frames it has taken; -1 when none is.
static PlayerView asked;
static int thought_frames = -1;

enum {
    HINT_FRAME = 2,  // pixels, drawn inside the card so the bottom edge of the screen keeps it
    // A hint that takes longer than a tenth of a second shows that it is coming: the hand's cards are
    // framed dimly until it is there.
    COMING_FRAMES = 10,
    COMING_FRAME = 1,
};

void show_hint(void)
{
    if (screen_mode != GAME_SCREEN || game.current_player != 0)
        return;
    build_player_view(0, &asked);
    expert_begin(asked, false);
    thought_frames = 0;
}

void think_hint(void)
{
    if (thought_frames < 0)
        return;
    const CostSpanMark cost(SPAN_HINT);
    // The search is the computer players' too: once the human has played, or left the match, it is theirs.
    PlayerView now;
    build_player_view(0, &now);
    if (screen_mode != GAME_SCREEN || game.current_player != 0 || std::memcmp(&now, &asked, sizeof now) != 0) {
        thought_frames = -1;
        return;
    }
    if (!expert_think(THINK_WORK)) {
        thought_frames++;
        return;
    }
    thought_frames = -1;
    MoveChoice choice;
    if (!expert_chosen(&choice) || choice.hand_slot < 0 || choice.hand_slot >= HAND_SLOTS)
        return;
    // The human's own selection gives way to the hint's, which the human can still change by tapping.
    mark_take(choice.take);
    hint_hand_slot = choice.hand_slot;
    hint_card = game.hands[0][choice.hand_slot];
}

bool hint_thinking(void)
{
    return thought_frames >= 0;
}

bool hint_coming(void)
{
    return thought_frames >= COMING_FRAMES;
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
    if (hint_coming() && screen_mode == GAME_SCREEN) {
        const Uint32 dim = SDL_MapRGB(surface->format, 150, 130, 0);
        for (int slot = 0; slot < HAND_SLOTS; slot++)
            if (is_occupied(game.hands[0][slot])) {
                const SlotRect at = hand_slot_picture(slot);
                draw_frame(surface, at.x, at.y, at.w, at.h, COMING_FRAME, dim);
            }
    }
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
    thought_frames = -1;
    hint_hand_slot = -1;
    hint_card = Card{EMPTY_SUIT, 0, 0, 0};
}
