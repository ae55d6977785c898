// The Experto search: every candidate is played out to the end of the hand over many deals of the unseen
// cards that agree with what the player has seen, every seat then moving by a fast greedy policy, and
// scored by the hand's points for each side with the match situation in view. Integer arithmetic only,
// and a generator of its own seeded from the view, so both processors choose alike and rand() is untouched.
#include <cstddef>

#include "ai/expert.h"
#include "game/rules.h"

namespace {

enum {
    MAX_SUM = 14,                // 15 less the smallest card: the most a capture takes from the table
    PLAYOUT_TABLE = DECK_SIZE,   // a playout's table never runs out of room (the real one holds 21)
    SEVEN_OF_COINS = COINS * 10 + SEVEN_RANK,
    UNREACHABLE = -1,
    MAX_ROOT = 16,               // candidates weighed by playouts
    TAKES_PER_CARD = 4,          // the captures of one hand card, or the steals, kept as candidates
    ENUMERATION_STEPS = 20000,   // a crowded table's combinations are listed only this far
    PLAYOUT_BUDGET = 480,        // playouts per decision, shared among the candidates
    MIN_DEALS = 12,
    MAX_DEALS = 120,
    WIN_BONUS = 16,              // a match won or lost outright, in outcome_value's half points: eight points
};

int value_of(int card) { return card % 10 + 1; }
bool is_coin(int card) { return card / 10 == COINS; }
bool is_seven(int card) { return card % 10 == SEVEN_RANK; }

// What the greedy policy wants from a card it takes: the seven of coins above all, then sevens, coins, cards.
int greedy_weight(int card)
{
    if (card == SEVEN_OF_COINS)
        return 10000;
    return 25 + (is_coin(card) ? 100 : 0) + (is_seven(card) ? 250 : 0);
}

// A small generator (xorshift), so no choice touches rand().
struct Random {
    uint32_t state;
};

uint32_t next_random(Random &random)
{
    uint32_t x = random.state;
    x ^= x << 13;
    x ^= x >> 17;
    x ^= x << 5;
    return random.state = x;
}

int random_below(Random &random, int bound)
{
    return static_cast<int>((static_cast<uint64_t>(next_random(random)) * static_cast<uint32_t>(bound)) >> 32);
}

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

// One hand played out: compact lists of card indexes and the sheets' counters.
struct Playout {
    int players;
    int8_t hand[MAX_PLAYERS][HAND_SLOTS];
    int hand_count[MAX_PLAYERS];
    int8_t table[PLAYOUT_TABLE];
    int table_count;
    int last_laid;  // the card laid last while it lies on the table, else NO_CARD
    int8_t deck[DECK_SIZE];
    int deck_next;
    int deck_end;
    int cards[MAX_PLAYERS];
    int coins[MAX_PLAYERS];
    int sevens[MAX_PLAYERS];
    int seven_of_coins[MAX_PLAYERS];
    int sweeps[MAX_PLAYERS];
    int last_capturer;
    int to_move;
};

// best[i][s]: the greatest greedy weight of table entries 0 .. i-1 (never skip) adding up to s.
struct SumTable {
    int best[PLAYOUT_TABLE + 1][MAX_SUM + 1];
};

void build_sums(const int8_t *table, int count, int skip, SumTable &sums)
{
    sums.best[0][0] = 0;
    for (int s = 1; s <= MAX_SUM; s++)
        sums.best[0][s] = UNREACHABLE;
    for (int i = 0; i < count; i++) {
        const int *before = sums.best[i];
        int *after = sums.best[i + 1];
        for (int s = 0; s <= MAX_SUM; s++)
            after[s] = before[s];
        if (i == skip)
            continue;
        const int value = value_of(table[i]);
        const int weight = greedy_weight(table[i]);
        for (int s = value; s <= MAX_SUM; s++)
            if (before[s - value] != UNREACHABLE && before[s - value] + weight > after[s])
                after[s] = before[s - value] + weight;
    }
}

// The entries of the heaviest combination adding up to target; best[count][target] must be reachable.
uint64_t heaviest(const SumTable &sums, const int8_t *table, int count, int target)
{
    uint64_t mask = 0;
    for (int i = count; i > 0 && target > 0; i--) {
        if (sums.best[i][target] == sums.best[i - 1][target])
            continue;
        mask |= uint64_t{1} << (i - 1);
        target -= value_of(table[i - 1]);
    }
    return mask;
}

void credit(Playout &g, int player, int card)
{
    g.cards[player]++;
    if (is_coin(card))
        g.coins[player]++;
    if (is_seven(card))
        g.sevens[player]++;
    if (card == SEVEN_OF_COINS)
        g.seven_of_coins[player]++;
}

// The table entries in mask go to player's sheet; an emptied table is a sweep.
void take_from_table(Playout &g, int player, uint64_t mask)
{
    int kept = 0;
    for (int i = 0; i < g.table_count; i++) {
        const int card = g.table[i];
        if (mask >> i & 1) {
            credit(g, player, card);
            if (card == g.last_laid)
                g.last_laid = NO_CARD;
        } else {
            g.table[kept++] = static_cast<int8_t>(card);
        }
    }
    g.table_count = kept;
    if (kept == 0)
        g.sweeps[player]++;
}

int remove_from_hand(Playout &g, int player, int index)
{
    const int card = g.hand[player][index];
    g.hand_count[player]--;
    g.hand[player][index] = g.hand[player][g.hand_count[player]];
    return card;
}

void capture(Playout &g, int player, int index, uint64_t mask)
{
    credit(g, player, remove_from_hand(g, player, index));
    g.last_capturer = player;
    take_from_table(g, player, mask);
}

void lay(Playout &g, int player, int index)
{
    const int card = remove_from_hand(g, player, index);
    g.table[g.table_count++] = static_cast<int8_t>(card);
    g.last_laid = card;
}

int table_total(const Playout &g)
{
    int sum = 0;
    for (int i = 0; i < g.table_count; i++)
        sum += value_of(g.table[i]);
    return sum;
}

// The discard of the rules' computer player: the king kept for the hand's last play, a low sum, a sum
// over fifteen, an odd value, else any card.
int greedy_discard(const Playout &g, int player, Random &random)
{
    const int8_t *hand = g.hand[player];
    const int count = g.hand_count[player];
    int in_hands = 0;
    for (int p = 0; p < g.players; p++)
        in_hands += g.hand_count[p];
    if (in_hands == g.players + 1 && g.deck_next >= g.deck_end)
        for (int i = count - 1; i >= 0; i--)
            if (hand[i] % 10 == KING_RANK)
                return i;

    const int table = table_total(g);
    int best = 0;
    int choice = -1;
    for (int i = 0; i < count; i++) {
        const int sum = table + value_of(hand[i]);
        if (sum == best && !is_coin(hand[i]))
            choice = i;
        if (sum <= 4 && sum > best) {
            best = sum;
            choice = i;
        }
    }
    if (choice >= 0)
        return choice;
    for (int i = 0; i < count; i++) {
        if (table + value_of(hand[i]) <= FIFTEEN)
            continue;
        if (!is_coin(hand[i]) && !is_seven(hand[i]))
            choice = i;
        else if (choice == -1)
            choice = i;
    }
    if (choice >= 0)
        return choice;
    for (int i = 0; i < count; i++)
        if (hand[i] % 10 % 2 == 0)
            return i;
    return random_below(random, count);
}

int index_on_table(const Playout &g, int card)
{
    for (int i = 0; i < g.table_count; i++)
        if (g.table[i] == card)
            return i;
    return -1;
}

// The steal check of the greedy policy: the heaviest fifteen holding the card laid last.
void greedy_steal(Playout &g, int player)
{
    if (g.last_laid == NO_CARD)
        return;
    const int at = index_on_table(g, g.last_laid);
    if (at < 0)
        return;
    const int rest = FIFTEEN - value_of(g.last_laid);
    SumTable sums;
    build_sums(g.table, g.table_count, at, sums);
    if (sums.best[g.table_count][rest] == UNREACHABLE)
        return;
    take_from_table(g, player, heaviest(sums, g.table, g.table_count, rest) | uint64_t{1} << at);
}

// The heaviest capture of any hand card, or the discard.
void greedy_move(Playout &g, int player, Random &random)
{
    SumTable sums;
    build_sums(g.table, g.table_count, -1, sums);
    int best_index = -1;
    int best_weight = UNREACHABLE;
    for (int i = 0; i < g.hand_count[player]; i++) {
        const int card = g.hand[player][i];
        const int found = sums.best[g.table_count][FIFTEEN - value_of(card)];
        if (found != UNREACHABLE && found + greedy_weight(card) > best_weight) {
            best_weight = found + greedy_weight(card);
            best_index = i;
        }
    }
    if (best_index >= 0) {
        const int target = FIFTEEN - value_of(g.hand[player][best_index]);
        capture(g, player, best_index, heaviest(sums, g.table, g.table_count, target));
        return;
    }
    lay(g, player, greedy_discard(g, player, random));
}

void pass(Playout &g) { g.to_move = g.to_move + 1 == g.players ? 0 : g.to_move + 1; }

// Plays on until the hand is over, dealing the later rounds from the deck.
void play_to_hand_end(Playout &g, Random &random)
{
    for (;;) {
        if (g.hand_count[g.to_move] == 0) {
            if (g.deck_next >= g.deck_end)
                return;
            for (int i = 0; i < g.players; i++) {
                const int p = (g.to_move + i) % g.players;
                while (g.hand_count[p] < HAND_SLOTS && g.deck_next < g.deck_end)
                    g.hand[p][g.hand_count[p]++] = g.deck[g.deck_next++];
            }
        }
        greedy_steal(g, g.to_move);
        if (g.hand_count[g.to_move] > 0)
            greedy_move(g, g.to_move, random);
        pass(g);
    }
}

// The leftovers go to the last capturer, then the hand's points by side, as the rules score them.
void score_playout(Playout &g, int rule_set, int points[MAX_PLAYERS])
{
    for (int i = 0; i < g.table_count; i++)
        credit(g, g.last_capturer, g.table[i]);
    g.table_count = 0;
    ScoreSheet counts[MAX_PLAYERS] = {};
    for (int p = 0; p < g.players; p++)
        counts[p] = ScoreSheet{g.cards[p], g.coins[p], g.sevens[p], g.seven_of_coins[p], g.sweeps[p], 0};
    hand_points(counts, g.players, rule_set, points);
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

// The playout as the view stands, the unseen cards not yet dealt; root_slot maps its table to slots.
struct Root {
    Playout base;
    int root_slot[TABLE_SLOTS];
    int hand_slot[HAND_SLOTS];  // the view's hand slot of each entry of the playout's hand
    int unseen[DECK_SIZE];
    int unseen_count;
};

void build_root(const PlayerView &view, Root &root)
{
    Playout &g = root.base;
    g = Playout{};
    g.players = view.player_count;
    const int me = view.player;
    for (int slot = 0; slot < HAND_SLOTS; slot++)
        if (view.hand[slot] != NO_CARD) {
            root.hand_slot[g.hand_count[me]] = slot;
            g.hand[me][g.hand_count[me]++] = static_cast<int8_t>(view.hand[slot]);
        }
    g.last_laid = NO_CARD;
    for (int slot = 0; slot < TABLE_SLOTS; slot++)
        if (view.table[slot] != NO_CARD) {
            root.root_slot[g.table_count] = slot;
            if (slot == view.last_laid_slot)
                g.last_laid = view.table[slot];
            g.table[g.table_count++] = static_cast<int8_t>(view.table[slot]);
        }
    for (int p = 0; p < g.players; p++) {
        g.cards[p] = view.sheets[p].cards;
        g.coins[p] = view.sheets[p].coins;
        g.sevens[p] = view.sheets[p].sevens;
        g.seven_of_coins[p] = view.sheets[p].seven_of_coins;
        g.sweeps[p] = view.sheets[p].sweeps;
    }
    g.last_capturer = view.last_capturer >= 0 && view.last_capturer < g.players ? view.last_capturer : 0;
    g.to_move = me;
    root.unseen_count = 0;
    for (int card = 0; card < DECK_SIZE; card++)
        if (view.unseen[card])
            root.unseen[root.unseen_count++] = card;
}

// One deal of the unseen cards: the other hands get their counts, the deck the rest, in a random order.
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
    for (int p = 0; p < g.players; p++) {
        if (p == view.player)
            continue;
        g.hand_count[p] = 0;
        for (int k = 0; k < view.hand_counts[p] && k < HAND_SLOTS && next < count; k++)
            g.hand[p][g.hand_count[p]++] = static_cast<int8_t>(cards[next++]);
    }
    g.deck_next = 0;
    g.deck_end = 0;
    while (next < count && g.deck_end < view.deck_left)
        g.deck[g.deck_end++] = static_cast<int8_t>(cards[next++]);
}

// A candidate: a steal (hand_index -1) or a move of the hand entry hand_index taking mask (0: laid).
struct Candidate {
    int hand_index;
    uint64_t mask;
    int weight;  // the greedy policy's liking, which orders the candidates and breaks ties
};

struct CandidateList {
    Candidate items[MAX_ROOT];
    int count;
};

// Keeps the heaviest combinations of table entries (never skip) adding up to target, at most keep of them.
struct Lister {
    const Playout *g;
    int skip;
    int target;
    int keep;
    int steps;
    Candidate found[TAKES_PER_CARD];
    int found_count;
};

void keep_found(Lister &lister, uint64_t mask, int weight)
{
    int at = lister.found_count;
    if (at == lister.keep) {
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

void list_combinations(Lister &lister, int from, int sum, int weight, uint64_t mask)
{
    for (int i = from; i < lister.g->table_count && lister.steps > 0; i++) {
        if (i == lister.skip)
            continue;
        lister.steps--;
        const int card = lister.g->table[i];
        const int next_sum = sum + value_of(card);
        if (next_sum > lister.target)
            continue;
        const uint64_t next_mask = mask | uint64_t{1} << i;
        if (next_sum == lister.target)
            keep_found(lister, next_mask, weight + greedy_weight(card));
        else
            list_combinations(lister, i + 1, next_sum, weight + greedy_weight(card), next_mask);
    }
}

// The heaviest combinations for target, the greedy policy's own first among them.
int heaviest_combinations(const Playout &g, int skip, int target, Candidate *out)
{
    SumTable sums;
    build_sums(g.table, g.table_count, skip, sums);
    if (sums.best[g.table_count][target] == UNREACHABLE)
        return 0;
    Lister lister{&g, skip, target, TAKES_PER_CARD, ENUMERATION_STEPS, {}, 0};
    list_combinations(lister, 0, 0, 0, 0);
    const uint64_t first = heaviest(sums, g.table, g.table_count, target);
    out[0] = Candidate{0, first, sums.best[g.table_count][target]};
    int count = 1;
    for (int i = 0; i < lister.found_count && count < TAKES_PER_CARD; i++)
        if (lister.found[i].mask != first)
            out[count++] = lister.found[i];
    return count;
}

void add_candidate(CandidateList &list, const Candidate &candidate)
{
    if (list.count < MAX_ROOT)
        list.items[list.count++] = candidate;
}

// Plays the candidate at the root, then everyone greedily to the end of the hand.
void play_candidate(Playout &g, int me, const Candidate &candidate, Random &random)
{
    if (candidate.hand_index < 0) {
        take_from_table(g, me, candidate.mask);
        if (g.hand_count[me] > 0)
            greedy_move(g, me, random);
    } else if (candidate.mask != 0) {
        capture(g, me, candidate.hand_index, candidate.mask);
    } else {
        lay(g, me, candidate.hand_index);
    }
    pass(g);
    play_to_hand_end(g, random);
}

// The candidate whose playouts are worth most in total over the same deals; the first on ties.
int best_candidate_by_playouts(const PlayerView &view, const Root &root, const CandidateList &list, uint32_t salt)
{
    if (list.count == 1)
        return 0;
    int deals = PLAYOUT_BUDGET / list.count;
    deals = deals < MIN_DEALS ? MIN_DEALS : deals > MAX_DEALS ? MAX_DEALS : deals;
    int64_t totals[MAX_ROOT] = {};
    Random seeds{view_seed(view, salt)};
    for (int d = 0; d < deals; d++) {
        Random random{next_random(seeds) | 1u};
        Playout dealt = root.base;
        deal_unseen(view, root, dealt, random);
        // Every candidate meets the same deal and the same draws: the differences are the moves'.
        for (int c = 0; c < list.count; c++) {
            Playout g = dealt;
            Random draws = random;
            play_candidate(g, view.player, list.items[c], draws);
            int points[MAX_PLAYERS];
            score_playout(g, view.rule_set, points);
            totals[c] += outcome_value(view, points);
        }
    }
    int best = 0;
    for (int c = 1; c < list.count; c++)
        if (totals[c] > totals[best])
            best = c;
    return best;
}

void to_take(const Root &root, uint64_t mask, TableTake *take)
{
    *take = TableTake{};
    for (int i = 0; i < root.base.table_count; i++)
        if (mask >> i & 1)
            take->slots[take->count++] = root.root_slot[i];
}

}  // namespace

bool expert_choose_steal_from(const PlayerView &view, TableTake *take)
{
    *take = TableTake{};
    if (view.last_laid_slot < 0 || view.last_laid_slot >= TABLE_SLOTS || view.table[view.last_laid_slot] == NO_CARD)
        return false;
    Root root;
    build_root(view, root);
    const int at = index_on_table(root.base, view.table[view.last_laid_slot]);
    Candidate found[TAKES_PER_CARD];
    const int count = heaviest_combinations(root.base, at, FIFTEEN - value_of(root.base.table[at]), found);
    if (count == 0)
        return false;
    CandidateList list{};
    for (int i = 0; i < count; i++)
        add_candidate(list, Candidate{-1, found[i].mask | uint64_t{1} << at, found[i].weight});
    const int best = best_candidate_by_playouts(view, root, list, 1);
    to_take(root, list.items[best].mask, take);
    return true;
}

void expert_choose_move_from(const PlayerView &view, MoveChoice *choice)
{
    *choice = MoveChoice{};
    choice->hand_slot = -1;
    Root root;
    build_root(view, root);
    const Playout &g = root.base;
    const int me = view.player;
    if (g.hand_count[me] == 0)
        return;

    // Step 1. The candidates: the heaviest captures of each hand card, heaviest first, then each lay-down.
    CandidateList list{};
    Candidate captures[HAND_SLOTS * TAKES_PER_CARD];
    int capture_count = 0;
    for (int i = 0; i < g.hand_count[me]; i++) {
        const int card = g.hand[me][i];
        Candidate found[TAKES_PER_CARD];
        const int count = heaviest_combinations(g, -1, FIFTEEN - value_of(card), found);
        for (int k = 0; k < count; k++)
            captures[capture_count++] = Candidate{i, found[k].mask, found[k].weight + greedy_weight(card)};
    }
    for (int i = 1; i < capture_count; i++)
        for (int j = i; j > 0 && captures[j].weight > captures[j - 1].weight; j--) {
            const Candidate held = captures[j];
            captures[j] = captures[j - 1];
            captures[j - 1] = held;
        }
    for (int i = 0; i < capture_count; i++)
        add_candidate(list, captures[i]);
    for (int i = 0; i < g.hand_count[me]; i++)
        add_candidate(list, Candidate{i, 0, 0});

    // Step 2. The playouts decide.
    const Candidate &best = list.items[best_candidate_by_playouts(view, root, list, 2)];
    choice->hand_slot = root.hand_slot[best.hand_index];
    to_take(root, best.mask, &choice->take);
}
