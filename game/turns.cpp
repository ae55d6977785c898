// The turn sequencer: opening sweeps, new rounds, hand ends and the computer players' turns.
#include "game/achievement_ids.h"
#include "game/output.h"
#include "game/rules.h"

void advance_turns(void)
{
    for (;;) {
        engine_output.checkpoint();

        // Step 1: counted before the opening sweep, which takes no hand card.
        int in_hand = hand_count(game.current_player);

        // Step 2: once per hand, before anyone plays.
        if (game.opening_pending == 1) {
            play_opening_sweep();
            game.opening_pending = 0;
        }

        // Step 3: the player to move has no card, so the round is over.
        if (in_hand == 0) {
            if (game.captures_since_deal == 0)
                engine_output.report(ACH_CLEAN_ROUND);
            if (game.next_card >= DECK_SIZE) {
                finish_hand();
                return;
            }
            deal_round();
        }

        // Step 4: the human moves through taps, and a seat without a player waits likewise.
        // Step 5: a computer player's whole turn, which ends by passing the turn.
        if (game.current_player == 0 || !play_computer_turn(game.current_player))
            return;
    }
}
