// The game state record and the helpers shared by every capture path.
#include "game/state.h"

#include "game/options.h"
#include "game/rules.h"
#include "game/seen_moves.h"

// Builds the state a program starts with and answers the questions the rules ask of table and
// hands, working on the shared game and settings. The same two builders serve the globals' initial
// values and reset_game_state, so a reset matches a fresh start. Captured cards are booked through
// credit_card, which passes the card's index to credit_sheet for the counting.
static GameState program_start_state(void)
{
    GameState state{};
    for (Card &card : state.table)
        card.suit = EMPTY_SUIT;
    for (auto &hand : state.hands)
        for (Card &card : hand)
            card.suit = EMPTY_SUIT;
    state.opening_pending = 1;
    state.last_laid_slot = NO_SLOT;
    return state;
}

// The options table's defaults: two players to 31 under the simple rules, at the Normal level.
static MatchSettings program_start_settings(void)
{
    MatchSettings start{};
    default_match_settings(&start);
    return start;
}

GameState game = program_start_state();
MatchSettings settings = program_start_settings();

void reset_game_state(void)
{
    game = program_start_state();
    settings = program_start_settings();
    reset_seen_moves();
    // Otherwise the sequencer would go on from a stage reached in the old match.
    reset_turn_sequence();
}

int table_count(void)
{
    int count = 0;
    for (const Card &card : game.table)
        count += is_occupied(card);
    return count;
}

int table_sum(void)
{
    int sum = 0;
    for (const Card &card : game.table)
        if (is_occupied(card))
            sum += card_value(card);
    return sum;
}

// The lowest free slot, or -1 on a full table, which must be ruled out before indexing with it.
int first_empty_table_slot(void)
{
    for (int slot = 0; slot < TABLE_SLOTS; slot++)
        if (!is_occupied(game.table[slot]))
            return slot;
    return -1;
}

int hand_count(int player)
{
    int count = 0;
    for (const Card &card : game.hands[player])
        count += is_occupied(card);
    return count;
}

int king_to_play_last(int player)
{
    int cards_in_hands = 0;
    for (int p = 0; p < settings.player_count && p < MAX_PLAYERS; p++)
        cards_in_hands += hand_count(p);
    int8_t hand[HAND_SLOTS];
    for (int slot = 0; slot < HAND_SLOTS; slot++) {
        const Card &card = game.hands[player][slot];
        hand[slot] = static_cast<int8_t>(is_occupied(card) ? card_index(card) : NO_CARD);
    }
    return king_kept_for_last(hand, cards_in_hands, settings.player_count, game.next_card >= DECK_SIZE);
}

// Works on card indexes alone, so it needs no game state. With two players and the deck spent,
// three cards left means the mover holds two: one goes now, the other is the last card of the
// hand. Of two kings the higher slot is returned.
int king_kept_for_last(const int8_t *hand, int cards_in_hands, int players, bool deck_spent)
{
    if (cards_in_hands != players + 1 || !deck_spent)
        return -1;
    int king = -1;
    for (int slot = 0; slot < HAND_SLOTS; slot++)
        if (hand[slot] != NO_CARD && hand[slot] % 10 == KING_RANK)
            king = slot;
    return king;
}

// Tens give the suit and units the rank, so the seven of coins raises all four counters.
void credit_sheet(ScoreSheet &sheet, int card)
{
    sheet.cards++;
    if (card / 10 == COINS)
        sheet.coins++;
    if (card % 10 == SEVEN_RANK)
        sheet.sevens++;
    if (card == SEVEN_OF_COINS)
        sheet.seven_of_coins++;
}

// Call it while the card is still intact: its index is read here, so a slot is emptied only
// afterwards. Only player 0's captures count towards captures_since_deal.
void credit_card(int player, const Card &card)
{
    credit_sheet(game.sheets[player], card_index(card));
    game.captured[card_index(card)] = 1;
    if (player == 0)
        game.captures_since_deal++;
}

void pass_turn(void)
{
    // With three players the turn runs 0, 1, 2, then back to 0.
    game.current_player++;
    if (game.current_player > settings.player_count - 1)
        game.current_player = 0;
}
