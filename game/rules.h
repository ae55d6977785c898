// The operations of the card game: deal, the human's move, the turn sequencer, scoring, match start
// and the achievement reports.
#pragma once

#include "game/state.h"

// deal.cpp
void new_hand(void);
void deal_round(void);

// human_move.cpp: the tap at (x, y) on the game screen while the human is to move; every tap first
// makes the king check.
void handle_game_tap(int x, int y);

// moves.cpp: every move carried out.
// The four cards just dealt to the table go to the dealer when they make fifteen together.
void play_opening_sweep(void);
// The human's hand card: laid when no table card is marked, a capture of the marked ones when they make
// fifteen with it, refused otherwise.
void play_human_card(int hand_slot);
// The turn of player as its seated computer player chooses it, ending with the turn passed; false when
// nobody sits at the seat.
bool play_computer_turn(int player);

// turns.cpp
void advance_turns(void);

// scoring.cpp
void take_leftovers(void);
void score_hand(void);
void finish_hand(void);
// The side that scores for player: the player, or with four players team sheet 0 or 1.
int side_of(int player, int players);
// What a hand's counters give each side (points indexed like side_of) under rule_set (RULES_SIMPLE or RULES_COMPLETE).
void hand_points(const ScoreSheet *counts, int players, int rule_set, int points[MAX_PLAYERS]);
// The sheet that has won with these match totals, or -1 while the match goes on: the most points at or
// above the target, held alone.
int match_winner(const int *totals, int players, int target);

// match.cpp: what the menu's start button does once the game screen is shown (the menu sets screen_mode
// to 1 first): draws the first player, deals, clears the points and plays the turns due.
void start_match(void);

// achievements.cpp
void check_sevens_and_coins(void);
// player 0 (or players 0 and 2) won the match: reports 1, 2 or 3, then 4 when the others have 5 or less,
// then 12 when the computer players were at the Experto level.
void check_match_win(void);
// Reports the king kept to play last when the human holds one for the hand's last play.
void check_king_as_last(void);
