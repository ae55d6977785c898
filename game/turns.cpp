// The turn sequencer: opening sweeps, new rounds, hand ends and the computer players' turns.
#include "ai/ai.h"
#include "game/events.h"
#include "game/rules.h"

enum {
    OPENING_TABLE = 4,
    ACH_OPENING_SWEEP = 8,
    ACH_CLEAN_ROUND = 11,
};

// The four cards just dealt to the table go to the dealer when they make 15 together.
static void check_opening_sweep(void)
{
    if (table_sum() != 15)
        return;
    for (int slot = 0; slot < OPENING_TABLE; slot++)
        if (is_occupied(game.table[slot]))
            game.table[slot].marked = 1;
    int dealer = game.current_player - 1;
    if (dealer < 0)
        dealer = settings.player_count - 1;
    emit_move_event(EVENT_OPENING, dealer, Card{}, -1);
    engine_output.show_notice("Escoba de mano.", 110, 120, 100);
    for (int slot = 0; slot < OPENING_TABLE; slot++) {
        Card &card = game.table[slot];
        if (is_occupied(card)) {
            credit_card(dealer, card);
            card.suit = EMPTY_SUIT;
        }
    }
    game.sheets[dealer].sweeps++;
    if (dealer == 0)
        engine_output.report(ACH_OPENING_SWEEP);
    check_sevens_and_coins();
}

void advance_turns(void)
{
    for (;;) {
        // Step 1: counted before the opening sweep, which takes no hand card.
        int in_hand = hand_count(game.current_player);

        // Step 2: once per hand, before anyone plays.
        if (game.opening_pending == 1) {
            check_opening_sweep();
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

        // Step 4: the human moves through taps.
        if (game.current_player == 0)
            return;

        // Step 5: a computer player's whole turn, which ends by passing the turn.
        computer_move(game.current_player);
    }
}
