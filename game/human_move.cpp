// The human's move: taps select table cards, and a tapped hand card is laid down or captures.
#include "game/events.h"
#include "game/layout.h"
#include "game/rules.h"

enum { CAPTURE_SUM = 15 };

void handle_game_tap(int x, int y)
{
    // Only the human's own turn takes taps; a stray call must not play a card for someone else.
    if (game.current_player != 0)
        return;
    for (int slot = 0; slot < TABLE_SLOTS; slot++) {
        Card &card = game.table[slot];
        if (is_occupied(card) && in_rect(table_slot_tap(slot), x, y))
            card.marked = !card.marked;
    }
    for (int slot = 0; slot < HAND_SLOTS; slot++) {
        Card &card = game.hands[0][slot];
        if (is_occupied(card) && in_rect(hand_slot_tap(slot), x, y)) {
            card.marked = 1;
            resolve_human_move();
            return;
        }
    }
}

// Step 2: with nothing selected the card goes to the lowest empty slot; a full table takes nothing.
static void lay_down(int hand_slot)
{
    Card &card = game.hands[0][hand_slot];
    int slot = first_empty_table_slot();
    emit_move_event(EVENT_LAY, 0, card, slot);
    if (slot < 0)
        return;
    game.table[slot] = card;
    game.table[slot].marked = 0;
    game.table[slot].extra_mark = 0;
    card.suit = EMPTY_SUIT;
    game.last_laid_slot = slot;
    pass_turn();
}

// Step 4: the selected table cards and the hand card go to the mover's sheet.
static void capture(int hand_slot)
{
    const int player = game.current_player;
    Card &card = game.hands[0][hand_slot];
    emit_move_event(EVENT_CAPTURE, player, card, -1);
    game.last_capturer = player;
    for (Card &on_table : game.table) {
        if (is_occupied(on_table) && on_table.marked) {
            credit_card(player, on_table);
            on_table.suit = EMPTY_SUIT;
        }
    }
    check_sevens_and_coins();
    credit_card(player, card);
    card.suit = EMPTY_SUIT;
    check_sevens_and_coins();
    if (table_count() == 0)
        game.sheets[player].sweeps++;
    pass_turn();
}

void resolve_human_move(void)
{
    int hand_slot = -1;
    for (int slot = 0; slot < HAND_SLOTS && hand_slot < 0; slot++)
        if (is_occupied(game.hands[0][slot]) && game.hands[0][slot].marked)
            hand_slot = slot;
    if (hand_slot < 0)
        return;

    int sum = 0;
    int selected = 0;
    for (const Card &card : game.table) {
        if (is_occupied(card) && card.marked) {
            sum += card_value(card);
            selected++;
        }
    }
    sum += card_value(game.hands[0][hand_slot]);

    if (selected == 0)
        lay_down(hand_slot);
    if (sum != CAPTURE_SUM) {
        // A refusal keeps the selection, so the human can change it and try again.
        game.hands[0][hand_slot].marked = 0;
        return;
    }
    capture(hand_slot);
}
