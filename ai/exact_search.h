// Maestro's exact search of a dealt hand: two sides, every card known, alpha-beta to the hand's end.
#pragma once

#include <cstdint>

#include "ai/expert.h"
#include "ai/look_ahead.h"
#include "ai/playout.h"

enum {
    EXACT_INFINITY = 1 << 20,  // beyond any outcome_value
};

// One search's bounds and what it has spent. Past nodes_left nodes every position still to be searched
// is played out by the rules' player from a copy of draws, so a search cut short still answers the same
// whoever runs it.
struct ExactSearch {
    const PlayerView *view;  // whose side maximises, and the match score outcome_value reads
    int32_t nodes_left;
    int32_t nodes;  // expanded so far
    Random draws;
    uint32_t modelled;  // bit p: seat p moves as the rules' player does, not as the search would have it
};

// The value to the view's side of g, g.to_move about to move (first its steal when may_steal), every
// seat but the modelled choosing among the candidates of ai/look_ahead.h and stealing as the rules'
// player does; exact
// inside (alpha, beta), a bound outside it. Only for two players.
int exact_value(ExactSearch &search, const Playout &g, bool may_steal, int alpha, int beta);

// The value of one root candidate of the view's player on the dealt g, searched exactly from there.
int exact_candidate_value(ExactSearch &search, const Playout &g, const Candidate &candidate);
