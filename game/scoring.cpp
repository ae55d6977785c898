// The end of a hand: the leftovers, the points of the hand and whether the match is won.
#include <cstdio>

#include "game/achievement_ids.h"
#include "game/events.h"
#include "game/rules.h"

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

// The side (player, or team sheet 0 or 1 with four players) that scores for player p.
static int side_of(int player)
{
    return settings.player_count == 4 ? player % 2 : player;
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

void score_hand(void)
{
    const int n = settings.player_count;
    const bool complete = settings.rule_set == 1;
    int cards[MAX_PLAYERS] = {};
    int coins[MAX_PLAYERS] = {};
    int sevens[MAX_PLAYERS] = {};
    int sides = n == 4 ? 2 : n;
    for (int p = 0; p < n; p++) {
        cards[side_of(p)] += game.sheets[p].cards;
        coins[p] = game.sheets[p].coins;
        sevens[p] = game.sheets[p].sevens;
    }

    // Cards compare sides (teams with four players); coins and sevens always compare players.
    int best = 0;
    int winner = sole_leader(cards, sides, &best);
    if (winner >= 0) {
        int others_most = 0;
        for (int side = 0; side < sides; side++)
            if (side != winner && cards[side] > others_most)
                others_most = cards[side];
        game.sheets[winner].points += complete && others_most <= FEW_CARDS ? 2 : 1;
    }
    winner = sole_leader(coins, n, &best);
    if (winner >= 0)
        game.sheets[side_of(winner)].points += complete && best == ALL_COINS ? 2 : 1;
    winner = sole_leader(sevens, n, &best);
    if (winner >= 0)
        game.sheets[side_of(winner)].points += complete && best == ALL_SEVENS ? 2 : 1;
    for (int p = 0; p < n; p++)
        if (game.sheets[p].seven_of_coins > 0)
            game.sheets[side_of(p)].points += 1;

    for (int p = 0; p < n; p++)
        game.sheets[side_of(p)].points += game.sheets[p].sweeps;

    // Reported at every hand end once reached; the service keeps only the first.
    game.match_sweeps += game.sheets[0].sweeps;
    if (game.match_sweeps >= MATCH_SWEEPS_NEEDED)
        engine_output.report(ACH_FIVE_SWEEPS);
}

// The sheet that has won the match, or -1 while it goes on: the most points at or above the
// target, held alone.
static int match_winner(void)
{
    int best = 0;
    int winner = 0;
    int ties = 0;
    for (int p = 0; p < settings.player_count; p++) {
        int v = game.sheets[p].points;
        if (v == best)
            ties++;
        if (v >= settings.target_points && v > best) {
            best = v;
            winner = p;
            ties = 0;
        }
    }
    return best > 0 && ties == 0 ? winner : -1;
}

void finish_hand(void)
{
    take_leftovers();
    score_hand();
    emit_event(EVENT_SCORE, -1);
    engine_output.show_notice("Nueva mano. Barajando...", 100, 110, SHOW_FRAMES);

    int winner = match_winner();
    if (winner < 0) {
        // The next hand starts with the next player, so the previous first player deals it.
        new_hand();
        pass_turn();
        return;
    }
    emit_event(EVENT_WIN, winner);
    char result[40];
    if (winner == 0)
        snprintf(result, sizeof result, "Has ganado la partida.");
    else
        snprintf(result, sizeof result, "Ha ganado el jugador %i.", winner + 1);
    engine_output.draw_winner_line(result, 100, 120);
    if (winner == 0)
        check_match_win();
    engine_output.hold_frames(SHOW_FRAMES);
    engine_output.match_over();
}
