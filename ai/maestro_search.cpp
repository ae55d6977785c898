// Maestro's decision, resumable: Experto's candidates weighed over deals of the unseen cards, by four
// times Experto's playouts, or, in a two-player hand near its end, with an exact search.
#include "ai/maestro.h"

#include "ai/exact_search.h"
#include "ai/match_chance.h"
#include "game/rules.h"

MaestroSearch maestro_search;

namespace {

enum {
    // Playouts per decision, shared among the candidates: four times Experto's.
    PLAYOUT_BUDGET = 1920,
    MIN_DEALS = 48,
    MAX_DEALS = 480,
    // Two players with at most this many cards left in the deck: each playout stops when the last
    // round is dealt, and the last round is searched exactly, as both players then know every card.
    TAIL_DECK_LEFT = 6,
    // Those playouts cost a search each: fewer deals.
    TAIL_BUDGET = 240,
    TAIL_MIN_DEALS = 12,
    // The nodes one exact search may expand, so that one work item stays within about a million
    // instructions; past it the rest is played out.
    EXACT_NODES = 400,
    // Exact nodes per work unit (one playout's cost).
    NODES_PER_UNIT = 4,
    // With two players a hand is worth the chance to win the match from the score it leaves.
    BY_CHANCE = 1,
};

// Two players, the deck spent: each knows the other's hand, so the rest of the hand is searched exactly,
// on the one deal there is.
enum Method {
    BY_PLAYOUTS,    // played out by the rules' player
    BY_EXACT,       // searched exactly from the root
    BY_EXACT_TAIL,  // played out to the last round, which is searched exactly
};

Method method_for(const PlayerView &view)
{
    if (view.player_count != 2)
        return BY_PLAYOUTS;
    if (view.deck_left == 0)
        return BY_EXACT;
    return view.deck_left <= TAIL_DECK_LEFT ? BY_EXACT_TAIL : BY_PLAYOUTS;
}

int clamp(int value, int low, int high)
{
    return value < low ? low : value > high ? high : value;
}

// The next deal and its draws, from the decision's own generator.
void next_deal(MaestroSearch &s)
{
    Random random{next_random(s.seeds) | 1u};
    s.dealt = s.root.base;
    deal_unseen(s.view, s.root, s.dealt, random);
    s.draws = random;
}

// One work item: the next candidate weighed on the deal under way; what it cost in units.
int weigh_next(MaestroSearch &s)
{
    const Candidate &candidate = s.list.items[s.candidate];
    int cost = 1;
    ExactSearch search{&s.view, BY_CHANCE, EXACT_NODES, 0, s.draws};
    if (s.method == BY_EXACT) {
        s.totals[s.candidate] += exact_candidate_value(search, s.dealt, candidate);
    } else {
        Playout g = s.dealt;
        Random draws = s.draws;
        start_candidate(g, s.view.player, candidate, draws);
        if (s.method == BY_EXACT_TAIL && play_to_last_round(g, draws)) {
            s.totals[s.candidate] += exact_value(search, g, true, -EXACT_INFINITY, EXACT_INFINITY);
        } else {
            play_to_hand_end(g, draws);
            int points[MAX_PLAYERS];
            score_playout(g, points);
            s.totals[s.candidate] += hand_value(s.view, points, search.by_chance != 0);
        }
    }
    s.nodes += search.nodes;
    cost += search.nodes / NODES_PER_UNIT;
    // Every candidate meets the same deal before the next one is dealt.
    if (++s.candidate == s.list.count) {
        s.candidate = 0;
        if (++s.deal < s.deals)
            next_deal(s);
    }
    return cost;
}

// The greatest total; the first candidate, the rules' player's liking, on ties.
const Candidate &best_candidate(const MaestroSearch &s)
{
    int best = 0;
    for (int c = 1; c < s.list.count; c++)
        if (s.totals[c] > s.totals[best])
            best = c;
    return s.list.items[best];
}

}  // namespace

void reset_maestro_state(void)
{
    maestro_search = MaestroSearch{};
}

void maestro_begin(const PlayerView &view, bool steal)
{
    MaestroSearch &s = maestro_search;
    s = MaestroSearch{};
    s.view = view;
    s.steal = steal;
    build_root(view, s.root);
    // Step 1. Experto's candidates; with one or none there is nothing to weigh.
    s.any = steal ? list_steal_candidates(s.root.base.at, s.list)
                  : list_move_candidates(s.root.base.at, view.player, s.list);
    if (!s.any || s.list.count == 1)
        return;
    // Step 2. How the deals are weighed, and how many.
    s.method = method_for(view);
    if (s.method == BY_EXACT)
        s.deals = 1;
    else if (s.method == BY_EXACT_TAIL)
        s.deals = clamp(TAIL_BUDGET / s.list.count, TAIL_MIN_DEALS, MAX_DEALS);
    else
        s.deals = clamp(PLAYOUT_BUDGET / s.list.count, MIN_DEALS, MAX_DEALS);
    s.seeds = Random{view_seed(view, steal ? 3 : 4)};
    next_deal(s);
}

bool maestro_think(int work)
{
    MaestroSearch &s = maestro_search;
    int spent = 0;
    while (s.deal < s.deals && spent < work)
        spent += weigh_next(s);
    return s.deal >= s.deals;
}

bool maestro_steal_result(TableTake *take)
{
    *take = TableTake{};
    if (!maestro_search.any)
        return false;
    to_take(best_candidate(maestro_search).slots, take);
    return true;
}

void maestro_move_result(MoveChoice *choice)
{
    *choice = MoveChoice{};
    choice->hand_slot = -1;
    if (!maestro_search.any)
        return;
    const Candidate &best = best_candidate(maestro_search);
    choice->hand_slot = best.hand_slot;
    to_take(best.slots, &choice->take);
}

bool maestro_choose_steal_from(const PlayerView &view, TableTake *take)
{
    maestro_begin(view, true);
    while (!maestro_think(1 << 30)) {
    }
    return maestro_steal_result(take);
}

void maestro_choose_move_from(const PlayerView &view, MoveChoice *choice)
{
    maestro_begin(view, false);
    while (!maestro_think(1 << 30)) {
    }
    maestro_move_result(choice);
}

static bool maestro_choose_steal(int player, TableTake *take)
{
    PlayerView view;
    build_player_view(player, &view);
    return maestro_choose_steal_from(view, take);
}

static void maestro_choose_move(int player, MoveChoice *choice)
{
    PlayerView view;
    build_player_view(player, &view);
    maestro_choose_move_from(view, choice);
}

const ComputerPlayer maestro_player = {maestro_choose_steal, maestro_choose_move};
