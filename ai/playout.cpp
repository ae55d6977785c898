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

int play_to_hand_end(Playout &g, Random &random)
{
    int stalled = 0;
    for (int turns = 0;; turns++) {
        if (hand_empty(g, g.to_move)) {
            if (g.at.deck_left == 0)
                return turns;
            deal_playout_round(g);
        }
        const bool stole = greedy_steal(g, g.to_move);
        const bool played = greedy_move(g, g.to_move, random);
        pass(g);
        // A full table refuses every lay: once no seat can change anything, the hand goes no further.
        stalled = stole || played ? 0 : stalled + 1;
        if (stalled == g.at.players)
            return turns + 1;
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
