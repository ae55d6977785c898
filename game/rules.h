// The operations of the card game: deal, the human's move, the turn sequencer, scoring, match start
// and the achievement reports.
#pragma once

#include "game/state.h"

// deal.cpp
void new_hand(void);
void deal_round(void);

// human_move.cpp: the tap at (x, y) on the game screen while the human is to move.
void handle_game_tap(int x, int y);
void resolve_human_move(void);

// turns.cpp
void advance_turns(void);

// scoring.cpp
void take_leftovers(void);
void score_hand(void);
void finish_hand(void);

// match.cpp: what the menu's start button does once the game screen is shown (the menu sets screen_mode
// to 1 first): draws the first player, deals, clears the points and plays the turns due.
void start_match(void);

// achievements.cpp
void check_sevens_and_coins(void);
// player 0 (or players 0 and 2) won the match: reports 1, 2 or 3, then 4 when the others have 5 or less.
void check_match_win(void);
// Reports 10 when the human is to play last in the hand holding a king; the frame loop runs it
// before every tap on the game screen while the human is to move.
void check_king_as_last(void);
