// Whole matches without a screen: the frame loop of a player who taps only when the game is idle.
#include "tools/sim/play_loop.h"

#include "ai/ai.h"
#include "game/output.h"
#include "game/rules.h"

// What the watchers below learn of the match being played, and the caller's own bindings.
static MatchResult current;
static bool match_done;
static EngineOutput caller_output;

static void watch_match_over(void)
{
    match_done = true;
    caller_output.match_over();
}

static void watch_move_event(const MoveEvent *event)
{
    if (event->kind == EVENT_HAND)
        current.hands++;
    else if (event->kind == EVENT_CAPTURE || event->kind == EVENT_LAY)
        current.moves++;
    else if (event->kind == EVENT_WIN)
        current.winner = event->player;
    caller_output.move_event(event);
}

// A tap on a hand card, as handle_game_tap makes it, preceded like every tap by the king check.
static void tap_hand_card(int slot)
{
    check_king_as_last();
    game.hands[0][slot].marked = 1;
    resolve_human_move();
}

void play_seat0(Seat0Policy policy)
{
    if (policy == SEAT0_CAPTURE && find_best_capture(0)) {
        // Each table card is a tap of its own before the hand card's tap.
        const int hand_slot = candidates[best_candidate].hand_slot;
        for (int k = 0; k < table_list_count; k++) {
            if (!selection[k])
                continue;
            check_king_as_last();
            const int slot = table_slot_of(table_list[k]);
            if (slot >= 0)
                game.table[slot].marked = 1;
        }
        tap_hand_card(hand_slot);
        return;
    }
    tap_hand_card(choose_discard(0));
}

MatchResult play_match(Seat0Policy policy)
{
    current = MatchResult{-1, 0, 0, 0};
    match_done = false;
    caller_output = engine_output;
    engine_output.match_over = watch_match_over;
    engine_output.move_event = watch_move_event;

    start_match();
    while (!match_done) {
        if (game.current_player == 0 && game.opening_pending == 0) {
            play_seat0(policy);
            if (game.current_player == 0) {
                current.stuck = 1;
                break;
            }
        }
        advance_turns();
    }

    engine_output = caller_output;
    return current;
}
