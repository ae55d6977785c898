// The card model, the one game state and match settings of the program, and the helpers every capture shares.
#pragma once

#include <cstdint>

enum {
    DECK_SIZE = 40,
    TABLE_SLOTS = 21,
    HAND_SLOTS = 3,
    MAX_PLAYERS = 4,
    EMPTY_SUIT = 9,  // a slot whose suit is above 3 holds no card
    NO_SLOT = 99,    // last_laid_slot before anything is laid in a hand
    COINS = 0,
    SEVEN_RANK = 6,
    KING_RANK = 9,
    FIFTEEN = 15,  // what a capture's cards add up to
    NO_CARD = -1,  // an empty slot among card indexes
    SEVEN_OF_COINS = COINS * 10 + SEVEN_RANK,
    OPENING_TABLE = 4,    // cards dealt to the table with a new hand
    NOTICE_FRAMES = 100,  // how long a notice of the rules stays on the screen
    SHOW_FRAMES = 150,    // how long a computer player's move, a hand's end or a match's end stays
};

struct Card {
    int32_t suit;        // 0 to 3, 0 = coins; 9 = empty slot
    int32_t rank;        // 0 to 9; value rank + 1
    int32_t extra_mark;  // set by no rule, but shaded like marked
    int32_t marked;
};

struct ScoreSheet {
    int32_t cards;
    int32_t coins;
    int32_t sevens;
    int32_t seven_of_coins;
    int32_t sweeps;
    int32_t points;  // match points; with four players the team totals live in sheets 0 and 1
};

struct GameState {
    Card deck[DECK_SIZE];  // dealing copies out of it and leaves the entries in place
    int32_t next_card;     // 40 = deck exhausted
    Card table[TABLE_SLOTS];
    Card hands[MAX_PLAYERS][HAND_SLOTS];
    ScoreSheet sheets[MAX_PLAYERS];
    int32_t current_player;
    int32_t opening_pending;      // 1 until the sequencer has made the opening-sweep check of a new hand
    int32_t last_laid_slot;       // 99 = nothing laid since the deal
    int32_t last_capturer;        // never reset between hands
    int32_t captures_since_deal;  // cards player 0 has captured since the last deal
    int32_t match_sweeps;         // player 0's sweeps over the finished hands of the match
    int32_t captured[DECK_SIZE];  // 1 once card suit * 10 + rank is credited to a sheet in this hand
};

// A match's rule set and its computer players' level; settings and stored files hold these numbers.
enum RuleSet {
    RULES_SIMPLE = 0,     // "sencillas"
    RULES_COMPLETE = 1,   // "completas"
    RULES_NO_STEALS = 2,  // "sin robos": sencillas, with no steal of the card laid last
};
enum Level {
    LEVEL_NORMAL = 0,   // the default
    LEVEL_EXPERT = 1,   // Experto
    LEVEL_MAESTRO = 2,  // Maestro
};

struct MatchSettings {
    int32_t player_count;   // 2, 3 or 4
    int32_t target_points;  // 11, 21 or 31
    int32_t rule_set;       // a RuleSet
    int32_t level;          // a Level
};

extern GameState game;
extern MatchSettings settings;

// Sets game and settings back to their program-start values, with no rule under way.
void reset_game_state(void);

inline bool is_occupied(const Card &card)
{
    return card.suit <= 3;
}
inline int card_value(const Card &card)
{
    return card.rank + 1;
}
inline int card_index(const Card &card)
{
    return card.suit * 10 + card.rank;
}

int table_count(void);
int table_sum(void);
// The lowest empty table slot, where a laid card goes, or -1 when all are taken.
int first_empty_table_slot(void);
int hand_count(int player);
// The hand slot of a king player holds while it is to make the hand's last play (the deck spent, two
// cards in its hand against one in every other), or -1.
int king_to_play_last(int player);
// The same rule over a hand of card indexes by slot (NO_CARD when empty): the last king slot, when the
// hands hold one card more than there are players and the deck is spent.
int king_kept_for_last(const int8_t *hand, int cards_in_hands, int players, bool deck_spent);
// Counts one captured card, given as its index, into sheet.
void credit_sheet(ScoreSheet &sheet, int card);
// Counts one captured card into sheets[player]; the caller empties its slot.
void credit_card(int player, const Card &card);
// The turn goes to the next player, wrapping to 0.
void pass_turn(void);
