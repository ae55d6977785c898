// Maestro's exact search of a dealt hand: two sides, every card known, alpha-beta to the hand's end.
#pragma once

#include <cstdint>

#include "ai/expert.h"
#include "ai/look_ahead.h"
#include "ai/playout.h"

enum {
    EXACT_INFINITY = 1 << 20,  // beyond any outcome_value
    // The play-outs that weigh each move of a predicted seat: the rules' player's random lays are all
    // that differ between them.
    PREDICT_DRAWS = 4,
    // What one of them is charged in nodes: the rest of a last round, up to five turns, costs about what
    // two nodes do, so that a search with its predictions stays within its nodes and one work item within
    // a frame's share.
    PREDICT_PLAYOUT_NODES = 2,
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
    // Bit p: seat p, another side's, makes the move whose play-out by the rules' player is best for it,
    // the move a player that searches its moves finds with every card known, not the one to fear most.
    uint32_t predicted = 0;
};

// The value to the view's side of g, g.to_move about to move (first its steal when may_steal), every
// seat but the modelled choosing among the candidates of ai/look_ahead.h and stealing as the rules'
// player does; exact
// inside (alpha, beta), a bound outside it. Only for two players.
int exact_value(ExactSearch &search, const Playout &g, bool may_steal, int alpha, int beta);

// The move a predicted seat makes at g, its turn: the candidate of list whose play-outs by the rules'
// player leave the view's side least; -1 when none of them can be made. Its play-outs are spent from the
// search's nodes.
int predicted_move(ExactSearch &search, const Playout &g, const CandidateList &list);

// The value of one root candidate of the view's player on the dealt g, searched exactly from there.
int exact_candidate_value(ExactSearch &search, const Playout &g, const Candidate &candidate);
