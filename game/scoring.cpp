// The end of a hand: the leftovers, the points of the hand and whether the match is won.
#include "game/achievement_ids.h"
#include "game/events.h"
#include "game/sequence.h"

enum {
    MATCH_SWEEPS_NEEDED = 5,
    ALL_COINS = 10,
    ALL_SEVENS = 4,
    FEW_CARDS = 9,  // under the complete rules the cards are worth 2 when every other side has this many or fewer
};

void take_leftovers(void)
{
    for (Card &card : game.table) {
        if (is_occupied(card)) {
            credit_card(game.last_capturer, card);
            card.suit = EMPTY_SUIT;
        }
    }
    check_sevens_and_coins();
}

int side_of(int player, int players)
{
    return players == 4 ? player % 2 : player;
}

// The one holder of the highest value, or -1 when it is shared; best gets the highest value.
static int sole_leader(const int *values, int count, int *best)
{
    int leader = -1;
    *best = -1;
    for (int i = 0; i < count; i++) {
        if (values[i] > *best) {
            *best = values[i];
            leader = i;
        } else if (values[i] == *best) {
            leader = -1;
        }
    }
    return leader;
}

void hand_points(const ScoreSheet *counts, int players, int rule_set, int points[MAX_PLAYERS])
{
    const int n = players;
    const bool complete = rule_set == RULES_COMPLETE;
    int cards[MAX_PLAYERS] = {};
    int coins[MAX_PLAYERS] = {};
    int sevens[MAX_PLAYERS] = {};
    int sides = n == 4 ? 2 : n;
    for (int p = 0; p < MAX_PLAYERS; p++)
        points[p] = 0;
    for (int p = 0; p < n; p++) {
        cards[side_of(p, n)] += counts[p].cards;
        coins[p] = counts[p].coins;
        sevens[p] = counts[p].sevens;
    }

    // Cards compare sides (teams with four players); coins and sevens always compare players.
    int best = 0;
    int winner = sole_leader(cards, sides, &best);
    if (winner >= 0) {
        int others_most = 0;
        for (int side = 0; side < sides; side++)
            if (side != winner && cards[side] > others_most)
                others_most = cards[side];
        points[winner] += complete && others_most <= FEW_CARDS ? 2 : 1;
    }
    winner = sole_leader(coins, n, &best);
    if (winner >= 0)
        points[side_of(winner, n)] += complete && best == ALL_COINS ? 2 : 1;
    winner = sole_leader(sevens, n, &best);
    if (winner >= 0)
        points[side_of(winner, n)] += complete && best == ALL_SEVENS ? 2 : 1;
    for (int p = 0; p < n; p++)
        if (counts[p].seven_of_coins > 0)
            points[side_of(p, n)] += 1;

    for (int p = 0; p < n; p++)
        points[side_of(p, n)] += counts[p].sweeps;
}

void score_hand(void)
{
    int points[MAX_PLAYERS];
    hand_points(game.sheets, settings.player_count, settings.rule_set, points);
    for (int side = 0; side < MAX_PLAYERS; side++)
        game.sheets[side].points += points[side];

    // Reported at every hand end once reached; the service keeps only the first.
    game.match_sweeps += game.sheets[0].sweeps;
    if (game.match_sweeps >= MATCH_SWEEPS_NEEDED)
        engine_output.report(ACH_FIVE_SWEEPS);
}

int match_winner(const int *totals, int players, int target)
{
    int best = 0;
    int winner = 0;
    int ties = 0;
    for (int p = 0; p < players; p++) {
        const int v = totals[p];
        if (v == best)
            ties++;
        if (v >= target && v > best) {
            best = v;
            winner = p;
            ties = 0;
        }
    }
    return best > 0 && ties == 0 ? winner : -1;
}

enum HandEndStage { HAND_END_BEGINS, NEW_HAND_SHOWN, WINNER_SHOWN };

Display finish_hand(void)
{
    if (sequence.stage == HAND_END_BEGINS) {
        take_leftovers();
        score_hand();
        emit_event(EVENT_SCORE, -1);
        return stop_to_show(NEW_HAND_SHOWN, DISPLAY_NEW_HAND, SHOW_FRAMES);
    }
    if (sequence.stage == WINNER_SHOWN) {
        engine_output.match_over();
        return rule_over();
    }

    int totals[MAX_PLAYERS];
    for (int p = 0; p < settings.player_count; p++)
        totals[p] = game.sheets[p].points;
    int winner = match_winner(totals, settings.player_count, settings.target_points);
    if (winner < 0) {
        // The next hand starts with the next player, so the previous first player deals it.
        new_hand();
        pass_turn();
        return rule_over();
    }
    emit_event(EVENT_WIN, winner);
    if (winner == 0)
        check_match_win();
    return stop_to_show(WINNER_SHOWN, DISPLAY_WINNER, SHOW_FRAMES, winner);
}
