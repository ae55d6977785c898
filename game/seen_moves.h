// The hand cards played so far this hand, as every seat saw them: who played which card from which
// slot, what it took, and the table and the sheets it was played on. Nothing in it is hidden from any
// seat; a computer player reads it to learn what the others' play has shown of their hands.
#pragma once

#include <cstdint>

#include "game/players.h"
#include "game/state.h"

enum {
    // Every card of a hand but the four dealt to the table is played from a hand once at most.
    MAX_SEEN_MOVES = DECK_SIZE - 4,
};

struct SeenMove {
    int8_t player;
    int8_t hand_slot;
    int8_t card;                // suit * 10 + rank
    int8_t held;                // the mover's occupied hand slots before the move, bit per slot
    int8_t deck_left;           // cards still to deal: the same for every move of one round
    int8_t cards_in_hands;      // every hand's cards together, before the move
    int8_t table[TABLE_SLOTS];  // card indexes by slot before the move; NO_CARD when empty
    // The sheets before the move, by player: what decides which categories are still worth taking.
    int8_t cards[MAX_PLAYERS];
    int8_t coins[MAX_PLAYERS];
    int8_t sevens[MAX_PLAYERS];
    uint32_t taken;  // the table slots captured, bit per slot; 0 when the card was laid
};

struct SeenMoves {
    SeenMove moves[MAX_SEEN_MOVES];
    int32_t count;
};

extern SeenMoves seen_moves;

// Empties the record: at program start, and as each hand is dealt.
void reset_seen_moves(void);
// Notes player's move (a hand card captured or laid) as the game stands just before it is carried out.
void note_seen_move(int player, const MoveChoice &move);
// nullptr when every entry could have been written in a match under rules, else what is wrong.
const char *seen_moves_fault(const SeenMoves &seen, const MatchSettings &rules);
