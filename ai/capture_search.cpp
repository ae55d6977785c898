// The steal search and the capture search over the combinations of table cards.
//
// Both searches choose as if every combination were visited with a base-two counter over table_list
// (entry 0 the lowest bit, values 1 to 2^n - 1 in turn), but neither walks that counter: a small
// table of reachable sums per prefix of table_list answers, bit by bit from the top, which is the
// first combination in counter order with the wanted sum and weight. A crowded table costs a few
// hundred steps instead of millions of visits.
#include "ai/ai.h"

namespace {

enum { MAX_TARGET = FIFTEEN - 1 };  // less the smallest card; every search target is 5 to 14
enum { UNREACHABLE = -1 };

// best[i][s]: the greatest weight of a combination of entries 0 .. i-1 (never entry skip) whose
// values add up to s; UNREACHABLE when none does.
struct PrefixSums {
    int skip;
    int best[TABLE_SLOTS + 1][MAX_TARGET + 1];
};

int entry_value[TABLE_SLOTS];
int entry_weight[TABLE_SLOTS];
int entry_slot[TABLE_SLOTS];

void build_table_list(void)
{
    table_list_count = 0;
    for (int slot = 0; slot < TABLE_SLOTS; slot++)
        if (is_occupied(game.table[slot])) {
            entry_slot[table_list_count] = slot;
            entry_value[table_list_count] = card_value(game.table[slot]);
            table_list[table_list_count++] = game.table[slot];
        }
}

void build_prefix_sums(PrefixSums &sums, int skip)
{
    sums.skip = skip;
    for (int s = 0; s <= MAX_TARGET; s++)
        sums.best[0][s] = s == 0 ? 0 : UNREACHABLE;
    for (int i = 0; i < table_list_count; i++) {
        const int *before = sums.best[i];
        int *after = sums.best[i + 1];
        for (int s = 0; s <= MAX_TARGET; s++)
            after[s] = before[s];
        if (i == skip)
            continue;
        for (int s = 0; s <= MAX_TARGET; s++) {
            const int rest = s - entry_value[i];
            if (rest < 0 || rest > MAX_TARGET || before[rest] == UNREACHABLE)
                continue;
            if (before[rest] + entry_weight[i] > after[s])
                after[s] = before[rest] + entry_weight[i];
        }
    }
}

// The first combination in counter order, among those without entry sums.skip, whose values add up
// to target and whose weights to weight; the caller has checked that best[n][target] is weight.
// Counter order compares the highest differing entry first, so from the top down an entry stays out
// whenever the entries below it can still make up the rest.
uint32_t first_combination(const PrefixSums &sums, int target, int weight)
{
    uint32_t mask = 0;
    for (int i = table_list_count - 1; i >= 0; i--) {
        if (i == sums.skip || sums.best[i][target] == weight)
            continue;
        mask |= 1u << i;
        target -= entry_value[i];
        weight -= entry_weight[i];
    }
    return mask;
}

void copy_mask(uint32_t mask, int32_t *flags)
{
    for (int k = 0; k < TABLE_SLOTS; k++)
        flags[k] = k < table_list_count ? (mask >> k & 1) : 0;
}

bool is_seven_of_coins(const Card &card) { return card.suit == COINS && card.rank == SEVEN_RANK; }

struct CategoryFlags {
    bool cards_open, coins_open, sevens_open;
};

bool category_open(int32_t ScoreSheet::*count, int total)
{
    const int players = settings.player_count < MAX_PLAYERS ? settings.player_count : MAX_PLAYERS;
    int taken = 0;
    int lead = 0;
    int second = 0;
    if (players == MAX_PLAYERS) {
        const int team_a = game.sheets[0].*count + game.sheets[2].*count;
        const int team_b = game.sheets[1].*count + game.sheets[3].*count;
        taken = team_a + team_b;
        lead = team_a > team_b ? team_a : team_b;
        second = team_a > team_b ? team_b : team_a;
    } else {
        for (int p = 0; p < players; p++) {
            const int value = game.sheets[p].*count;
            taken += value;
            if (value > lead) {
                second = lead;
                lead = value;
            } else if (value > second) {
                second = value;
            }
        }
    }
    // Open while the runner-up could still draw level by taking every card of it still out.
    return second + (total - taken) >= lead;
}

int card_weight(const Card &card, const CategoryFlags &open)
{
    int weight = 0;
    if (open.cards_open)
        weight += 25;
    if (card.suit == COINS && open.coins_open)
        weight += 100;
    if (card.rank == SEVEN_RANK && open.sevens_open)
        weight += 250;
    return weight;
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

struct HandCapture {
    CaptureKey key;
    uint32_t mask;
};

// The state of one capture search, shared by its steps.
struct CaptureSearch {
    CategoryFlags open;
    PrefixSums all;         // every entry
    PrefixSums without_7c;  // every entry but the seven of coins, when it lies on the table
    int seven_of_coins;     // its entry, or -1
};

CaptureSearch search;

// The best capture of one hand card, and the first combination in counter order that makes it.
bool best_for_card(const Card &card, HandCapture &result)
{
    const int n = table_list_count;
    const int target = FIFTEEN - card_value(card);
    if (target < 0 || target > MAX_TARGET || search.all.best[n][target] == UNREACHABLE)
        return false;
    const int own = card_weight(card, search.open);

    if (is_seven_of_coins(card)) {
        const int weight = search.all.best[n][target];
        result = {{1, own + weight}, first_combination(search.all, target, weight)};
        return true;
    }
    const int z = search.seven_of_coins;
    if (z >= 0) {
        // Any combination with the seven of coins beats every one without it.
        const int rest = target - entry_value[z];
        if (rest >= 0 && search.without_7c.best[n][rest] != UNREACHABLE) {
            const int weight = search.without_7c.best[n][rest];
            result = {{1, own + entry_weight[z] + weight},
                      first_combination(search.without_7c, rest, weight) | 1u << z};
            return true;
        }
    }
    const int weight = search.all.best[n][target];
    result = {{0, own + weight}, first_combination(search.all, target, weight)};
    return true;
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

CaptureKey key_of(const Card &card, uint32_t mask)
{
    CaptureKey key{is_seven_of_coins(card) ? 1 : 0, card_weight(card, search.open)};
    for (int k = 0; k < table_list_count; k++)
        if (mask >> k & 1) {
            key.score += entry_weight[k];
            if (is_seven_of_coins(table_list[k]))
                key.takes_seven_of_coins = 1;
        }
    return key;
}

// Records, in counter order, the combinations of entries 0 .. i-1 adding up to rest, each joined to
// the entries already in mask, until the candidate table is full. Returns false once it is.
bool record_in_order(int hand_slot, const Card &card, int i, int rest, uint32_t mask)
{
    if (i == 0) {
        record_candidate(candidate_count, hand_slot, key_of(card, mask), mask);
        return ++candidate_count < MAX_CANDIDATES;
    }
    // Every combination without entry i-1 comes before every one with it.
    const int *below = search.all.best[i - 1];
    if (below[rest] != UNREACHABLE && !record_in_order(hand_slot, card, i - 1, rest, mask))
        return false;
    const int after_entry = rest - entry_value[i - 1];
    if (after_entry >= 0 && after_entry <= MAX_TARGET && below[after_entry] != UNREACHABLE)
        return record_in_order(hand_slot, card, i - 1, after_entry, mask | 1u << (i - 1));
    return true;
}

}  // namespace

bool find_steal(void)
{
    build_table_list();
    for (int32_t &flag : selection)
        flag = 0;
    const int slot = game.last_laid_slot;
    if (slot < 0 || slot >= TABLE_SLOTS || !is_occupied(game.table[slot]))
        return false;

    int laid = 0;
    while (entry_slot[laid] != slot)
        laid++;
    for (int k = 0; k < table_list_count; k++)
        entry_weight[k] = 0;
    PrefixSums sums;
    build_prefix_sums(sums, laid);
    // The laid card is in every steal, so the first steal is the first combination of the others.
    const int rest = FIFTEEN - entry_value[laid];
    if (rest < 0 || rest > MAX_TARGET || sums.best[table_list_count][rest] == UNREACHABLE)
        return false;
    copy_mask(first_combination(sums, rest, 0) | 1u << laid, selection);
    return true;
}

bool find_best_capture(int player)
{
    // Step 1. Clear the candidates, list the table, weigh its cards.
    for (CaptureCandidate &candidate : candidates)
        candidate = CaptureCandidate{};
    candidate_count = 0;
    best_candidate = -1;
    build_table_list();
    search.open = {category_open(&ScoreSheet::cards, DECK_SIZE), category_open(&ScoreSheet::coins, 10),
                   category_open(&ScoreSheet::sevens, 4)};
    search.seven_of_coins = -1;
    for (int k = 0; k < table_list_count; k++) {
        entry_weight[k] = card_weight(table_list[k], search.open);
        if (is_seven_of_coins(table_list[k]))
            search.seven_of_coins = k;
    }
    build_prefix_sums(search.all, -1);
    if (search.seven_of_coins >= 0)
        build_prefix_sums(search.without_7c, search.seven_of_coins);

    // Step 2. The best capture of each hand card; the first card holding the best key wins.
    HandCapture overall{};
    int overall_slot = -1;
    for (int slot = 0; slot < HAND_SLOTS; slot++) {
        const Card &card = game.hands[player][slot];
        HandCapture capture;
        if (is_occupied(card) && best_for_card(card, capture) &&
            (overall_slot < 0 || beats(capture.key, overall.key))) {
            overall = capture;
            overall_slot = slot;
        }
    }
    if (overall_slot < 0)
        return false;

    // Step 3. The candidate table: the first hundred captures in the order of the visits.
    for (int slot = 0; slot < HAND_SLOTS && candidate_count < MAX_CANDIDATES; slot++) {
        const Card &card = game.hands[player][slot];
        const int target = FIFTEEN - card_value(card);
        if (is_occupied(card) && target >= 0 && target <= MAX_TARGET &&
            search.all.best[table_list_count][target] != UNREACHABLE)
            record_in_order(slot, card, table_list_count, target, 0);
    }

    // Step 4. The first best of the table; when the best capture came after the hundredth, none in
    // the table matches it, and it takes the last record.
    int best = 0;
    for (int i = 1; i < candidate_count; i++)
        if (beats({candidates[i].takes_seven_of_coins, candidates[i].score},
                  {candidates[best].takes_seven_of_coins, candidates[best].score}))
            best = i;
    if (beats(overall.key, {candidates[best].takes_seven_of_coins, candidates[best].score})) {
        best = MAX_CANDIDATES - 1;
        record_candidate(best, overall_slot, overall.key, overall.mask);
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
            take->slots[take->count++] = entry_slot[k];
}
