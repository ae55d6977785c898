// What Maestro learns of the other side's seats from the hand cards seen played this hand: which of them
// play as the rules' player does, and how far a deal of the unseen cards strays from what their play
// this round showed of their hands.
#pragma once

#include <cstdint>

#include "ai/expert.h"
#include "ai/playout.h"
#include "game/seen_moves.h"

enum {
    // A seat is taken for the rules' player once this many of its moves this hand were checked, in
    // rounds whose cards are all known, and it made the rules' choice in every one: three rounds. Experto
    // makes another choice in about one move in five, so it passes six moves one time in four, and
    // taken for the rules' player it was played worse (52.9% against 55.5% with four players); with two
    // players six and nine were alike (91.0% and 91.1% against Normal, 60.5% and 59.8% against Experto).
    RULES_LIKE_MOVES = 9,
    // The other side's moves of one round: two seats at most, three each.
    MAX_ROUND_SEEN = 2 * HAND_SLOTS,
};

struct SeatModel {
    uint32_t rules_like;             // bit p: seat p plays as the rules' player
    uint32_t strays;                 // bit p: seat p made another choice in a round whose cards are known
    SeenMove round[MAX_ROUND_SEEN];  // the other side's moves this round, oldest first
    int32_t round_count;
};

// The model of the seats seen by view's player, from seen (nullptr: nothing seen).
void model_seats(const PlayerView &view, const SeenMoves *seen, SeatModel &model);

// The mover's hand when it played model.round[at], as the round shows it: its card and the cards it played
// later, by slot, the slots still unknown NO_CARD; how many those are.
int hand_seen(const SeatModel &model, int at, int8_t *hand);

// Whether the move seen is the one the rules' player makes with hand (by slot) in its place.
bool rules_choice(const SeenMove &move, const int8_t *hand, int players);

struct Misfits {
    int rules_like;  // moves of rules-like seats the deal makes unlike the rules' player's
    int others;      // the same for the other seats
    int checked;     // moves checked, each about a turn of a playout's work
};

// The moves seen this round but skip (an index in round; -1: none), checked against the hands the deal
// gives their seats.
Misfits deal_misfits(const SeatModel &model, const Playout &dealt, int skip = -1);
