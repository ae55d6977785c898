// Whether Experto, at a view, would make a given move: its own search, stopped once the deals still to
// come could no longer change the answer. Resumable, as the search is.
#pragma once

#include <cstdint>

#include "ai/expert_search.h"

struct ExpertCheck {
    ExpertSearch search;
    int observed;            // the move's candidate; -1: not one of Experto's
    int values[MAX_ROOT];    // the deal under way's playouts, by candidate
    int64_t sums[MAX_ROOT];  // by candidate: the move's playouts less its, over the deals done
    int64_t squares[MAX_ROOT];
    int verdict;  // -1 while it searches; 1: Experto makes the move; 0: another
};

// The move of the view's player: its hand slot and the table slots it takes (0: laid).
void check_begin(ExpertCheck &check, const PlayerView &view, int hand_slot, uint32_t taken);
// Playouts until work is spent or the verdict is in (at least one while it searches); the work spent.
int check_think(ExpertCheck &check, int work);
