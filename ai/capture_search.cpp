// The steal search and the capture search over the combinations of table cards: the card weights and
// the table of reachable sums over card indexes, which Experto's playouts share, and the game's own
// searches with the candidate table of ai.h.
//
// Both searches choose as if every combination were visited with a base-two counter over the table's
// entries (entry 0 the lowest bit, values 1 to 2^n - 1 in turn), but neither walks that counter: a
// small table of reachable sums per prefix of the entries answers, bit by bit from the top, which is
// the first combination in counter order with the wanted sum and weight. A crowded table costs a few
// hundred steps instead of millions of visits.
#include <cstring>

#include "ai/ai.h"
#include "ai/position.h"

namespace {

// Open while the runner-up could still draw level by taking every card of it still out.
bool category_open(const int *taken_by_side, int sides, int total)
{
    int taken = 0;
    int lead = 0;
    int second = 0;
    for (int side = 0; side < sides; side++) {
        const int value = taken_by_side[side];
        taken += value;
        if (value > lead) {
            second = lead;
            lead = value;
        } else if (value > second) {
            second = value;
        }
    }
    return second + (total - taken) >= lead;
}

}  // namespace

const int8_t value_of_index[DECK_SIZE] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10,
                                          1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10};

CategoryFlags open_categories(const ScoreSheet *sheets, int players)
{
    int cards[MAX_PLAYERS], coins[MAX_PLAYERS], sevens[MAX_PLAYERS];
    int sides = players < MAX_PLAYERS ? players : MAX_PLAYERS;
    for (int p = 0; p < sides; p++) {
        cards[p] = sheets[p].cards;
        coins[p] = sheets[p].coins;
        sevens[p] = sheets[p].sevens;
    }
    if (sides == MAX_PLAYERS) {
        // Teams: players 0 and 2 against 1 and 3.
        sides = 2;
        for (int side = 0; side < 2; side++) {
            cards[side] += cards[side + 2];
            coins[side] += coins[side + 2];
            sevens[side] += sevens[side + 2];
        }
    }
    return {category_open(cards, sides, DECK_SIZE), category_open(coins, sides, 10), category_open(sevens, sides, 4)};
}

static int entry_weight_of(int card, const CategoryFlags &open)
{
    return card_weight(card, open) + (card == SEVEN_OF_COINS ? SEVEN_OF_COINS_FIRST : 0);
}

int capture_weight(int hand_card, const CategoryFlags &open, int taken_weight)
{
    return entry_weight_of(hand_card, open) + taken_weight;
}

void list_table(const Position &position, const CategoryFlags *open, TableEntries *entries)
{
    int count = 0;
    for (uint32_t held = position.table_held; held != 0; held &= held - 1) {
        const int slot = lowest_slot(held);
        const int card = position.table[slot];
        entries->card[count] = static_cast<int8_t>(card);
        entries->slot[count] = static_cast<int8_t>(slot);
        entries->value[count] = static_cast<int8_t>(index_value(card));
        entries->weight[count] = open != nullptr ? entry_weight_of(card, *open) : 0;
        count++;
    }
    entries->count = count;
}

void build_prefix_sums(const TableEntries &entries, int skip, PrefixSums &sums)
{
    sums.skip = skip;
    sums.best[0][0] = 0;
    for (int s = 1; s <= MAX_TARGET; s++)
        sums.best[0][s] = UNREACHABLE;
    for (int i = 0; i < entries.count; i++) {
        const int *before = sums.best[i];
        int *after = sums.best[i + 1];
        std::memcpy(after, before, sizeof sums.best[0]);
        if (i == skip)
            continue;
        const int value = entries.value[i];
        const int weight = entries.weight[i];
        for (int s = value; s <= MAX_TARGET; s++)
            if (before[s - value] != UNREACHABLE && before[s - value] + weight > after[s])
                after[s] = before[s - value] + weight;
    }
}

// Counter order compares the highest differing entry first, so from the top down an entry stays out
// whenever the entries below it can still make up the rest.
uint32_t first_combination(const TableEntries &entries, const PrefixSums &sums, int target, int weight)
{
    uint32_t mask = 0;
    for (int i = entries.count - 1; i >= 0; i--) {
        if (i == sums.skip || sums.best[i][target] == weight)
            continue;
        mask |= 1u << i;
        target -= entries.value[i];
        weight -= entries.weight[i];
    }
    return mask;
}

