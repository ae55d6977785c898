// The steal search and the capture search over the combinations of table cards: the card weights and
// the table of reachable sums over card indexes, which Experto's playouts share, and the game's own
// searches with the candidate table of ai.h.
//
// Both searches choose as if every combination were visited with a base-two counter over the table's
// entries (entry 0 the lowest bit, values 1 to 2^n - 1 in turn), but neither walks that counter: a
// small table of reachable sums per prefix of the entries answers, bit by bit from the top, which is
// the first combination in counter order with the wanted sum and weight. A crowded table costs a few
// hundred steps instead of millions of visits.
#include "ai/ai.h"
#include "ai/position.h"

namespace {

bool category_open(const ScoreSheet *sheets, int players, int32_t ScoreSheet::*count, int total)
{
    int taken = 0;
    int lead = 0;
    int second = 0;
    if (players == MAX_PLAYERS) {
        const int team_a = sheets[0].*count + sheets[2].*count;
        const int team_b = sheets[1].*count + sheets[3].*count;
        taken = team_a + team_b;
        lead = team_a > team_b ? team_a : team_b;
        second = team_a > team_b ? team_b : team_a;
    } else {
        for (int p = 0; p < players; p++) {
            const int value = sheets[p].*count;
            taken += value;
            if (value > lead) {
                second = lead;
                lead = value;
            } else if (value > second) {
                second = value;
            }
        }
    }
    return second + (total - taken) >= lead;
}

}  // namespace

CategoryFlags open_categories(const ScoreSheet *sheets, int players)
{
    if (players > MAX_PLAYERS)
        players = MAX_PLAYERS;
    return {category_open(sheets, players, &ScoreSheet::cards, DECK_SIZE),
            category_open(sheets, players, &ScoreSheet::coins, 10),
            category_open(sheets, players, &ScoreSheet::sevens, 4)};
}

int card_weight(int card, const CategoryFlags &open)
{
    int weight = 0;
    if (open.cards_open)
        weight += 25;
    if (index_is_coin(card) && open.coins_open)
        weight += 100;
    if (index_is_seven(card) && open.sevens_open)
        weight += 250;
    return weight;
}

static int entry_weight_of(int card, const CategoryFlags &open)
{
    return card_weight(card, open) + (card == SEVEN_OF_COINS ? SEVEN_OF_COINS_FIRST : 0);
}

int capture_weight(int hand_card, const CategoryFlags &open, int taken_weight)
{
    return entry_weight_of(hand_card, open) + taken_weight;
}

void list_table(const int8_t *table, const CategoryFlags *open, TableEntries *entries)
{
    int count = 0;
    for (int slot = 0; slot < TABLE_SLOTS; slot++) {
        const int card = table[slot];
        if (card == NO_CARD)
            continue;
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
        for (int s = 0; s <= MAX_TARGET; s++)
            after[s] = before[s];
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

bool first_steal(const Position &position, TableEntries &entries, uint32_t *mask)
{
    list_table(position.table, nullptr, &entries);
    const int slot = position.last_laid_slot;
    if (slot < 0 || slot >= TABLE_SLOTS || position.table[slot] == NO_CARD)
        return false;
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

bool best_capture(const Position &position, int player, TableEntries &entries, PrefixSums &sums,
                  BestCapture *capture)
{
    const CategoryFlags open = open_categories(position.sheets, position.players);
    list_table(position.table, &open, &entries);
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
