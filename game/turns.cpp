// The turn sequencer: opening sweeps, new rounds, hand ends and the computer players' turns, up to the
// next thing to show.
#include "game/achievement_ids.h"
#include "game/output.h"
#include "game/sequence.h"

TurnSequence sequence;

enum Step { STEP_BEGINS, STEP_OPENING, STEP_ROUND_END, STEP_DEAL, STEP_HAND_END, STEP_TURN };

Display stop_to_show(int stage, DisplayKind kind, int frames, int player)
{
    sequence.stage = stage;
    return Display{kind, frames, player};
}

Display rule_over(void)
{
    sequence.stage = 0;
    return Display{DISPLAY_NONE, 0, -1};
}

void reset_turn_sequence(void)
{
    sequence = TurnSequence{};
}

Display advance_turns(void)
{
    for (;;) {
        Display shown{DISPLAY_NONE, 0, -1};
        switch (sequence.step) {
        case STEP_BEGINS:
            // Step 1: the match is whole here; the mover's cards are counted before the opening sweep,
            // which takes no hand card.
            engine_output.checkpoint();
            sequence.in_hand = hand_count(game.current_player);
            sequence.step = game.opening_pending == 1 ? STEP_OPENING : STEP_ROUND_END;
            break;
        case STEP_OPENING:
            // Step 2: once per hand, before anyone plays.
            shown = play_opening_sweep();
            if (shown.kind != DISPLAY_NONE)
                return shown;
            game.opening_pending = 0;
            sequence.step = STEP_ROUND_END;
            break;
        case STEP_ROUND_END:
            // Step 3: the player to move has no card, so the round is over.
            sequence.step = STEP_TURN;
            if (sequence.in_hand == 0) {
                if (game.captures_since_deal == 0)
                    engine_output.report(ACH_CLEAN_ROUND);
                sequence.step = game.next_card >= DECK_SIZE ? STEP_HAND_END : STEP_DEAL;
            }
            break;
        case STEP_DEAL:
            shown = deal_round();
            if (shown.kind != DISPLAY_NONE)
                return shown;
            sequence.step = STEP_TURN;
            break;
        case STEP_HAND_END:
            // The next hand starts at the next call, with a step of its own.
            shown = finish_hand();
            if (shown.kind == DISPLAY_NONE)
                sequence.step = STEP_BEGINS;
            return shown;
        default:
            // Step 4: the human moves through taps, and a seat without a player waits likewise.
            // Step 5: a computer player's whole turn, which ends by passing the turn.
            if (game.current_player == 0 || seat_players[game.current_player] == nullptr) {
                sequence.step = STEP_BEGINS;
                return shown;
            }
            shown = play_computer_turn(game.current_player);
            if (shown.kind != DISPLAY_NONE)
                return shown;
            sequence.step = STEP_BEGINS;
            break;
        }
    }
}

void skip_displays(Display shown)
{
    while (shown.kind != DISPLAY_NONE)
        shown = advance_turns();
}
