// Experto's decision: every candidate move is played out to the end of the hand (ai/playout.h) over many
// deals of the unseen cards that agree with what the player has seen, and the candidate whose playouts
// are worth most to its side wins. Integer arithmetic only, and a generator of its own seeded from the
// view, so both processors choose alike and the game's dice are untouched. The search goes on a slice at
// a time, everything it needs between two slices in its record, so that how it is sliced never changes
// what it chooses.
#include "ai/expert_search.h"
#include "ai/expert.h"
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

// The player's search and the coach's hint, one under way at once.
ExpertSearch current;

}  // namespace

// Step 1 of every search: the candidates (ai/look_ahead.h), then the deals, the budget shared among them
// within MIN_DEALS and MAX_DEALS, and the seed from the view; one candidate or none needs no playout.
void begin_search(ExpertSearch &search, const PlayerView &view, bool steal)
{
    search.view = view;
    search.steal = steal;
    build_root(view, search.root);
    const Position &at = search.root.base.at;
    search.has_choice = steal ? list_steal_candidates(at, search.list)
                              : list_move_candidates(at, view.player, search.list);
    search.deals = PLAYOUT_BUDGET / (search.list.count > 0 ? search.list.count : 1);
    search.deals = search.deals < MIN_DEALS ? MIN_DEALS : search.deals > MAX_DEALS ? MAX_DEALS : search.deals;
    search.deal = 0;
    search.next = 0;
    for (int64_t &total : search.totals)
        total = 0;
    search.seeds = Random{view_seed(view, steal ? 1 : 2)};
    search.done = !search.has_choice || search.list.count <= 1;
}

int search_step(ExpertSearch &search, int *value)
{
    // Step 2. One deal of the unseen cards, and the draws that follow it.
    if (search.next == 0) {
        search.draws = Random{next_random(search.seeds) | 1u};
        search.dealt = search.root.base;
        deal_unseen(search.view, search.root, search.dealt, search.draws);
    }
    // Step 3. Every candidate meets the same deal and the same draws, so the differences between their
    // totals are the moves'; each playout adds what its hand is worth to the view's side.
    Playout g = search.dealt;
    Random draws = search.draws;
    const int work = play_candidate(g, search.view.player, search.list.items[search.next], draws);
    int points[MAX_PLAYERS];
    score_playout(g, points);
    *value = outcome_value(search.view, points);
    search.totals[search.next] += *value;
    if (++search.next == search.list.count) {
        search.next = 0;
        search.done = ++search.deal == search.deals;
    }
    return work;
}

int best_of_totals(const ExpertSearch &search)
{
    int best = 0;
    for (int c = 1; c < search.list.count; c++)
        if (search.totals[c] > search.totals[best])
            best = c;
    return best;
}

void expert_begin(const PlayerView &view, bool steal)
{
    begin_search(current, view, steal);
}

bool expert_think(int work)
{
    int value;
    while (!current.done && work > 0)
        work -= search_step(current, &value);
    return current.done;
}

bool expert_chosen(MoveChoice *choice)
{
    *choice = MoveChoice{};
    choice->hand_slot = -1;
    choice->kind = current.steal ? MOVE_STEAL : MOVE_HAND_CARD;
    if (!current.has_choice)
        return false;
    // Step 4. The greatest total; the first candidate, the rules' player's liking, on ties.
    const Candidate &best = current.list.items[best_of_totals(current)];
    choice->hand_slot = best.hand_slot;
    to_take(best.slots, &choice->take);
    return true;
}

bool expert_choose_steal_from(const PlayerView &view, TableTake *take)
{
    expert_begin(view, true);
    while (!expert_think(THINK_WHOLE)) {
    }
    MoveChoice choice;
    const bool found = expert_chosen(&choice);
    *take = choice.take;
    return found;
}

void expert_choose_move_from(const PlayerView &view, MoveChoice *choice)
{
    expert_begin(view, false);
    while (!expert_think(THINK_WHOLE)) {
    }
    expert_chosen(choice);
}
