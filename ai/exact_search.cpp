// Maestro's exact search of a dealt hand (ai/exact_search.h).
#include "ai/exact_search.h"

#include "game/rules.h"

namespace {

bool hand_empty(const Playout &g, int player)
{
    for (int card : g.at.hands[player])
        if (card != NO_CARD)
            return false;
    return true;
}

int final_value(const ExactSearch &search, Playout &g)
{
    int points[MAX_PLAYERS];
    score_playout(g, points);
    return outcome_value(*search.view, points);
}

// A move of the candidate list at a turn: false when it changes nothing (a lay on a full table).
bool apply_move(Playout &g, int player, const Candidate &candidate)
{
    if (candidate.slots != 0) {
        capture(g, player, candidate.hand_slot, candidate.slots);
        return true;
    }
    return lay(g, player, candidate.hand_slot);
}

// The rules' player finishes the hand, the same way every time.
int played_out_value(const ExactSearch &search, const Playout &g)
{
    Playout rest = g;
    Random draws = search.draws;
    play_to_hand_end(rest, draws);
    return final_value(search, rest);
}

}  // namespace

int predicted_move(ExactSearch &search, const Playout &g, const CandidateList &list)
{
    int pick = -1, least = EXACT_INFINITY;
    for (int c = 0; c < list.count; c++) {
        Playout next = g;
        if (!apply_move(next, g.to_move, list.items[c]))
            continue;
        pass(next);
        int total = 0;
        for (int k = 0; k < PREDICT_DRAWS; k++) {
            Playout rest = next;
            Random draws{(search.draws.state + 7919u * static_cast<uint32_t>(k)) | 1u};
            play_to_hand_end(rest, draws);
            total += final_value(search, rest);
        }
        search.nodes += PREDICT_DRAWS * PREDICT_PLAYOUT_NODES;
        search.nodes_left -= PREDICT_DRAWS * PREDICT_PLAYOUT_NODES;
        if (total < least) {
            least = total;
            pick = c;
        }
    }
    return pick;
}

int exact_value(ExactSearch &search, const Playout &g, bool may_steal, int alpha, int beta)
{
    // Step 1. The budget spent: the rules' player finishes the hand.
    if (search.nodes_left <= 0)
        return played_out_value(search, g);
    search.nodes_left--;
    search.nodes++;
    Playout at = g;
    // Step 2. An empty hand: the hand is over with the deck, else the next round is dealt.
    if (hand_empty(at, at.to_move)) {
        if (at.at.deck_left == 0)
            return final_value(search, at);
        deal_playout_round(at);
    }
    // Step 3. The steal the rules make, as the rules' player picks it, then the move's candidates.
    if (may_steal)
        greedy_steal(at, at.to_move);
    if (search.modelled >> at.to_move & 1) {
        // A seat seen to play as the rules' player is expected to go on so: one move to follow, not a
        // choice to fear.
        Random draws = search.draws;
        if (!greedy_move(at, at.to_move, draws))
            return final_value(search, at);
        pass(at);
        return exact_value(search, at, true, alpha, beta);
    }
    CandidateList list;
    list_move_candidates(at.at, at.to_move, list);
    const int mine = side_of(search.view->player, 2);
    const bool maximise = side_of(at.to_move, 2) == mine;
    if (!maximise && search.predicted >> at.to_move & 1) {
        // A prediction the nodes left cannot pay for is a budget spent.
        if (search.nodes_left < list.count * PREDICT_DRAWS * PREDICT_PLAYOUT_NODES)
            return played_out_value(search, at);
        const int pick = predicted_move(search, at, list);
        if (pick < 0)
            return final_value(search, at);
        apply_move(at, at.to_move, list.items[pick]);
        pass(at);
        return exact_value(search, at, true, alpha, beta);
    }
    int best = maximise ? -EXACT_INFINITY : EXACT_INFINITY;
    bool moved = false;
    for (int c = 0; c < list.count; c++) {
        Playout next = at;
        if (!apply_move(next, at.to_move, list.items[c]))
            continue;
        moved = true;
        pass(next);
        const int value = exact_value(search, next, true, alpha, beta);
        if (maximise) {
            best = value > best ? value : best;
            alpha = best > alpha ? best : alpha;
        } else {
            best = value < best ? value : best;
            beta = best < beta ? best : beta;
        }
        if (alpha >= beta)
            break;
    }
    // Step 4. Nothing could be played (a full table refuses the lay): as the playouts do, the hand ends.
    if (!moved)
        return final_value(search, at);
    return best;
}

int exact_candidate_value(ExactSearch &search, const Playout &g, const Candidate &candidate)
{
    Playout at = g;
    const int me = at.to_move;
    if (candidate.hand_slot < 0) {
        // A steal: the same player's move follows, without a second steal.
        take_slots(at, me, candidate.slots);
        return exact_value(search, at, false, -EXACT_INFINITY, EXACT_INFINITY);
    }
    if (candidate.slots != 0)
        capture(at, me, candidate.hand_slot, candidate.slots);
    else
        lay(at, me, candidate.hand_slot);
    pass(at);
    return exact_value(search, at, true, -EXACT_INFINITY, EXACT_INFINITY);
}
