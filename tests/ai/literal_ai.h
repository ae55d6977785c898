// The computer players' searches and discard written the slow, obvious way: every combination of the
// table visited with the base-two counter, every visit summed from scratch. Tests and benchmarks hold
// the engine's fast searches against it; it fills the same working storage the engine does.
#pragma once

#include <cmath>
#include <cstdlib>

#include "ai/ai.h"
#include "game/dice.h"
#include "game/state.h"

namespace literal {

// The searches pack the occupied slots, those with a suit up to 3, into table_list, so entry k of
// selection means the k-th card there and not table slot k. They then step selection through the
// subsets: find_steal stops at the first that fits, while find_best_capture restarts for each hand
// card, records what fits and copies the best back. Both write the same globals, so a result must
// be read before the next search. choose_discard needs no search; it works from the hands and the
// table's sum and rolls dice only when no rule decides.
inline void build_table_list()
{
    table_list_count = 0;
    for (int slot = 0; slot < TABLE_SLOTS; slot++)
        if (game.table[slot].suit <= 3)
            table_list[table_list_count++] = game.table[slot];
}

// The counter: clear selected entries upwards from entry 0, select the first unselected one.
inline void next_combination(int n)
{
    // Entry 0 is the lowest digit: with n = 3, 1 1 0 becomes 0 0 1, and 1 1 1 wraps round to 0 0
    // 0, the empty combination.
    for (int k = 0; k < n; k++) {
        if (selection[k] == 0) {
            selection[k] = 1;
            return;
        }
        selection[k] = 0;
    }
}

inline void first_combination()
{
    // Entries past the list are cleared too, because the whole array may be compared or copied
    // afterwards.
    for (int k = 0; k < TABLE_SLOTS; k++)
        selection[k] = 0;
    selection[0] = 1;
}

inline int combination_sum(int n)
{
    int sum = 0;
    for (int k = 0; k < n; k++)
        if (selection[k])
            sum += table_list[k].rank + 1;
    return sum;
}

inline bool find_steal()
{
    build_table_list();
    const int n = table_list_count;
    if (n == 0)
        return false;
    const int slot = game.last_laid_slot;
    // The slot may hold no card any more or be NO_SLOT; then no combination can count as a steal.
    // The test also guards the indexing of the table in the loop below.
    const bool laid_present = slot >= 0 && slot < TABLE_SLOTS && game.table[slot].suit <= 3;
    first_combination();
    // Starting from entry 0 alone, 2^n visits cover every non-empty combination and end on the
    // empty one, whose sum of 0 never matches.
    const double visits = std::pow(2.0, n);
    for (double visit = 0; visit < visits; visit++) {
        bool holds_laid = false;
        for (int k = 0; k < n; k++)
            if (selection[k] && laid_present && table_list[k].suit == game.table[slot].suit &&
                table_list[k].rank == game.table[slot].rank)
                holds_laid = true;
        // Returning before the counter moves leaves the found combination in selection for the
        // caller.
        if (combination_sum(n) == 15 && holds_laid)
            return true;
        next_combination(n);
    }
    return false;
}

inline bool category_open(int ScoreSheet::*count, int total)
{
    int taken = 0, lead = 0, second = 0;
    // Four players score as two sides, seats 0 and 2 against 1 and 3.
    if (settings.player_count == 4) {
        const int a = game.sheets[0].*count + game.sheets[2].*count;
        const int b = game.sheets[1].*count + game.sheets[3].*count;
        taken = a + b;
        lead = a > b ? a : b;
        second = a > b ? b : a;
    } else {
        int values[MAX_PLAYERS] = {0, 0, 0, 0};
        for (int p = 0; p < settings.player_count; p++) {
            values[p] = game.sheets[p].*count;
            taken += values[p];
        }
        // Sort descending: lead and second are the first two.
        for (int i = 0; i < settings.player_count; i++)
            for (int j = i + 1; j < settings.player_count; j++)
                if (values[j] > values[i]) {
                    const int t = values[i];
                    values[i] = values[j];
                    values[j] = t;
                }
        lead = values[0];
        second = values[1];
    }
    // A category is open while the second could still draw level with all the cards not yet taken.
    // Of 40 cards, 20 against 13 leaves 7 and is open (20 >= 20); 21 against 12 also leaves 7 but
    // is closed (19 < 21).
    return second + (total - taken) >= lead;
}

inline int weight(const Card &card, bool cards_open, bool coins_open, bool sevens_open)
{
    // The parts add up: with everything open the seven of coins weighs 25 + 100 + 250 = 375, and a
    // closed category adds nothing.
    return (cards_open ? 25 : 0) + (card.suit == 0 && coins_open ? 100 : 0) + (card.rank == 6 && sevens_open ? 250 : 0);
}

inline bool is_seven_of_coins(const Card &card)
{
    return card.suit == 0 && card.rank == 6;
}

// Once the hundred records are full, a later candidate strictly better than the best so far takes
// the last record, so the first best in the order of the visits is still the one played.
inline bool find_best_capture(int player)
{
    // Records past the count stay zero, so two runs can be compared over the whole table.
    for (int i = 0; i < MAX_CANDIDATES; i++)
        candidates[i] = CaptureCandidate{};
    candidate_count = 0;
    build_table_list();
    const int n = table_list_count;
    const bool cards_open = category_open(&ScoreSheet::cards, 40);
    const bool coins_open = category_open(&ScoreSheet::coins, 10);
    const bool sevens_open = category_open(&ScoreSheet::sevens, 4);

    int visits = 1;
    for (int k = 0; k < n; k++)
        visits *= 2;

    int best = -1;
    for (int s = 0; s < 3; s++) {
        const Card &c = game.hands[player][s];
        if (c.suit > 3)
            continue;
        // A 7 has rank 6 and needs 8 from the table. The target is at least 5, so the empty
        // combination never fits.
        const int target = 15 - (c.rank + 1);
        first_combination();
        for (int visit = 0; visit < visits; visit++) {
            if (combination_sum(n) == target) {
                int score = weight(c, cards_open, coins_open, sevens_open);
                int takes = is_seven_of_coins(c) ? 1 : 0;
                for (int k = 0; k < n; k++)
                    if (selection[k]) {
                        score += weight(table_list[k], cards_open, coins_open, sevens_open);
                        if (is_seven_of_coins(table_list[k]))
                            takes = 1;
                    }
                // The seven of coins outranks any score: with only cards open, taking it with an 8
                // scores 50 and still beats a four-card capture scoring 100. A full tie keeps the
                // earlier candidate.
                const bool better = best < 0 || takes > candidates[best].takes_seven_of_coins ||
                                    (takes == candidates[best].takes_seven_of_coins && score > candidates[best].score);
                int index = candidate_count;
                if (candidate_count == MAX_CANDIDATES)
                    index = better ? MAX_CANDIDATES - 1 : -1;
                else
                    candidate_count++;
                if (index >= 0) {
                    candidates[index].valid = 1;
                    candidates[index].hand_slot = s;
                    for (int k = 0; k < TABLE_SLOTS; k++)
                        candidates[index].selection[k] = k < n ? selection[k] : 0;
                    candidates[index].score = score;
                    candidates[index].takes_seven_of_coins = takes;
                    if (better)
                        best = index;
                }
            }
            next_combination(n);
        }
    }
    best_candidate = best;
    if (best < 0)
        return false;
    // The counter has moved on since the best was found, so its combination is restored from the
    // record.
    for (int k = 0; k < TABLE_SLOTS; k++)
        selection[k] = candidates[best].selection[k];
    return true;
}

inline int choose_discard(int player)
{
    const Card *hand = game.hands[player];
    const int table = table_sum();

    int in_hands = 0;
    for (int p = 0; p < settings.player_count; p++)
        for (int i = 0; i < 3; i++)
            if (game.hands[p][i].suit <= 3)
                in_hands++;
    int king = -1;
    for (int i = 0; i < 3; i++)
        if (hand[i].suit <= 3 && hand[i].rank == 9)
            king = i;
    // With two players this means three cards in all, such as two here and one opposite, and a
    // deck dealt out. Of two kings the later slot is played.
    if (in_hands == settings.player_count + 1 && king >= 0 && game.next_card >= 40)
        return king;

    int best = 0, choice = -1;
    for (int i = 0; i < 3; i++) {
        if (hand[i].suit > 3)
            continue;
        const int s = table + hand[i].rank + 1;
        // Only sums up to 4 raise best; from there no single card reaches 15, as values end at 10.
        // On a tie a card that is not a coin replaces the earlier choice, so of two plain 3s the
        // later goes.
        if (s == best && hand[i].suit != 0)
            choice = i;
        if (s <= 4 && s > best) {
            best = s;
            choice = i;
        }
    }
    if (choice >= 0)
        return choice;

    for (int i = 0; i < 3; i++) {
        if (hand[i].suit > 3 || table + hand[i].rank + 1 <= 15)
            continue;
        // The last card that is neither coin nor seven wins; a coin or seven stands only while
        // nothing is chosen. On a sum of 14 with the 4 of coins, a 7 and an 8, the choice goes
        // from slot 0 to slot 2.
        if (hand[i].suit != 0 && hand[i].rank != 6)
            choice = i;
        else if (choice == -1)
            choice = i;
    }
    if (choice >= 0)
        return choice;

    // An even rank is an odd value, and here the first such slot wins.
    for (int i = 0; i < 3; i++)
        if (hand[i].suit <= 3 && hand[i].rank % 2 == 0)
            return i;

    // One roll per try, repeated on an empty slot: from the same seed, another version picks the
    // same card only if it rolls in the same way. The hand must hold a card for the loop to end.
    int slot = roll_dice() % 3;
    while (hand[slot].suit > 3)
        slot = roll_dice() % 3;
    return slot;
}

}  // namespace literal
