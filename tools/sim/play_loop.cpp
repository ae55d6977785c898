// Whole matches without a screen: the frame loop of a player who taps only when the game is idle.
#include "tools/sim/play_loop.h"

#include "ai/ai.h"
#include "ai/expert.h"
#include "game/layout.h"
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

// A tap in the middle of a slot's tap rectangle, as the frame loop passes it on.
static void tap(const SlotRect &r)
{
    handle_game_tap(r.x + r.w / 2, r.y + r.h / 2);
}

void play_seat0(Seat0Policy policy)
{
    if (policy == SEAT0_NORMAL || policy == SEAT0_EXPERT) {
        seat_players[0] = level_player(policy == SEAT0_EXPERT ? LEVEL_EXPERT : LEVEL_NORMAL);
        play_computer_turn(0);
        return;
    }
    MoveChoice choice{};
    if (policy == SEAT0_CAPTURE)
        normal_player.choose_move(0, &choice);
    else
        choice.hand_slot = choose_discard(0);
    if (choice.hand_slot < 0)
        return;
    // Each table card is a tap of its own before the hand card's tap.
    for (int i = 0; i < choice.take.count; i++)
        tap(table_slot_tap(choice.take.slots[i]));
    tap(hand_slot_tap(choice.hand_slot));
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
        // The sequencer waits at a seat nobody sits in: nothing more can happen in this match.
        if (game.current_player != 0 && seat_players[game.current_player] == nullptr) {
            current.stuck = 1;
            break;
        }
    }

    engine_output = caller_output;
    return current;
}
