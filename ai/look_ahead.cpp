// The pieces Experto's and Maestro's look-ahead share (ai/look_ahead.h).
#include "ai/look_ahead.h"

#include <cstddef>

#include "game/rules.h"

// Folds one word into the running hash. Multiplying carries a difference only towards the higher
// bits, so the shift brings the high half's changes back down, where the next word can meet them.
uint32_t mix(uint32_t hash, uint32_t word)
{
    hash ^= word;
    hash *= 16777619u;
    return hash ^ hash >> 15;
}

// The seed of a decision, from the view alone: the same position gives the same choice.
uint32_t view_seed(const PlayerView &view, uint32_t salt)
{
    // The salt keeps decisions on one view apart: Experto passes 1 for a steal and 2 for a move,
    // Maestro 3 and 4, so each starts from its own hash.
    uint32_t hash = mix(2166136261u, salt);
    const auto *words = reinterpret_cast<const int32_t *>(&view);
    // The view is read as raw four-byte words, so whatever lies in it counts, padding too. A field
    // added to PlayerView must keep it whole words with no gaps, and the view must be cleared
    // before it is filled, or equal positions could give different seeds.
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
    // Points of 3, 1 and 2 with side 0 as mine give 6 - 1 - 2 = 3. With two sides, 3 against 1
    // gives 2 * (3 - 1) = 4, so both branches count in half points and WIN_BONUS fits either.
    if (n == 3) {
        for (int side = 0; side < 3; side++)
            value += side == mine ? 2 * points[side] : -points[side];
    } else {
        value = 2 * (points[mine] - points[1 - mine]);
    }
    int totals[MAX_PLAYERS];
    for (int p = 0; p < n; p++)
        totals[p] = view.sheets[p].points + points[p];
    // Judged on the match points held before the hand plus the hand's own; a negative winner means
    // the match goes on and no bonus applies.
    const int winner = match_winner(totals, n, view.target_points);
    if (winner >= 0)
        value += winner == mine ? WIN_BONUS : -WIN_BONUS;
    return value;
}

void build_root(const PlayerView &view, Root &root)
{
    Position &at = root.base.at;
    at = Position{};
    at.players = view.player_count;
    // A cleared Position would hold index 0 in each slot, which is a card; the other hands must
    // read as empty until deal_unseen fills them.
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
    // A view in which nobody has captured yet, or with a seat out of range, falls back to seat 0,
    // so the playout has a valid seat here.
    at.last_capturer = view.last_capturer >= 0 && view.last_capturer < at.players ? view.last_capturer : 0;
    for (int p = 0; p < MAX_PLAYERS; p++)
        at.sheets[p] = view.sheets[p];
    root.base.rule_set = view.rule_set;
    root.base.deck_next = 0;
    root.base.to_move = view.player;
    root.unseen_count = 0;
    // Listed in ascending card order, so the same view and generator always shuffle to the same
    // deal.
    for (int card = 0; card < DECK_SIZE; card++)
        if (view.unseen[card])
            root.unseen[root.unseen_count++] = card;
}

// One deal of the unseen cards: the other hands get their counts, the deck the rest, in a random order.
// Which slots of another hand hold its cards cannot matter: the cards in them are random.
void deal_unseen(const PlayerView &view, const Root &root, Playout &g, Random &random)
{
    // Shuffles a copy, since the root serves every deal of the decision. g must be a fresh copy of
    // root.base: only the slots dealt to are written, and cards of an earlier deal would stay in
    // the rest.
    int cards[DECK_SIZE];
    const int count = root.unseen_count;
    for (int i = 0; i < count; i++)
        cards[i] = root.unseen[i];
    // Each position from the last down swaps with one at or below it, itself included, which makes
    // every order equally likely if the draws are even.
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
    // The hands are served first. With 3 cards in the one other hand and 24 in the deck, cards 0
    // to 2 go to the hand and 3 to 26 to the deck. Should the unseen cards run short, deck_left
    // counts only those placed.
    while (next < count && g.at.deck_left < view.deck_left)
        g.deck[g.at.deck_left++] = static_cast<int8_t>(cards[next++]);
}

void add_candidate(CandidateList &list, const Candidate &candidate)
{
    // Candidates past MAX_ROOT are dropped silently, so callers add the ones they want most first.
    if (list.count < MAX_ROOT)
        list.items[list.count++] = candidate;
}

