// Whole matches without a screen: every display skipped, and seat 0 played by a seated player when the
// game waits for the human.
#include "tools/sim/play_loop.h"

#include "ai/ai.h"
#include "ai/expert.h"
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

static bool no_steal(int, TableTake *)
{
    return false;
}

static void choose_lay(int player, MoveChoice *choice)
{
    choice->hand_slot = choose_discard(player);
}

// The human's stand-ins: the rules' player without its steals, and one that only lays.
static const ComputerPlayer capture_player = {no_steal, normal_player.choose_move, nullptr, nullptr, nullptr};
static const ComputerPlayer lay_player = {no_steal, choose_lay, nullptr, nullptr, nullptr};

void play_seat0(Seat0Policy policy)
{
    if (policy >= 0) {
        seat_players[0] = level_player(policy);
        while (play_computer_turn(0).kind != DISPLAY_NONE) {
        }
        return;
    }
    seat_players[0] = policy == SEAT0_CAPTURE ? &capture_player : &lay_player;
    MoveChoice choice{-1, TableTake{}, MOVE_HAND_CARD};
    seat_players[0]->choose_move(0, &choice);
    if (choice.hand_slot < 0)
        return;
    // The human's way: a tap on each table card selects it and makes the king check, as does the tap on
    // the hand card that plays it.
    for (int i = 0; i < choice.take.count; i++) {
        check_king_as_last();
        game.table[choice.take.slots[i]].marked = 1;
    }
    check_king_as_last();
    play_human_card(choice.hand_slot);
}

MatchResult play_match(Seat0Policy policy)
{
    current = MatchResult{-1, 0, 0, 0};
    match_done = false;
    caller_output = engine_output;
    engine_output.match_over = watch_match_over;
    engine_output.move_event = watch_move_event;

    skip_displays(start_match());
    while (!match_done) {
        if (game.current_player == 0 && game.opening_pending == 0) {
            play_seat0(policy);
            if (game.current_player == 0) {
                current.stuck = 1;
                break;
            }
        }
        skip_displays(advance_turns());
        // The sequencer waits at a seat nobody sits in: nothing more can happen in this match.
        if (game.current_player != 0 && seat_players[game.current_player] == nullptr) {
            current.stuck = 1;
            break;
        }
    }

    engine_output = caller_output;
    return current;
}
