// Experto's decision: every candidate move is played out to the end of the hand (ai/playout.h) over many
// deals of the unseen cards that agree with what the player has seen, and the candidate whose playouts
// are worth most to its side wins. Integer arithmetic only, and a generator of its own seeded from the
// view, so both processors choose alike and the game's dice are untouched.
#include <cstddef>

#include "ai/expert.h"
#include "ai/look_ahead.h"
#include "ai/playout.h"
#include "game/rules.h"

namespace {

enum {
    // Playouts per decision, shared among the candidates: what a move may cost (README, "What a move
    // costs"). Measured on the strength table: at 240 the two-player row to 21 gave 85.5% and the
    // three-player row 67.8% against 86.7% and 68.5% at 480, both inside the intervals, so more
    // playouts would buy little that shows.
    PLAYOUT_BUDGET = 480,
    // Deals per candidate: at least a dozen, so that even sixteen candidates see enough deals for the
    // plain differences to show; at most 120, since two candidates gain little from more.
    MIN_DEALS = 12,
    MAX_DEALS = 120,
};

// The candidate whose playouts are worth most in total over the same deals; the first on ties.
int best_candidate_by_playouts(const PlayerView &view, const Root &root, const CandidateList &list, uint32_t salt)
{
    if (list.count == 1)
        return 0;
    // Step 1. The deals: the budget shared among the candidates, within MIN_DEALS and MAX_DEALS.
    int deals = PLAYOUT_BUDGET / list.count;
    deals = deals < MIN_DEALS ? MIN_DEALS : deals > MAX_DEALS ? MAX_DEALS : deals;
    int64_t totals[MAX_ROOT] = {};
    Random seeds{view_seed(view, salt)};
    for (int d = 0; d < deals; d++) {
        // Step 2. One deal of the unseen cards, and the draws that follow it.
        Random random{next_random(seeds) | 1u};
        Playout dealt = root.base;
        deal_unseen(view, root, dealt, random);
        // Step 3. Every candidate meets the same deal and the same draws, so the differences between
        // their totals are the moves'; each playout adds what its hand is worth to the view's side.
        for (int c = 0; c < list.count; c++) {
            Playout g = dealt;
            Random draws = random;
            play_candidate(g, view.player, list.items[c], draws);
            int points[MAX_PLAYERS];
            score_playout(g, points);
            totals[c] += outcome_value(view, points);
        }
    }
    // Step 4. The greatest total; the first candidate, the rules' player's liking, on ties.
    int best = 0;
    for (int c = 1; c < list.count; c++)
        if (totals[c] > totals[best])
            best = c;
    return best;
}

}  // namespace

bool expert_choose_steal_from(const PlayerView &view, TableTake *take)
{
    *take = TableTake{};
    Root root;
    build_root(view, root);
    CandidateList list;
    if (!list_steal_candidates(root.base.at, list))
        return false;
    const int best = best_candidate_by_playouts(view, root, list, 1);
    to_take(list.items[best].slots, take);
    return true;
}

void expert_choose_move_from(const PlayerView &view, MoveChoice *choice)
{
    *choice = MoveChoice{};
    choice->hand_slot = -1;
    Root root;
    build_root(view, root);
    // Step 1. The candidates (ai/look_ahead.h).
    CandidateList list;
    if (!list_move_candidates(root.base.at, view.player, list))
        return;

    // Step 2. The playouts decide.
    const Candidate &best = list.items[best_candidate_by_playouts(view, root, list, 2)];
    choice->hand_slot = best.hand_slot;
    to_take(best.slots, &choice->take);
}