namespace {

// Keeps the heaviest combinations of table entries (never skip) adding up to target, as entry masks.
struct Lister {
    const TableEntries *entries;
    int skip;
    int target;
    // Steps left for the whole recursion, not for each level; at 0 every level stops and what was
    // found so far stands.
    int steps;
    // Sorted heaviest first; only the first found_count are valid.
    Candidate found[TAKES_PER_CARD];
    int found_count;
};

void keep_found(Lister &lister, uint32_t mask, int weight)
{
    // Insertion into a short sorted list. With 9, 7, 5, 2 kept and a new 7, the 2 is dropped, the
    // 5 moves down and the list becomes 9, 7, 7, 5. On equal weights the one found earlier stays
    // ahead, and a full list refuses a newcomer that only equals its last.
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
    // Deeper levels start after the entry just added, so each set is met once. For values 7, 5, 3,
    // 8 and target 8 it keeps 5 + 3 (mask 6) and 8 alone (mask 8). An entry that overshoots is
    // passed over rather than ending the loop, as a later one may be smaller.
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

}  // namespace

int combinations_for(const TableEntries &entries, int skip, int target, uint32_t own, Candidate *out)
{
    Lister lister{&entries, skip, target, ENUMERATION_STEPS, {}, 0};
    list_combinations(lister, 0, 0, 0, 0);
    // The own combination goes in without passing through the lister, so it survives even when it
    // is light or the steps ran out before it was met. The loop below then skips its duplicate,
    // and at most three others follow.
    out[0] = Candidate{0, own, mask_weight(entries, own)};
    int count = 1;
    for (int i = 0; i < lister.found_count && count < TAKES_PER_CARD; i++)
        if (lister.found[i].slots != own)
            out[count++] = lister.found[i];
    return count;
}

// Plays the candidate at the root, then everyone as the rules' player to the end of the hand.
int play_candidate(Playout &g, int me, const Candidate &candidate, Random &random, uint32_t wary)
{
    // A steal does not use up the turn: the player still moves from its hand, chosen by its wary
    // or greedy policy, before the turn passes on.
    if (candidate.hand_slot < 0) {
        take_slots(g, me, candidate.slots);
        if (wary >> me & 1)
            wary_move(g, me, random);
        else
            greedy_move(g, me, random);
    } else if (candidate.slots != 0) {
        capture(g, me, candidate.hand_slot, candidate.slots);
    } else {
        lay(g, me, candidate.hand_slot);
    }
    pass(g);
    // The 1 counts the root's own turn, so even a candidate that ends the hand costs some work and
    // a caller's slice always runs down.
    return 1 + play_to_hand_end(g, random, wary);
}

void to_take(uint32_t slots, TableTake *take)
{
    *take = TableTake{};
    for (int slot = 0; slot < TABLE_SLOTS; slot++)
        if (slots >> slot & 1)
            take->slots[take->count++] = slot;
}

bool list_steal_candidates(const Position &at, CandidateList &list)
{
    list = CandidateList{};
    TableEntries entries;
    uint32_t own = 0;
    if (!first_steal(at, entries, &own))
        return false;
    const CategoryFlags open = open_categories(at.sheets, at.players);
    // Lists the table again with the open categories, so the weights reflect them. The mask in own
    // was made on the earlier listing and holds only while both put the same cards in the same
    // order.
    list_table(at, &open, &entries);
    int laid = 0;
    // Has no bound of its own: it relies on a due steal meaning that the last laid card is among
    // the entries.
    while (entries.slot[laid] != at.last_laid_slot)
        laid++;
    const uint32_t laid_bit = 1u << laid;
    Candidate found[TAKES_PER_CARD];
    // Every steal includes the laid card, so only the rest is searched: with a laid 4, the others
    // must make 11. Its bit is put back afterwards, and its weight is left out of every candidate
    // alike, which keeps their order.
    const int count = combinations_for(entries, laid, FIFTEEN - entries.value[laid], own & ~laid_bit, found);
    for (int i = 0; i < count; i++)
        add_candidate(list, Candidate{-1, slots_of(entries, found[i].slots | laid_bit), found[i].weight});
    return true;
}

bool list_move_candidates(const Position &at, int player, CandidateList &list)
{
    list = CandidateList{};
    const int8_t *hand = at.hands[player];
    bool holds_card = false;
    for (int slot = 0; slot < HAND_SLOTS; slot++)
        holds_card = holds_card || hand[slot] != NO_CARD;
    if (!holds_card)
        return false;
    const CategoryFlags open = open_categories(at.sheets, at.players);
    TableEntries entries;
    list_table(at, &open, &entries);
    PrefixSums sums;
    build_prefix_sums(entries, -1, sums);
    Candidate captures[HAND_SLOTS * TAKES_PER_CARD];
    int capture_count = 0;
    for (int slot = 0; slot < HAND_SLOTS; slot++) {
        const int card = hand[slot];
        if (card == NO_CARD)
            continue;
        const int target = FIFTEEN - index_value(card);
        // No set of table cards completes this card to fifteen, so it can only be laid.
        if (sums.best[entries.count][target] == UNREACHABLE)
            continue;
        // Picks a combination of the greatest reachable weight: the capture that stays a candidate
        // whatever the listing misses.
        const uint32_t own = first_combination(entries, sums, target, sums.best[entries.count][target]);
        Candidate found[TAKES_PER_CARD];
        const int count = combinations_for(entries, -1, target, own, found);
        for (int k = 0; k < count; k++)
            captures[capture_count++] = Candidate{slot, slots_of(entries, found[k].slots),
                                                  capture_weight(card, open, found[k].weight)};
    }
    // The strict comparison keeps equal captures in the order they were found, by hand slot and
    // own capture first. That order decides ties, since the searches take the first of equal
    // totals.
    for (int i = 1; i < capture_count; i++)
        for (int j = i; j > 0 && captures[j].weight > captures[j - 1].weight; j--) {
            const Candidate held = captures[j];
            captures[j] = captures[j - 1];
            captures[j - 1] = held;
        }
    for (int i = 0; i < capture_count; i++)
        add_candidate(list, captures[i]);
    // Each held card may also be laid, even one that could capture. Coming last, a lay-down must
    // beat every capture's total to be chosen, not just equal it.
    for (int slot = 0; slot < HAND_SLOTS; slot++)
        if (hand[slot] != NO_CARD)
            add_candidate(list, Candidate{slot, 0, 0});
    return true;
}