uint32_t slots_of(const TableEntries &entries, uint32_t mask)
{
    uint32_t slots = 0;
    for (int k = 0; k < entries.count; k++)
        if (mask >> k & 1)
            slots |= 1u << entries.slot[k];
    return slots;
}

uint32_t reachable_sums(const Position &position, int skip_slot)
{
    uint32_t reach = 1;
    for (uint32_t held = position.table_held; held != 0; held &= held - 1)
        if (lowest_slot(held) != skip_slot)
            reach |= reach << index_value(position.table[lowest_slot(held)]);
    return reach & ((1u << (MAX_TARGET + 1)) - 1);
}

bool first_steal(const Position &position, TableEntries &entries, uint32_t *mask)
{
    const int slot = position.last_laid_slot;
    if (slot < 0 || slot >= TABLE_SLOTS || position.table[slot] == NO_CARD)
        return false;
    // Most tables hold no steal: the sums the other cards reach say so before anything is listed.
    if (!(reachable_sums(position, slot) >> (FIFTEEN - index_value(position.table[slot])) & 1))
        return false;
    list_table(position, nullptr, &entries);
    int laid = 0;
    while (entries.slot[laid] != slot)
        laid++;
    PrefixSums sums;
    build_prefix_sums(entries, laid, sums);
    // The laid card is in every steal, so the first steal is the first combination of the others.
    const int rest = FIFTEEN - entries.value[laid];
    if (rest < 0 || rest > MAX_TARGET || sums.best[entries.count][rest] == UNREACHABLE)
        return false;
    *mask = first_combination(entries, sums, rest, 0) | 1u << laid;
    return true;
}

bool best_capture(const Position &position, int player, TableEntries &entries, PrefixSums &sums, BestCapture *capture)
{
    // Most turns capture nothing: the sums the table reaches say so before anything is weighed.
    const uint32_t reach_any = reachable_sums(position, -1);
    bool captures = false;
    for (int card : position.hands[player])
        captures = captures || (card != NO_CARD && reach_any >> (FIFTEEN - index_value(card)) & 1);
    if (!captures)
        return false;
    const CategoryFlags open = open_categories(position.sheets, position.players);
    list_table(position, &open, &entries);
    build_prefix_sums(entries, -1, sums);
    const int *reach = sums.best[entries.count];
    int found_target = -1;
    int found_taken = 0;
    for (int slot = 0; slot < HAND_SLOTS; slot++) {
        const int card = position.hands[player][slot];
        if (card == NO_CARD)
            continue;
        const int target = FIFTEEN - index_value(card);
        if (target < 0 || target > MAX_TARGET || reach[target] == UNREACHABLE)
            continue;
        const int weight = capture_weight(card, open, reach[target]);
        if (found_target < 0 || weight > capture->weight) {
            *capture = BestCapture{slot, 0, weight};
            found_target = target;
            found_taken = reach[target];
        }
    }
    if (found_target < 0)
        return false;
    capture->mask = first_combination(entries, sums, found_target, found_taken);
    return true;
}

