// Experto's playout engine: a hand played on to its end from a position, every seat moving as the
// rules' player does (ai/position.h), the only difference being the random draws, which come from a
// generator of its own so that the game's dice are untouched.
#pragma once

#include <cstdint>

#include "ai/position.h"

// A small generator (xorshift); its state must not be 0.
struct Random {
    uint32_t state;
};

uint32_t next_random(Random &random);
// A number from 0 to bound - 1.
int random_below(Random &random, int bound);

struct Playout {
    Position at;
    int32_t rule_set;        // as MatchSettings
    int8_t deck[DECK_SIZE];  // the cards still to deal, from deck_next on; at.deck_left of them
    int deck_next;
    int to_move;
};

// The moves as the rules carry them out, tables given as masks of table slots. A steal makes nobody the
// last capturer; a lay on a full table is refused and leaves the card in the hand (false).
void take_slots(Playout &g, int player, uint32_t slots);
void capture(Playout &g, int player, int hand_slot, uint32_t slots);
bool lay(Playout &g, int player, int hand_slot);

// The rules' player's steal, when one is due (never under RULES_NO_STEALS), and its move: each true when
// it changed the position.
bool greedy_steal(Playout &g, int player);
bool greedy_move(Playout &g, int player, Random &random);
// Maestro's playout move: of the capturing cards' heaviest takes, the one worth most less what the
// table it leaves gives the next seat; else the lay-down leaving it least, the cascade's on ties. The
// rules' player, Normal itself, keeps its own.
bool wary_move(Playout &g, int player, Random &random);
// The turn passes to the next seat.
void pass(Playout &g);
// Three cards to each player, starting with the one to move, into the slots in order.
void deal_playout_round(Playout &g);
// Plays on from the player to move until the hand is over, dealing the later rounds from the deck; wary:
// the seats (bit p for seat p) that move as wary_move does. Returns the work it took, in turns of the
// rules' player: a wary turn counts WARY_TURN_WORK of them, what one cost when Maestro's budget was set
// (less than two since its cards are carried from turn to turn).
enum { WARY_TURN_WORK = 3 };
int play_to_hand_end(Playout &g, Random &random, uint32_t wary = 0);
// The leftovers to the last capturer, then the hand's points by side, as the rules score them.
void score_playout(Playout &g, int points[MAX_PLAYERS]);
