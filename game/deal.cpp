// The shuffle and the deals: a new hand's deck, hands and table, and each later round's hands.
#include "game/dice.h"
#include "game/events.h"
#include "game/output.h"
#include "game/sequence.h"

enum { SHUFFLE_SWAPS = 10000 };  // two draws of the dice each

// Three cards to each player, starting with the one to move.
static void deal_hands(void)
{
    int p = game.current_player;
    for (int i = 0; i < settings.player_count; i++) {
        for (int slot = 0; slot < HAND_SLOTS; slot++)
            game.hands[p][slot] = game.deck[game.next_card + slot];
        game.next_card += HAND_SLOTS;
        p = p + 1 == settings.player_count ? 0 : p + 1;
    }
}

void new_hand(void)
{
    game.opening_pending = 1;
    for (Card &card : game.table)
        card.suit = EMPTY_SUIT;
    for (auto &hand : game.hands)
        for (Card &card : hand)
            card.suit = EMPTY_SUIT;
    for (ScoreSheet &sheet : game.sheets) {
        int points = sheet.points;
        sheet = ScoreSheet{};
        sheet.points = points;
    }

    for (int suit = 0; suit < 4; suit++)
        for (int rank = 0; rank < 10; rank++)
            game.deck[suit * 10 + rank] = Card{suit, rank, 0, 0};
    // The order of the two draws is part of the game: a seed always gives the same deck.
    for (int i = 0; i < SHUFFLE_SWAPS; i++) {
        int a = roll_dice() % DECK_SIZE;
        int b = roll_dice() % DECK_SIZE;
        Card held = game.deck[a];
        game.deck[a] = game.deck[b];
        game.deck[b] = held;
    }

    game.next_card = 0;
    game.last_laid_slot = NO_SLOT;
    game.captures_since_deal = 0;
    for (int32_t &flag : game.captured)
        flag = 0;
    deal_hands();
    for (int slot = 0; slot < OPENING_TABLE; slot++)
        game.table[slot] = game.deck[game.next_card + slot];
    game.next_card += OPENING_TABLE;
    emit_event(EVENT_HAND, game.current_player);
}

enum DealStage { DEAL_BEGINS, LAST_CARDS_SHOWN };

Display deal_round(void)
{
    if (sequence.stage == DEAL_BEGINS) {
        deal_hands();
        if (game.next_card >= DECK_SIZE)
            return stop_to_show(LAST_CARDS_SHOWN, DISPLAY_LAST_CARDS, NOTICE_FRAMES);
    }
    game.captures_since_deal = 0;
    emit_event(EVENT_ROUND, game.current_player);
    return rule_over();
}
