// Experto's playout engine: the rules' moves carried out on a position of card indexes, every seat
// choosing through the rules' player's own searches and discard cascade.
#include "ai/playout.h"

#include "game/rules.h"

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

void take_slots(Playout &g, int player, uint32_t slots)
{
    for (uint32_t taken = slots; taken != 0; taken &= taken - 1) {
        const int slot = lowest_slot(taken);
        credit_sheet(g.at.sheets[player], g.at.table[slot]);
        g.at.table[slot] = NO_CARD;
    }
    g.at.table_held &= ~slots;
    if (g.at.table_held == 0)
        g.at.sheets[player].sweeps++;
}

void capture(Playout &g, int player, int hand_slot, uint32_t slots)
{
    int8_t &card = g.at.hands[player][hand_slot];
    credit_sheet(g.at.sheets[player], card);
    card = NO_CARD;
    g.at.last_capturer = player;
    take_slots(g, player, slots);
}

bool lay(Playout &g, int player, int hand_slot)
{
    const uint32_t empty = ~g.at.table_held & ((1u << TABLE_SLOTS) - 1);
    if (empty == 0)
        return false;
    const int slot = lowest_slot(empty);
    int8_t &card = g.at.hands[player][hand_slot];
    g.at.table[slot] = card;
    card = NO_CARD;
    g.at.table_held |= 1u << slot;
    g.at.last_laid_slot = slot;
    return true;
}

bool greedy_steal(Playout &g, int player)
{
    if (g.rule_set == RULES_NO_STEALS)
        return false;
    TableEntries entries;
    uint32_t mask;
    if (!first_steal(g.at, entries, &mask))
        return false;
    take_slots(g, player, slots_of(entries, mask));
    return true;
}

bool greedy_move(Playout &g, int player, Random &random)
{
    TableEntries entries;
    PrefixSums sums;
    BestCapture best;
    if (best_capture(g.at, player, entries, sums, &best)) {
        capture(g, player, best.hand_slot, slots_of(entries, best.mask));
        return true;
    }
    const int slot = choose_discard_slot(g.at, player, [&random] { return next_random(random); });
    return slot >= 0 && lay(g, player, slot);
}

namespace {

enum {
    // A point in capture weights: about what a coin and a seven together weigh, so that a sweep or the
    // seven of coins left to the next seat outweighs any ordinary card it could take.
    POINT_WEIGHT = 800,
};

// card_weight, the seven of coins a point more.
inline int point_weight(int card, const CategoryFlags &open)
{
    return card_weight(card, open) + (card == SEVEN_OF_COINS ? POINT_WEIGHT : 0);
}

// The cards the next seat might hold, any outside the mover's hand, the table and the sheets, by value:
// how many, and their weights together.
struct Outside {
    int count[11];
    int weight[11];
    int total;
    int next_hand;  // the cards the next seat holds
};

// The greatest weight of table cards adding up to each sum; UNREACHABLE where none does.
struct Sums {
    int best[MAX_TARGET + 1];
    int total;
};

inline void add_to_sums(Sums &sums, int card, const CategoryFlags &open)
{
    const int value = index_value(card);
    const int weight = point_weight(card, open);
    sums.total += value;
    for (int s = MAX_TARGET; s >= value; s--)
        if (sums.best[s - value] != UNREACHABLE && sums.best[s - value] + weight > sums.best[s])
            sums.best[s] = sums.best[s - value] + weight;
}

void clear_sums(Sums &sums)
{
    sums.best[0] = 0;
    for (int s = 1; s <= MAX_TARGET; s++)
        sums.best[s] = UNREACHABLE;
    sums.total = 0;
}

// What the next seat could take from the table, summed over every card it might hold: the heaviest
// capture each would make, a sweep and the seven of coins counted as a point each; scaled by the share
// of those cards in its hand.
int exposure(const Sums &sums, const Outside &outside)
{
    if (outside.total == 0 || sums.total == 0)
        return 0;
    int sum = 0;
    for (int v = 1; v <= 10; v++) {
        const int target = FIFTEEN - v;
        if (outside.count[v] == 0 || target > MAX_TARGET || sums.best[target] == UNREACHABLE)
            continue;
        sum += outside.count[v] * (sums.best[target] + (sums.total == target ? POINT_WEIGHT : 0)) + outside.weight[v];
    }
    return sum * outside.next_hand / outside.total;
}

void list_outside(const Playout &g, int player, const CategoryFlags &open, Outside &outside)
{
    outside = Outside{};
    auto add = [&](int card) {
        const int value = index_value(card);
        outside.count[value]++;
        outside.weight[value] += point_weight(card, open);
        outside.total++;
    };
    for (int p = 0; p < g.at.players; p++)
        if (p != player)
            for (int held : g.at.hands[p])
                if (held != NO_CARD)
                    add(held);
    for (int i = 0; i < g.at.deck_left; i++)
        add(g.deck[g.deck_next + i]);
    const int next = player + 1 == g.at.players ? 0 : player + 1;
    for (int held : g.at.hands[next])
        outside.next_hand += held != NO_CARD;
    // A next seat about to be dealt holds three.
    if (outside.next_hand == 0 && g.at.deck_left > 0)
        outside.next_hand = HAND_SLOTS;
}

}  // namespace

