// Maestro's decision, resumable: Experto's candidates weighed over deals of the unseen cards that fit
// what the others' play showed, by twice Experto's playouts with wary seats, or, in a two-player hand's
// last round, by an exact search.
#include "ai/maestro.h"

#include "ai/exact_search.h"
#include "game/rules.h"

MaestroSearch maestro_search;

namespace {

enum {
    // Playouts per decision, shared among the candidates: twice Experto's. Four times Experto's wary
    // playouts (61.5% against Experto, README) did not show above twice (60.0%) by more than the noise,
    // at twice the cost, which is over a move's budget on the handheld even with wary turns under two
    // plain ones.
    PLAYOUT_BUDGET = 960,
    MIN_DEALS = 48,
    MAX_DEALS = 480,
    // The nodes one exact search of a candidate may expand, so that one work item stays within about a
    // million ARM instructions (a node costs about 1,700 x86 ones); past it the rest is played out.
    EXACT_NODES = 400,
    // An exact node's work in turns of playouts, the unit a slice is counted in (a turn costs about 680
    // x86 instructions).
    TURNS_PER_NODE_TIMES_2 = 5,
    // A deal is drawn again, up to this many times, while it gives a seat seen to play as the rules'
    // player a hand with which that seat would have played otherwise this round; the last drawn stands.
    MAX_DEAL_TRIES = 40,
    // A deal that makes another seat's move this round unlike the rules' player's is kept with this
    // chance in 256 for each such move: such seats mostly still capture where they can.
    UNLIKE_KEPT = 64,
};

// The seats of a playout that move as wary_move does: Maestro's own, and every seat not seen to play as
// the rules' player. The rules' player leaves the next seat sweeps and sevens it could have kept from it,
// which a real opponent takes, so its playouts misjudged the moves that leave them (57.9% against
// Experto with the rules' player in the playouts); a seat that does play so is best played out as it plays.
uint32_t wary_seats(const MaestroSearch &s)
{
    return ((1u << MAX_PLAYERS) - 1) & ~s.model.rules_like;
}

// Two players with the deck spent: each knows the other's hand, so the rest of the hand is searched
// exactly, on the one deal there is. Earlier, the deals differ and a search that sees every card plays
// as if it could (measured worse than the playouts), so the rules' player plays them out.
bool exact_from_root(const PlayerView &view)
{
    return view.player_count == 2 && view.deck_left == 0;
}

// The next deal and its draws, from the decision's own generator; what checking deals against the
// moves seen cost, in units.
int next_deal(MaestroSearch &s)
{
    Random random{next_random(s.seeds) | 1u};
    int work = 0;
    for (int tries = 1;; tries++) {
        s.dealt = s.root.base;
        deal_unseen(s.view, s.root, s.dealt, random);
        if (s.model.round_count == 0 || tries == MAX_DEAL_TRIES)
            break;
        const Misfits misfits = deal_misfits(s.model, s.dealt, s.table.move);
        work += misfits.checked;
        bool kept = misfits.rules_like == 0;
        for (int i = 0; i < misfits.others && kept; i++)
            kept = random_below(random, 256) < UNLIKE_KEPT;
        if (kept && s.table.move >= 0) {
            // The one card of the seat's hand the table is about: the deal gives it the only one it holds.
            const int8_t *hand = s.dealt.at.hands[s.table.seen.player];
            const int card = hand[0] != NO_CARD ? hand[0] : hand[1] != NO_CARD ? hand[1] : hand[2];
            const int chance = card == NO_CARD ? 256 : table_kept(s.table, card);
            kept = chance >= 256 || random_below(random, 256) < chance;
        }
        if (kept)
            break;
    }
    s.draws = random;
    return work;
}

// One work item: the next candidate weighed on the deal under way; what it cost in units.
int weigh_next(MaestroSearch &s)
{
    const Candidate &candidate = s.list.items[s.candidate];
    int cost = 1;
    if (s.exact) {
        ExactSearch search{&s.view, EXACT_NODES, 0, s.draws, s.model.rules_like};
        // Any other seat is expected to search its moves, as Experto does, rather than to find the
        // reply Maestro fears most: 61.7% against Experto where fearing it gave 60.8% (README).
        search.predicted = wary_seats(s) & ~(1u << s.view.player);
        s.totals[s.candidate] += exact_candidate_value(search, s.dealt, candidate);
        s.nodes += search.nodes;
        cost += search.nodes * TURNS_PER_NODE_TIMES_2 / 2;
    } else {
        Playout g = s.dealt;
        Random draws = s.draws;
        cost = play_candidate(g, s.view.player, candidate, draws, wary_seats(s));
        int points[MAX_PLAYERS];
        score_playout(g, points);
        s.totals[s.candidate] += outcome_value(s.view, points);
    }
    // Every candidate meets the same deal and draws before the next deal, so the differences between
    // their totals are the moves'.
    if (++s.candidate == s.list.count) {
        s.candidate = 0;
        if (++s.deal < s.deals)
            cost += next_deal(s);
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

void maestro_begin(const PlayerView &view, bool steal, const SeenMoves *seen)
{
    MaestroSearch &s = maestro_search;
    s = MaestroSearch{};
    s.view = view;
    s.steal = steal;
    model_seats(view, seen, s.model);
    build_root(view, s.root);
    // Step 1. Experto's candidates; with one or none there is nothing to weigh.
    s.any = steal ? list_steal_candidates(s.root.base.at, s.list)
                  : list_move_candidates(s.root.base.at, view.player, s.list);
    if (!s.any || s.list.count == 1)
        return;
    // Step 2. How the deals are weighed, and how many: the budget shared among the candidates.
    s.exact = exact_from_root(view);
    if (s.exact) {
        s.deals = 1;
    } else {
        s.deals = PLAYOUT_BUDGET / s.list.count;
        s.deals = s.deals < MIN_DEALS ? MIN_DEALS : s.deals > MAX_DEALS ? MAX_DEALS : s.deals;
    }
    s.seeds = Random{view_seed(view, steal ? 3 : 4)};
    // With the deck spent the one deal there is gives every card where it is: nothing to ask.
    if (!steal && !s.exact && seen != nullptr)
        begin_move_table(s.table, view, *seen, s.model);
    if (move_table_full(s.table))
        next_deal(s);
}

bool maestro_think(int work)
{
    MaestroSearch &s = maestro_search;
    int spent = 0;
    while (s.deal < s.deals && spent < work) {
        if (move_table_full(s.table)) {
            spent += weigh_next(s);
            continue;
        }
        // Step 3 before the deals: the other seat's latest move asked of Experto, card by card.
        spent += fill_move_table(s.table, work - spent);
        if (move_table_full(s.table))
            spent += next_deal(s);
    }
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

bool maestro_choose_steal_from(const PlayerView &view, TableTake *take, const SeenMoves *seen)
{
    maestro_begin(view, true, seen);
    while (!maestro_think(THINK_WHOLE)) {
    }
    return maestro_steal_result(take);
}

void maestro_choose_move_from(const PlayerView &view, MoveChoice *choice, const SeenMoves *seen)
{
    maestro_begin(view, false, seen);
    while (!maestro_think(THINK_WHOLE)) {
    }
    maestro_move_result(choice);
}

static bool maestro_choose_steal(int player, TableTake *take)
{
    PlayerView view;
    build_player_view(player, &view);
    return maestro_choose_steal_from(view, take, &seen_moves);
}

static void maestro_choose_move(int player, MoveChoice *choice)
{
    PlayerView view;
    build_player_view(player, &view);
    maestro_choose_move_from(view, choice, &seen_moves);
}

static void maestro_begin_choice(int player, bool steal)
{
    PlayerView view;
    build_player_view(player, &view);
    maestro_begin(view, steal, &seen_moves);
}

static bool maestro_chosen(MoveChoice *choice)
{
    if (maestro_search.steal) {
        *choice = MoveChoice{-1, TableTake{}, MOVE_STEAL};
        return maestro_steal_result(&choice->take);
    }
    maestro_move_result(choice);
    return true;
}

const ComputerPlayer maestro_player = {maestro_choose_steal, maestro_choose_move, maestro_begin_choice, maestro_think,
                                       maestro_chosen};