// The game-level searches, which keep the working storage of ai.h as they go.
namespace {

Position seen;
TableEntries listed;
PrefixSums weighed;
CategoryFlags open;

void keep_table_list(void)
{
    table_list_count = listed.count;
    for (int k = 0; k < listed.count; k++)
        table_list[k] = game.table[listed.slot[k]];
}

void copy_mask(uint32_t mask, int32_t *flags)
{
    for (int k = 0; k < TABLE_SLOTS; k++)
        flags[k] = k < table_list_count ? (mask >> k & 1) : 0;
}

// What decides between two captures: the seven of coins first, then the score.
struct CaptureKey {
    int takes_seven_of_coins;
    int score;
};

bool beats(const CaptureKey &a, const CaptureKey &b)
{
    return a.takes_seven_of_coins > b.takes_seven_of_coins ||
           (a.takes_seven_of_coins == b.takes_seven_of_coins && a.score > b.score);
}

// The key of a capture from its weight: the seven of coins' extra weight marks that it is taken.
CaptureKey key_of_weight(int weight)
{
    return weight >= SEVEN_OF_COINS_FIRST ? CaptureKey{1, weight - SEVEN_OF_COINS_FIRST} : CaptureKey{0, weight};
}

void record_candidate(int index, int hand_slot, const CaptureKey &key, uint32_t mask)
{
    CaptureCandidate &record = candidates[index];
    record.valid = 1;
    record.hand_slot = hand_slot;
    copy_mask(mask, record.selection);
    record.score = key.score;
    record.takes_seven_of_coins = key.takes_seven_of_coins;
}

CaptureKey key_of(int card, uint32_t mask)
{
    int taken = 0;
    for (int k = 0; k < listed.count; k++)
        if (mask >> k & 1)
            taken += listed.weight[k];
    return key_of_weight(capture_weight(card, open, taken));
}

// Records, in counter order, the combinations of entries 0 .. i-1 adding up to rest, each joined to
// the entries already in mask, until the candidate table is full. Returns false once it is.
bool record_in_order(int hand_slot, int card, int i, int rest, uint32_t mask)
{
    if (i == 0) {
        record_candidate(candidate_count, hand_slot, key_of(card, mask), mask);
        return ++candidate_count < MAX_CANDIDATES;
    }
    // Every combination without entry i-1 comes before every one with it.
    const int *below = weighed.best[i - 1];
    if (below[rest] != UNREACHABLE && !record_in_order(hand_slot, card, i - 1, rest, mask))
        return false;
    const int after_entry = rest - listed.value[i - 1];
    if (after_entry >= 0 && after_entry <= MAX_TARGET && below[after_entry] != UNREACHABLE)
        return record_in_order(hand_slot, card, i - 1, after_entry, mask | 1u << (i - 1));
    return true;
}

}  // namespace

bool find_steal(void)
{
    for (int32_t &flag : selection)
        flag = 0;
    position_of_game(&seen);
    list_table(seen, nullptr, &listed);
    uint32_t mask = 0;
    const bool found = first_steal(seen, listed, &mask);
    keep_table_list();
    if (found)
        copy_mask(mask, selection);
    return found;
}

bool find_best_capture(int player)
{
    // Step 1. Clear the candidates; the search lists and weighs the table.
    for (CaptureCandidate &candidate : candidates)
        candidate = CaptureCandidate{};
    candidate_count = 0;
    best_candidate = -1;
    position_of_game(&seen);
    open = open_categories(seen.sheets, seen.players);

    // Step 2. The best capture of the hand: the first card holding the best key wins.
    BestCapture overall;
    const bool found = best_capture(seen, player, listed, weighed, &overall);
    if (!found)
        list_table(seen, &open, &listed);
    keep_table_list();
    if (!found)
        return false;

    // Step 3. The candidate table: the first hundred captures in the order of the visits.
    for (int slot = 0; slot < HAND_SLOTS && candidate_count < MAX_CANDIDATES; slot++) {
        const int card = seen.hands[player][slot];
        if (card == NO_CARD)
            continue;
        const int target = FIFTEEN - index_value(card);
        if (target >= 0 && target <= MAX_TARGET && weighed.best[listed.count][target] != UNREACHABLE)
            record_in_order(slot, card, listed.count, target, 0);
    }

    // Step 4. The first best of the table; when the best capture came after the hundredth, none in
    // the table matches it, and it takes the last record.
    int best = 0;
    for (int i = 1; i < candidate_count; i++)
        if (beats({candidates[i].takes_seven_of_coins, candidates[i].score},
                  {candidates[best].takes_seven_of_coins, candidates[best].score}))
            best = i;
    const CaptureKey overall_key = key_of_weight(overall.weight);
    if (beats(overall_key, {candidates[best].takes_seven_of_coins, candidates[best].score})) {
        best = MAX_CANDIDATES - 1;
        record_candidate(best, overall.hand_slot, overall_key, overall.mask);
    }
    best_candidate = best;
    for (int k = 0; k < TABLE_SLOTS; k++)
        selection[k] = candidates[best].selection[k];
    return true;
}

void take_of_selection(TableTake *take)
{
    // The search knows each entry's slot, so the choice names the slots it found.
    take->count = 0;
    for (int k = 0; k < table_list_count; k++)
        if (selection[k])
            take->slots[take->count++] = listed.slot[k];
}
