// The operations of the card game: deal, the human's move, the turn sequencer, scoring, match start
// and the achievement reports.
#pragma once

#include "game/players.h"
#include "game/state.h"

// What the rules stop to show before they go on, and for how many frames of 10 ms: the screen shows
// it and calls the rule again when its frames are over; without a screen the rule is called again at
// once. The texts and their places are the screen's.
enum DisplayKind {
    DISPLAY_NONE,           // nothing: the rule is over
    DISPLAY_MOVE,           // a computer player's move on the table; player = the mover
    DISPLAY_OPENING_SWEEP,  // "Escoba de mano."; player = the dealer
    DISPLAY_LAST_CARDS,     // "Ultimas cartas."
    DISPLAY_NEW_HAND,       // "Nueva mano. Barajando..."
    DISPLAY_WINNER,         // the winner's line over the new hand's notice; player = the winning sheet
    DISPLAY_THINKING,       // a frame of a computer player's thinking, the table as it is; player = the thinker
};

struct Display {
    DisplayKind kind;
    int frames;
    int player;  // -1 where the kind names nobody
};

// The rules below that return a Display stop at each thing to show: every call goes on from where the
// last one stopped, and DISPLAY_NONE says the rule is over (the next call begins it anew).

// deal.cpp
void new_hand(void);
// Three more cards to each player; the last deal of a hand shows "Ultimas cartas." first.
Display deal_round(void);

// human_move.cpp: the tap at (x, y) on the game screen while the human is to move; every tap first
// makes the king check; a tap on a hand card plays it.
void handle_game_tap(int x, int y);
// The human's hand card with the selection (the table cards marked) resolved into a move: laid when
// nothing is selected, a capture of the selection when it makes fifteen with the card, refused otherwise.
void play_human_card(int hand_slot);

// moves.cpp: every move carried out.
// Whether the rules allow player to make move as the table stands (a lay-down on a full table is
// allowed: it lays nothing).
bool move_is_lawful(int player, const MoveChoice &move);
// The one change of the state for a move, whoever makes it: checks it against the rules, then takes
// and credits the cards, lays the hand card, counts a sweep and runs the achievement checks. False when
// nothing changed: the rules refuse the move, or the table has no slot left for a lay-down.
bool play_move(int player, const MoveChoice &move);
// The four cards just dealt to the table go to the dealer when they make fifteen together, shown first.
Display play_opening_sweep(void);
// The turn of player as its seated computer player chooses it, each move shown before it is carried
// out, ending with the turn passed; nothing at all when nobody sits at the seat.
Display play_computer_turn(int player);

// turns.cpp: plays the turns due up to the next thing to show. The human's turn, an empty seat and the
// match's end stop it with DISPLAY_NONE.
Display advance_turns(void);
// Without a screen: calls advance_turns again until it has nothing more to show after shown, which it or
// start_match returned.
void skip_displays(Display shown);
// Drops whatever the sequencer was showing: the next advance_turns starts a step afresh.
void reset_turn_sequence(void);

// scoring.cpp
void take_leftovers(void);
void score_hand(void);
// The hand's end: leftovers, points, "Nueva mano. Barajando...", then the next hand, or the winner's line
// and the match's end.
Display finish_hand(void);
// The side that scores for player: the player, or with four players team sheet 0 or 1.
int side_of(int player, int players);
// What a hand's counters give each side (points indexed like side_of) under rule_set; only RULES_COMPLETE
// doubles a category, the other rule sets score alike.
void hand_points(const ScoreSheet *counts, int players, int rule_set, int points[MAX_PLAYERS]);
// The sheet that has won with these match totals, or -1 while the match goes on: the most points at or
// above the target, held alone.
int match_winner(const int *totals, int players, int target);

// match.cpp: what the menu's start button does once the game screen is shown (the menu sets screen_mode
// to 1 first): draws the first player, deals, clears the points and plays the turns due up to the first
// thing to show, which advance_turns goes on from.
Display start_match(void);

// achievements.cpp
void check_sevens_and_coins(void);
// player 0 (or players 0 and 2) won the match: reports 1, 2 or 3, then 4 when the others have 5 or less,
// then 12 when the computer players were at the Experto level.
void check_match_win(void);
// Reports the king kept to play last when the human holds one for the hand's last play.
void check_king_as_last(void);
