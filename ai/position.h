// The rules' computer player over card indexes (suit * 10 + rank): the position it reads, its card
// weights, its table of reachable sums, its steal and capture searches and its discard cascade. The
// rules' own player reads the game through position_of_game; Experto's playouts carry positions of their
// own and move by the very same code.
#pragma once

#include <cstdint>

#include "game/state.h"

// What the rules' player looks at, with slots kept as the game keeps them: a played card leaves a gap
// in its hand, a laid card takes the lowest empty table slot.
struct Position {
    int32_t players;
    int8_t hands[MAX_PLAYERS][HAND_SLOTS];  // by hand slot; NO_CARD when empty
    int8_t table[TABLE_SLOTS];              // by table slot; NO_CARD when empty
    uint32_t table_held;                    // bit s set while table slot s holds a card
    int32_t last_laid_slot;                 // as in GameState
    int32_t deck_left;                      // cards still to be dealt this hand
    int32_t last_capturer;
    ScoreSheet sheets[MAX_PLAYERS];
};

// The game as it stands, every hand included.
void position_of_game(Position *position);
// table_held from table, for a position whose table was written slot by slot.
void hold_table(Position &position);

// The lowest held slot of held, which must not be 0; the searches walk the table this way, since
// they run in every turn of every playout.
inline int lowest_slot(uint32_t held)
{
    return __builtin_ctz(held);
}

// The searches run in every turn of every playout, so a card's value is looked up, not divided out.
extern const int8_t value_of_index[DECK_SIZE];
inline int index_value(int card)
{
    return value_of_index[card];
}
inline bool index_is_coin(int card)
{
    return card < 10;
}
inline bool index_is_seven(int card)
{
    return value_of_index[card] == SEVEN_RANK + 1;
}

enum {
    MAX_TARGET = FIFTEEN - 1,  // less the smallest card; every search target is 5 to 14
    UNREACHABLE = -1,
    // Added to the seven of coins' weight, above any score a capture can make (22 cards of 375), so that
    // one weight orders captures as the rules do: the seven of coins first, then the score.
    SEVEN_OF_COINS_FIRST = 10000,
};

// The categories still worth taking cards for: open while the runner-up could still draw level by
// taking every card of it still out (teams with four players).
struct CategoryFlags {
    bool cards_open, coins_open, sevens_open;
};

CategoryFlags open_categories(const ScoreSheet *sheets, int players);
// 25 a card, 100 a coin, 250 a seven, each while its category is open; inline, since the playouts weigh
// every card of a table with it at every turn.
inline int card_weight(int card, const CategoryFlags &open)
{
    return (open.cards_open ? 25 : 0) + (index_is_coin(card) && open.coins_open ? 100 : 0) +
           (index_is_seven(card) && open.sevens_open ? 250 : 0);
}

// The occupied table slots in slot order, gaps closed: the entries every search walks. An entry's
// weight is what the sums maximise: card_weight, plus SEVEN_OF_COINS_FIRST on the seven of coins, or 0
// for every entry when the search ignores weights.
struct TableEntries {
    int count;
    int8_t card[TABLE_SLOTS];
    int8_t slot[TABLE_SLOTS];
    int8_t value[TABLE_SLOTS];
    int32_t weight[TABLE_SLOTS];
};

// open nullptr: every weight 0.
void list_table(const Position &position, const CategoryFlags *open, TableEntries *entries);
// A capture's weight as the sums count it, from the hand card's weight and the taken entries'.
int capture_weight(int hand_card, const CategoryFlags &open, int taken_weight);

// best[i][s]: the greatest weight of a combination of entries 0 .. i-1 (never entry skip) whose
// values add up to s; UNREACHABLE when none does.
struct PrefixSums {
    int skip;
    int best[TABLE_SLOTS + 1][MAX_TARGET + 1];
};

void build_prefix_sums(const TableEntries &entries, int skip, PrefixSums &sums);
// The first combination in counter order (entry 0 the lowest bit), among those without entry sums.skip,
// whose values add up to target and whose weights to weight; best[count][target] must be weight.
uint32_t first_combination(const TableEntries &entries, const PrefixSums &sums, int target, int weight);
// The table slots of a mask over entries.
uint32_t slots_of(const TableEntries &entries, uint32_t mask);

// The sums some combination of the table's cards (never the one at skip_slot) makes: bit s for sum s,
// up to MAX_TARGET; what the table of reachable sums holds in its last row, without the weights.
uint32_t reachable_sums(const Position &position, int skip_slot);

// The steal: the first fifteen in counter order holding the card laid last, weights ignored; its mask
// over the entries, or false when there is none. entries is left listed, unweighed, when a card laid
// last lies on the table.
bool first_steal(const Position &position, TableEntries &entries, uint32_t *mask);

struct BestCapture {
    int hand_slot;
    uint32_t mask;  // over the entries
    int weight;     // capture_weight of it
};

// The capture: the greatest weight, the first hand slot holding it, the first combination in counter
// order making it; false when no hand card captures. entries and sums are left weighed for the caller
// when it returns true.
bool best_capture(const Position &position, int player, TableEntries &entries, PrefixSums &sums, BestCapture *capture);

// The discard cascade; each rule gives a hand slot or -1.
int discard_low_sum(const int8_t *hand, int table_sum);
int discard_over_fifteen(const int8_t *hand, int table_sum);
int discard_odd_value(const int8_t *hand);
// The king kept for the last play, a low sum, over fifteen, an odd value; -1 when none applies.
int discard_by_rules(const Position &position, int player);

// The whole discard: the cascade, else a random occupied slot, draw() giving the numbers (redrawn
// until one meets a card); -1 for an empty hand.
template <typename Draw> int choose_discard_slot(const Position &position, int player, Draw draw)
{
    const int8_t *hand = position.hands[player];
    const int chosen = discard_by_rules(position, player);
    if (chosen >= 0)
        return chosen;
    int held = 0;
    for (int slot = 0; slot < HAND_SLOTS; slot++)
        held += hand[slot] != NO_CARD;
    if (held == 0)
        return -1;
    int slot;
    do
        slot = static_cast<int>(draw() % HAND_SLOTS);
    while (hand[slot] == NO_CARD);
    return slot;
}
