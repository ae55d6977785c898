// Whole matches without a screen: every display skipped, and seat 0 played by a seated player when the
// game waits for the human.
#pragma once

#include "game/state.h"

// How seat 0 plays: as a computer player of a level (its Level value, steals included), or as one of
// the human's two stand-ins.
enum Seat0Policy {
    SEAT0_CAPTURE = -2,  // like a computer player: the best capture, else the computer's discard
    SEAT0_LAY = -1,      // never captures, so the computers' steals get played too
    SEAT0_NORMAL = LEVEL_NORMAL,
    SEAT0_EXPERT = LEVEL_EXPERT,
    SEAT0_MAESTRO = LEVEL_MAESTRO,
};

struct MatchResult {
    int winner;  // the winning sheet, or -1 when the match was abandoned
    int stuck;   // 1 when the match was abandoned: seat 0 could not lay on a full table, or a seat is empty
    int hands;   // hands dealt
    int moves;   // hand cards played or offered (captures and lay-downs of every player)
};

// Plays one match with the current settings, from start_match to its end, seat 0 by policy. The
// engine's outputs stay as the caller bound them; the match end and the move events are also watched.
MatchResult play_match(Seat0Policy policy);
// One move of seat 0 by policy: a computer player's turn for normal and expert, else the seated
// player's choice played through the human's own path, selection and king checks as its taps make them.
void play_seat0(Seat0Policy policy);
