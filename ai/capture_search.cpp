// The steal search and the capture search over the combinations of table cards.
#include "ai/ai.h"

static void build_table_list(void)
{
    table_list_count = 0;
    for (const Card &card : game.table)
        if (is_occupied(card))
            table_list[table_list_count++] = card;
}

static bool is_seven_of_coins(const Card &card) { return card.suit == COINS && card.rank == SEVEN_RANK; }

bool find_steal(void)
{
    build_table_list();
    for (int32_t &flag : selection)
        flag = 0;
    const int slot = game.last_laid_slot;
    if (table_list_count == 0 || slot < 0 || slot >= TABLE_SLOTS || !is_occupied(game.table[slot]))
        return false;
    const Card laid = game.table[slot];
    const uint32_t end = 1u << table_list_count;
    for (uint32_t mask = 1; mask < end; mask++) {
        int sum = 0;
        bool holds_laid = false;
        for (int k = 0; k < table_list_count; k++)
            if (mask >> k & 1) {
                sum += card_value(table_list[k]);
                holds_laid = holds_laid || (table_list[k].suit == laid.suit && table_list[k].rank == laid.rank);
            }
        if (sum == 15 && holds_laid) {
            for (int k = 0; k < TABLE_SLOTS; k++)
                selection[k] = k < table_list_count ? (mask >> k & 1) : 0;
            return true;
        }
    }
    return false;
}

struct CategoryFlags {
    bool cards_open, coins_open, sevens_open;
};

static bool category_open(const int32_t ScoreSheet::*count, int total)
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

static CategoryFlags category_flags(void)
{
    return {category_open(&ScoreSheet::cards, DECK_SIZE), category_open(&ScoreSheet::coins, 10),
            category_open(&ScoreSheet::sevens, 4)};
}

static int card_weight(const Card &card, const CategoryFlags &open)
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

bool find_best_capture(int player)
{
    for (CaptureCandidate &candidate : candidates)
        candidate = CaptureCandidate{};
    candidate_count = 0;
    best_candidate = -1;
    build_table_list();
    const CategoryFlags open = category_flags();

    int best = -1;
    for (int slot = 0; slot < HAND_SLOTS; slot++) {
        const Card &card = game.hands[player][slot];
        if (!is_occupied(card))
            continue;
        const int target = 14 - card.rank;
        const uint32_t end = 1u << table_list_count;
        for (uint32_t mask = 1; mask < end; mask++) {
            int sum = 0;
            int score = card_weight(card, open);
            int seven_of_coins = is_seven_of_coins(card);
            for (int k = 0; k < table_list_count; k++)
                if (mask >> k & 1) {
                    sum += card_value(table_list[k]);
                    score += card_weight(table_list[k], open);
                    seven_of_coins |= is_seven_of_coins(table_list[k]);
                }
            if (sum != target)
                continue;
            const bool better = best < 0 || seven_of_coins > candidates[best].takes_seven_of_coins ||
                                (seven_of_coins == candidates[best].takes_seven_of_coins &&
                                 score > candidates[best].score);
            // Past the table's end only a strictly better capture is kept, in the last record.
            int index = candidate_count;
            if (index == MAX_CANDIDATES) {
                if (!better)
                    continue;
                index = MAX_CANDIDATES - 1;
            } else {
                candidate_count++;
            }
            CaptureCandidate &record = candidates[index];
            record.valid = 1;
            record.hand_slot = slot;
            for (int k = 0; k < TABLE_SLOTS; k++)
                record.selection[k] = k < table_list_count ? (mask >> k & 1) : 0;
            record.score = score;
            record.takes_seven_of_coins = seven_of_coins;
            if (better)
                best = index;
        }
    }
    best_candidate = best;
    if (best < 0)
        return false;
    for (int k = 0; k < TABLE_SLOTS; k++)
        selection[k] = candidates[best].selection[k];
    return true;
}
