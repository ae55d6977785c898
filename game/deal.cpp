// The shuffle and the deals: a new hand's deck, hands and table, and each later round's hands.
#include "game/dice.h"
#include "game/events.h"
#include "game/output.h"
#include "game/seen_moves.h"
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
    reset_seen_moves();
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

    // The order of the two draws is part of the game: a seed always gives the same deck. The swaps move
    // each card's number, suit times 10 plus rank, rather than the card, and take their draws a block at
    // a time: the shuffle is most of what a new hand costs the handheld.
    uint8_t order[DECK_SIZE];
    for (int i = 0; i < DECK_SIZE; i++)
        order[i] = (uint8_t)i;
    enum { BLOCK_SWAPS = 100 };
    static_assert(SHUFFLE_SWAPS % BLOCK_SWAPS == 0, "the shuffle is whole blocks of swaps");
    uint32_t draws[2 * BLOCK_SWAPS];
    for (int done = 0; done < SHUFFLE_SWAPS; done += BLOCK_SWAPS) {
        roll_dice_into(draws, 2 * BLOCK_SWAPS);
        for (int i = 0; i < BLOCK_SWAPS; i++) {
            const uint32_t a = draws[2 * i] % DECK_SIZE, b = draws[2 * i + 1] % DECK_SIZE;
            const uint8_t held = order[a];
            order[a] = order[b];
            order[b] = held;
        }
    }
    for (int i = 0; i < DECK_SIZE; i++)
        game.deck[i] = Card{order[i] / 10, order[i] % 10, 0, 0};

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
