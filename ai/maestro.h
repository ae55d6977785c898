// The Maestro player: Experto's look-ahead made stronger, asked for its choice a slice at a time. All
// that a decision under way holds lives in maestro_search, so a frame can stop between slices.
#pragma once

#include <cstdint>

#include "ai/expert.h"
#include "ai/look_ahead.h"
#include "ai/move_table.h"
#include "ai/playout.h"
#include "ai/seat_model.h"

struct MaestroSearch {
    PlayerView view;
    Root root;
    CandidateList list;
    int32_t steal;      // 1: the steal's choice; 0: the move's
    int32_t any;        // 0: nothing to choose (no steal due, or an empty hand)
    int32_t exact;      // 1: the one deal searched exactly to the hand's end; 0: each deal played out
    int32_t deals;      // deals to weigh every candidate on
    int32_t deal;       // the deal under way; deals once done
    int32_t candidate;  // the next candidate to weigh on it
    Random seeds;       // gives each deal its generator
    Playout dealt;      // the deal under way, before any candidate
    Random draws;       // the draws of its playouts
    int64_t totals[MAX_ROOT];
    int32_t nodes;  // the exact search's, over the whole decision
    SeatModel model;
    MoveTable table;  // filled before the first deal
};

extern MaestroSearch maestro_search;

// Sets maestro_search back to its program-start values.
void reset_maestro_state(void);

// Starts a decision from the view: the steal's (steal true) or the move's, with the moves seen this hand
// (nullptr: none).
void maestro_begin(const PlayerView &view, bool steal, const SeenMoves *seen);
// Whole work items, a playout or one deal's exact search of one candidate, until at least work units
// are spent (a unit is a turn of a playout, as Experto counts them) or the decision is made; true once it is.
bool maestro_think(int work);
// The decision made: the steal (false when none is due) and the move (hand_slot -1 for an empty hand).
bool maestro_steal_result(TableTake *take);
void maestro_move_result(MoveChoice *choice);

// begin, think until done, result.
bool maestro_choose_steal_from(const PlayerView &view, TableTake *take, const SeenMoves *seen = nullptr);
void maestro_choose_move_from(const PlayerView &view, MoveChoice *choice, const SeenMoves *seen = nullptr);

// The Maestro player at its seat: builds the view of that seat, then chooses.
extern const ComputerPlayer maestro_player;