bool wary_move(Playout &g, int player, Random &random)
{
    TableEntries entries;
    PrefixSums sums;
    BestCapture best;
    const int8_t *hand = g.at.hands[player];
    Outside outside;
    if (best_capture(g.at, player, entries, sums, &best)) {
        int capturing = 0;
        for (int slot = 0; slot < HAND_SLOTS; slot++) {
            const int card = hand[slot];
            capturing += card != NO_CARD && FIFTEEN - index_value(card) <= MAX_TARGET &&
                         sums.best[entries.count][FIFTEEN - index_value(card)] != UNREACHABLE;
        }
        if (capturing == 1) {
            capture(g, player, best.hand_slot, slots_of(entries, best.mask));
            return true;
        }
        // Each capturing card's heaviest take, less what the table it leaves gives the next seat.
        const CategoryFlags open = open_categories(g.at.sheets, g.at.players);
        list_outside(g, player, open, outside);
        int chosen = best.hand_slot;
        uint32_t chosen_mask = best.mask;
        int most = 0;
        bool any = false;
        for (int slot = 0; slot < HAND_SLOTS; slot++) {
            const int card = hand[slot];
            if (card == NO_CARD)
                continue;
            const int target = FIFTEEN - index_value(card);
            if (target > MAX_TARGET || sums.best[entries.count][target] == UNREACHABLE)
                continue;
            const uint32_t mask = first_combination(entries, sums, target, sums.best[entries.count][target]);
            Sums left;
            clear_sums(left);
            int value = point_weight(card, open);
            for (int k = 0; k < entries.count; k++) {
                if (mask >> k & 1)
                    value += point_weight(entries.card[k], open);
                else
                    add_to_sums(left, entries.card[k], open);
            }
            if (left.total == 0)
                value += POINT_WEIGHT;
            value -= exposure(left, outside);
            if (!any || value > most || (slot == best.hand_slot && value == most)) {
                any = true;
                most = value;
                chosen = slot;
                chosen_mask = mask;
            }
        }
        capture(g, player, chosen, slots_of(entries, chosen_mask));
        return true;
    }
    int chosen = choose_discard_slot(g.at, player, [&random] { return next_random(random); });
    if (chosen < 0)
        return false;
    int cards_in_hands = 0;
    for (int p = 0; p < g.at.players; p++)
        for (int held : g.at.hands[p])
            cards_in_hands += held != NO_CARD;
    // The king kept for the last play takes the leftovers; the rules' reason stands.
    int held = 0;
    for (int slot = 0; slot < HAND_SLOTS; slot++)
        held += hand[slot] != NO_CARD;
    if (held == 1 || king_kept_for_last(hand, cards_in_hands, g.at.players, g.at.deck_left == 0) >= 0)
        return lay(g, player, chosen);
    const CategoryFlags open = open_categories(g.at.sheets, g.at.players);
    list_outside(g, player, open, outside);
    Sums table;
    clear_sums(table);
    for (uint32_t held = g.at.table_held; held != 0; held &= held - 1)
        add_to_sums(table, g.at.table[lowest_slot(held)], open);
    // The cascade's own choice stands unless another lay leaves strictly less.
    Sums laid = table;
    add_to_sums(laid, hand[chosen], open);
    int least = exposure(laid, outside);
    for (int slot = 0; slot < HAND_SLOTS; slot++) {
        if (hand[slot] == NO_CARD || slot == chosen)
            continue;
        laid = table;
        add_to_sums(laid, hand[slot], open);
        const int e = exposure(laid, outside);
        if (e < least) {
            least = e;
            chosen = slot;
        }
    }
    return lay(g, player, chosen);
}

void pass(Playout &g)
{
    g.to_move = g.to_move + 1 == g.at.players ? 0 : g.to_move + 1;
}

static bool hand_empty(const Playout &g, int player)
{
    for (int card : g.at.hands[player])
        if (card != NO_CARD)
            return false;
    return true;
}

void deal_playout_round(Playout &g)
{
    for (int i = 0; i < g.at.players; i++) {
        int8_t *hand = g.at.hands[(g.to_move + i) % g.at.players];
        for (int slot = 0; slot < HAND_SLOTS && g.at.deck_left > 0; slot++)
            if (hand[slot] == NO_CARD) {
                hand[slot] = g.deck[g.deck_next++];
                g.at.deck_left--;
            }
    }
}

int play_to_hand_end(Playout &g, Random &random, uint32_t wary)
{
    int stalled = 0;
    for (int work = 0;;) {
        if (hand_empty(g, g.to_move)) {
            if (g.at.deck_left == 0)
                return work;
            deal_playout_round(g);
        }
        const bool is_wary = wary >> g.to_move & 1;
        const bool stole = greedy_steal(g, g.to_move);
        const bool played = is_wary ? wary_move(g, g.to_move, random) : greedy_move(g, g.to_move, random);
        work += is_wary ? WARY_TURN_WORK : 1;
        pass(g);
        // A full table refuses every lay: once no seat can change anything, the hand goes no further.
        stalled = stole || played ? 0 : stalled + 1;
        if (stalled == g.at.players)
            return work;
    }
}

void score_playout(Playout &g, int points[MAX_PLAYERS])
{
    for (uint32_t held = g.at.table_held; held != 0; held &= held - 1) {
        const int slot = lowest_slot(held);
        credit_sheet(g.at.sheets[g.at.last_capturer], g.at.table[slot]);
        g.at.table[slot] = NO_CARD;
    }
    g.at.table_held = 0;
    hand_points(g.at.sheets, g.at.players, g.rule_set, points);
}
