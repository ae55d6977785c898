// Experto's decision: every candidate move is played out to the end of the hand (ai/playout.h) over many
// deals of the unseen cards that agree with what the player has seen, and the candidate whose playouts
// are worth most to its side wins. Integer arithmetic only, and a generator of its own seeded from the
// view, so both processors choose alike and the game's dice are untouched.
#include <cstddef>

#include "ai/expert.h"
#include "ai/playout.h"
#include "game/rules.h"

namespace {

enum {
    // Candidates weighed by playouts: a hand of three with TAKES_PER_CARD captures each and three
    // lay-downs makes fifteen, so every candidate of any hand is weighed (the steals are at most four).
    MAX_ROOT = 16,
    // The captures of one hand card (or the steals) kept as candidates: the rules' player's own, then
    // the heaviest others. Each one more takes its share of the fixed budget from the rest, and the
    // lighter captures of one card mostly differ in a card that counts for no category.
    TAKES_PER_CARD = 4,
    // The listing of a table's combinations stops after this many steps: a table of up to a dozen
    // cards (4,096 combinations at most) is always listed whole, a crowded one of twenty-one (two
    // million) stays bounded. What it misses are further alternatives; the rules' own capture is
    // always a candidate.
    ENUMERATION_STEPS = 20000,
    // Playouts per decision, shared among the candidates: what a move may cost (README, "What a move
    // costs"). Measured on the strength table: at 240 the two-player row to 21 gave 85.5% and the
    // three-player row 67.8% against 86.7% and 68.5% at 480, both inside the intervals, so more
    // playouts would buy little that shows.
    PLAYOUT_BUDGET = 480,
    // Deals per candidate: at least a dozen, so that even sixteen candidates see enough deals for the
    // plain differences to show; at most 120, since two candidates gain little from more.
    MIN_DEALS = 12,
    MAX_DEALS = 120,
    // A match won or lost outright, in outcome_value's half points: eight points, more than any hand
    // gives, so that a win in reach is taken and a loss in view is fought off before anything else.
    // Measured: at 0 the same two rows gave 85.9% and 68.3%, inside the intervals, since only the
    // last moves of a match meet it; the plain position "the winning points" (tests) shows it decide.
    WIN_BONUS = 16,
};

uint32_t mix(uint32_t hash, uint32_t word)
{
    hash ^= word;
    hash *= 16777619u;
    return hash ^ hash >> 15;
}

// The seed of a decision, from the view alone: the same position gives the same choice.
uint32_t view_seed(const PlayerView &view, uint32_t salt)
{
    uint32_t hash = mix(2166136261u, salt);
    const auto *words = reinterpret_cast<const int32_t *>(&view);
    for (std::size_t i = 0; i < sizeof view / sizeof(int32_t); i++)
        hash = mix(hash, static_cast<uint32_t>(words[i]));
    return hash != 0 ? hash : 1;
}

// What a played-out hand is worth to the view's side: its points against the others' (in half points
// with three players, where each of the others counts half), and the match won or lost outright.
int outcome_value(const PlayerView &view, const int points[MAX_PLAYERS])
{
    const int n = view.player_count;
    const int mine = side_of(view.player, n);
    int value = 0;
    if (n == 3) {
        for (int side = 0; side < 3; side++)
            value += side == mine ? 2 * points[side] : -points[side];
    } else {
        value = 2 * (points[mine] - points[1 - mine]);
    }
    int totals[MAX_PLAYERS];
    for (int p = 0; p < n; p++)
        totals[p] = view.sheets[p].points + points[p];
    const int winner = match_winner(totals, n, view.target_points);
    if (winner >= 0)
        value += winner == mine ? WIN_BONUS : -WIN_BONUS;
    return value;
}

// The playout as the view stands, the other hands empty and the unseen cards not yet dealt.
struct Root {
    Playout base;
    int unseen[DECK_SIZE];
    int unseen_count;
};

void build_root(const PlayerView &view, Root &root)
{
    Position &at = root.base.at;
    at = Position{};
    at.players = view.player_count;
    for (auto &hand : at.hands)
        for (int8_t &card : hand)
            card = NO_CARD;
    for (int slot = 0; slot < HAND_SLOTS; slot++)
        at.hands[view.player][slot] = static_cast<int8_t>(view.hand[slot]);
    for (int slot = 0; slot < TABLE_SLOTS; slot++)
        at.table[slot] = static_cast<int8_t>(view.table[slot]);
    hold_table(at);
    at.last_laid_slot = view.last_laid_slot;
    at.deck_left = 0;
    at.last_capturer = view.last_capturer >= 0 && view.last_capturer < at.players ? view.last_capturer : 0;
    for (int p = 0; p < MAX_PLAYERS; p++)
        at.sheets[p] = view.sheets[p];
    root.base.rule_set = view.rule_set;
    root.base.deck_next = 0;
    root.base.to_move = view.player;
    root.unseen_count = 0;
    for (int card = 0; card < DECK_SIZE; card++)
        if (view.unseen[card])
            root.unseen[root.unseen_count++] = card;
}

// One deal of the unseen cards: the other hands get their counts, the deck the rest, in a random order.
// Which slots of another hand hold its cards cannot matter: the cards in them are random.
void deal_unseen(const PlayerView &view, const Root &root, Playout &g, Random &random)
{
    int cards[DECK_SIZE];
    const int count = root.unseen_count;
    for (int i = 0; i < count; i++)
        cards[i] = root.unseen[i];
    for (int i = count - 1; i > 0; i--) {
        const int j = random_below(random, i + 1);
        const int held = cards[i];
        cards[i] = cards[j];
        cards[j] = held;
    }
    int next = 0;
    for (int p = 0; p < g.at.players; p++) {
        if (p == view.player)
            continue;
        for (int k = 0; k < view.hand_counts[p] && k < HAND_SLOTS && next < count; k++)
            g.at.hands[p][k] = static_cast<int8_t>(cards[next++]);
    }
    g.deck_next = 0;
    g.at.deck_left = 0;
    while (next < count && g.at.deck_left < view.deck_left)
        g.deck[g.at.deck_left++] = static_cast<int8_t>(cards[next++]);
}

// A candidate: a steal (hand_slot -1) or a move of hand_slot taking the table slots in slots (0: laid).
struct Candidate {
    int hand_slot;
    uint32_t slots;
    int weight;  // the rules' player's liking, which orders the candidates and breaks ties
};

struct CandidateList {
    Candidate items[MAX_ROOT];
    int count;
};

void add_candidate(CandidateList &list, const Candidate &candidate)
{
    if (list.count < MAX_ROOT)
        list.items[list.count++] = candidate;
}

// Keeps the heaviest combinations of table entries (never skip) adding up to target, as entry masks.
struct Lister {
    const TableEntries *entries;
    int skip;
    int target;
    int steps;
    Candidate found[TAKES_PER_CARD];
    int found_count;
};

void keep_found(Lister &lister, uint32_t mask, int weight)
{
    int at = lister.found_count;
    if (at == TAKES_PER_CARD) {
        if (weight <= lister.found[at - 1].weight)
            return;
        at--;
    } else {
        lister.found_count++;
    }
    while (at > 0 && lister.found[at - 1].weight < weight) {
        lister.found[at] = lister.found[at - 1];
        at--;
    }
    lister.found[at] = Candidate{0, mask, weight};
}

void list_combinations(Lister &lister, int from, int sum, int weight, uint32_t mask)
{
    const TableEntries &entries = *lister.entries;
    for (int i = from; i < entries.count && lister.steps > 0; i++) {
        if (i == lister.skip)
            continue;
        lister.steps--;
        const int next_sum = sum + entries.value[i];
        if (next_sum > lister.target)
            continue;
        const uint32_t next_mask = mask | 1u << i;
        if (next_sum == lister.target)
            keep_found(lister, next_mask, weight + entries.weight[i]);
        else
            list_combinations(lister, i + 1, next_sum, weight + entries.weight[i], next_mask);
    }
}

int mask_weight(const TableEntries &entries, uint32_t mask)
{
    int weight = 0;
    for (int k = 0; k < entries.count; k++)
        if (mask >> k & 1)
            weight += entries.weight[k];
    return weight;
}

// The combinations for target as entry masks with their weights: own (the rules' player's) first, then
// the heaviest others, at most TAKES_PER_CARD in all.
int combinations_for(const TableEntries &entries, int skip, int target, uint32_t own, Candidate *out)
{
    Lister lister{&entries, skip, target, ENUMERATION_STEPS, {}, 0};
    list_combinations(lister, 0, 0, 0, 0);
    out[0] = Candidate{0, own, mask_weight(entries, own)};
    int count = 1;
    for (int i = 0; i < lister.found_count && count < TAKES_PER_CARD; i++)
        if (lister.found[i].slots != own)
            out[count++] = lister.found[i];
    return count;
}

// Plays the candidate at the root, then everyone as the rules' player to the end of the hand; returns the
// turns the playout took, the measure of a search's work.
int play_candidate(Playout &g, int me, const Candidate &candidate, Random &random)
{
    if (candidate.hand_slot < 0) {
        take_slots(g, me, candidate.slots);
        greedy_move(g, me, random);
    } else if (candidate.slots != 0) {
        capture(g, me, candidate.hand_slot, candidate.slots);
    } else {
        lay(g, me, candidate.hand_slot);
    }
    pass(g);
    return 1 + play_to_hand_end(g, random);
}

void to_take(uint32_t slots, TableTake *take)
{
    *take = TableTake{};
    for (int slot = 0; slot < TABLE_SLOTS; slot++)
        if (slots >> slot & 1)
            take->slots[take->count++] = slot;
}

// The search under way: everything it needs between two slices, so that a choice thought a slice at a
// time is the choice thought at once.
struct Search {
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

Search search;

// Step 1 of every search: the deals, the budget shared among the candidates within MIN_DEALS and
// MAX_DEALS, and the seed from the view; a single candidate needs none.
void begin_playouts(uint32_t salt)
{
    search.deals = PLAYOUT_BUDGET / search.list.count;
    search.deals = search.deals < MIN_DEALS ? MIN_DEALS : search.deals > MAX_DEALS ? MAX_DEALS : search.deals;
    search.deal = 0;
    search.next = 0;
    for (int64_t &total : search.totals)
        total = 0;
    search.seeds = Random{view_seed(search.view, salt)};
    search.done = search.list.count <= 1;
}

// The candidate whose playouts are worth most in total over the same deals; the first on ties.
int best_of_totals(void)
{
    int best = 0;
    for (int c = 1; c < search.list.count; c++)
        if (search.totals[c] > search.totals[best])
            best = c;
    return best;
}

}  // namespace

void expert_begin_steal(const PlayerView &view)
{
    search.view = view;
    search.steal = true;
    search.has_choice = false;
    search.done = true;
    Root &root = search.root;
    build_root(view, root);
    const Position &at = root.base.at;
    TableEntries entries;
    uint32_t own = 0;
    if (!first_steal(at, entries, &own))
        return;
    const CategoryFlags open = open_categories(at.sheets, at.players);
    list_table(at, &open, &entries);
    int laid = 0;
    while (entries.slot[laid] != at.last_laid_slot)
        laid++;
    const uint32_t laid_bit = 1u << laid;
    Candidate found[TAKES_PER_CARD];
    const int count = combinations_for(entries, laid, FIFTEEN - entries.value[laid], own & ~laid_bit, found);
    CandidateList &list = search.list;
    list = CandidateList{};
    for (int i = 0; i < count; i++)
        add_candidate(list, Candidate{-1, slots_of(entries, found[i].slots | laid_bit), found[i].weight});
    search.has_choice = true;
    begin_playouts(1);
}

void expert_begin_move(const PlayerView &view)
{
    search.view = view;
    search.steal = false;
    search.has_choice = false;
    search.done = true;
    Root &root = search.root;
    build_root(view, root);
    const Position &at = root.base.at;
    const int8_t *hand = at.hands[view.player];
    bool holds_card = false;
    for (int slot = 0; slot < HAND_SLOTS; slot++)
        holds_card = holds_card || hand[slot] != NO_CARD;
    if (!holds_card)
        return;
    search.has_choice = true;

    // Step 1. The candidates: the captures of each hand card, the rules' player's own and the heaviest
    // others, heaviest first; then each lay-down.
    const CategoryFlags open = open_categories(at.sheets, at.players);
    TableEntries entries;
    list_table(at, &open, &entries);
    PrefixSums sums;
    build_prefix_sums(entries, -1, sums);
    CandidateList &list = search.list;
    list = CandidateList{};
    Candidate captures[HAND_SLOTS * TAKES_PER_CARD];
    int capture_count = 0;
    for (int slot = 0; slot < HAND_SLOTS; slot++) {
        const int card = hand[slot];
        if (card == NO_CARD)
            continue;
        const int target = FIFTEEN - index_value(card);
        if (sums.best[entries.count][target] == UNREACHABLE)
            continue;
        const uint32_t own = first_combination(entries, sums, target, sums.best[entries.count][target]);
        Candidate found[TAKES_PER_CARD];
        const int count = combinations_for(entries, -1, target, own, found);
        for (int k = 0; k < count; k++)
            captures[capture_count++] = Candidate{slot, slots_of(entries, found[k].slots),
                                                  capture_weight(card, open, found[k].weight)};
    }
    for (int i = 1; i < capture_count; i++)
        for (int j = i; j > 0 && captures[j].weight > captures[j - 1].weight; j--) {
            const Candidate held = captures[j];
            captures[j] = captures[j - 1];
            captures[j - 1] = held;
        }
    for (int i = 0; i < capture_count; i++)
        add_candidate(list, captures[i]);
    for (int slot = 0; slot < HAND_SLOTS; slot++)
        if (hand[slot] != NO_CARD)
            add_candidate(list, Candidate{slot, 0, 0});

    // Step 2. The playouts decide, a slice at a time.
    begin_playouts(2);
}

bool expert_think(int work)
{
    while (!search.done && work > 0) {
        // Step 2. One deal of the unseen cards, and the draws that follow it.
        if (search.next == 0) {
            search.draws = Random{next_random(search.seeds) | 1u};
            search.dealt = search.root.base;
            deal_unseen(search.view, search.root, search.dealt, search.draws);
        }
        // Step 3. Every candidate meets the same deal and the same draws, so the differences between
        // their totals are the moves'; each playout adds what its hand is worth to the view's side.
        Playout g = search.dealt;
        Random draws = search.draws;
        work -= play_candidate(g, search.view.player, search.list.items[search.next], draws);
        int points[MAX_PLAYERS];
        score_playout(g, points);
        search.totals[search.next] += outcome_value(search.view, points);
        if (++search.next == search.list.count) {
            search.next = 0;
            search.done = ++search.deal == search.deals;
        }
    }
    return search.done;
}

bool expert_chosen(MoveChoice *choice)
{
    *choice = MoveChoice{};
    choice->hand_slot = -1;
    choice->kind = search.steal ? MOVE_STEAL : MOVE_HAND_CARD;
    if (!search.has_choice)
        return false;
    // Step 4. The greatest total; the first candidate, the rules' player's liking, on ties.
    const Candidate &best = search.list.items[best_of_totals()];
    choice->hand_slot = best.hand_slot;
    to_take(best.slots, &choice->take);
    return true;
}

bool expert_choose_steal_from(const PlayerView &view, TableTake *take)
{
    expert_begin_steal(view);
    while (!expert_think(THINK_WHOLE)) {
    }
    MoveChoice choice;
    const bool found = expert_chosen(&choice);
    *take = choice.take;
    return found;
}

void expert_choose_move_from(const PlayerView &view, MoveChoice *choice)
{
    expert_begin_move(view);
    while (!expert_think(THINK_WHOLE)) {
    }
    expert_chosen(choice);
    choice->kind = MOVE_HAND_CARD;
}
