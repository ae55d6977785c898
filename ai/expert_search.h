// Experto's search as a record of its own, so that another search may run it beside the player's: Maestro
// asks it what the other seat would have done (ai/expert_check.h).
#pragma once

#include <cstdint>

#include "ai/look_ahead.h"

struct ExpertSearch {
    PlayerView view;
    Root root;
    CandidateList list;
    bool steal;       // the steal's choice, else the hand card's
    bool has_choice;  // false: no steal to make, or no card in the hand
    int deals;        // deals each candidate meets
    int deal;         // deals done
    int next;         // the candidate that meets the current deal next; 0: a new deal is due
    int64_t totals[MAX_ROOT];
    Random seeds;   // each deal's draws come from here
    Random draws;   // the current deal's draws, the same for every candidate
    Playout dealt;  // the current deal
    bool done;
};

// Step 1: the candidates, the deals and the seed, from the view.
void begin_search(ExpertSearch &search, const PlayerView &view, bool steal);
// Steps 2 and 3, one playout: candidate search.next on the deal under way, a new deal first when one is
// due. Returns the work it took; *value is what the playout was worth.
int search_step(ExpertSearch &search, int *value);
// Step 4: the candidate whose playouts are worth most in total over the same deals; the first on ties.
int best_of_totals(const ExpertSearch &search);
