// What the other seat's latest move says of the one card of its hand Maestro cannot place: for each card
// it may be, whether Experto, holding it, would have made that move. The nearest model of a strong
// player we have is our own search; the rules' check (ai/seat_model.h) tells a seat that strays from the
// rules' player little, and one that strays is most of the time a strong one.
#pragma once

#include <cstdint>

#include "ai/expert_check.h"
#include "ai/seat_model.h"

enum {
    // A deal giving the seat a card with which Experto would have moved otherwise is kept this many
    // times in 256: Experto, asked again with another seed, makes another move one time in five.
    TABLE_UNLIKE_KEPT = 32,
    // The checks of one table stop past this much work (in playout turns, about 60 M ARM instructions);
    // a table left unfinished is dropped, and the rules' check weighs that move as it weighs the others.
    TABLE_WORK = 80000,
};

struct MoveTable {
    int32_t move = -1;           // the move, in the model's round; -1: no table
    int16_t kept[DECK_SIZE];     // by the card the deal gives the seat: the deal's chance in 256
    int8_t to_check[DECK_SIZE];  // the cards asked about, one for the cards of a value outside coins
    int32_t count;
    int32_t next;             // the card asked about now
    int32_t work;             // spent so far
    SeenMove seen;            // the move
    int8_t hand[HAND_SLOTS];  // the seat's hand then, the unknown slot left empty
    int32_t unknown_slot;
    PlayerView at;  // what the seat saw then, but for its hand
    ExpertCheck check;
};

// The table for the decision of view's player, two players only: the other seat's latest move this round
// when one card of its hand then is still unknown and the seat has strayed from the rules' choice this
// hand. Else move -1 and nothing to fill.
void begin_move_table(MoveTable &table, const PlayerView &view, const SeenMoves &seen, const SeatModel &model);
// Checks until work is spent or the table is full (move -1 again if it ran out of work); the work spent.
int fill_move_table(MoveTable &table, int work);
bool move_table_full(const MoveTable &table);
// The chance in 256 that a deal giving the tabled move's seat card is kept.
int table_kept(const MoveTable &table, int card);
