// The engine's one way out: everything it reports goes through these function pointers (what it stops
// to show, the sequencer returns). The game binds them to the achievement service and its sounds, the
// simulator to its log, tests to recorders; by default they do nothing, so the engine runs without a screen.
#pragma once

#include "game/state.h"

enum MoveEventKind {
    EVENT_MATCH,    // a match starts; player = the first player drawn
    EVENT_HAND,     // new_hand has dealt; player = current_player when it dealt
    EVENT_OPENING,  // an opening sweep was found, as it is shown, before it is credited; player = the dealer
    EVENT_STEAL,    // a steal was found, as it is shown, before it is credited
    EVENT_CAPTURE,  // a capture was decided, as it is shown, before anything is credited; card = the hand card
    EVENT_LAY,      // a lay-down was decided; card = the hand card, slot = table slot or -1 (full table)
    EVENT_ROUND,    // deal_round has dealt
    EVENT_SCORE,    // take_leftovers and score_hand have run
    EVENT_WIN,      // finish_hand decided the match is won; player = the winning sheet
};

struct MoveEvent {
    MoveEventKind kind;
    int player;
    Card card;
    int slot;
    int count;                // OPENING, STEAL, CAPTURE: how many table cards are taken
    Card cards[TABLE_SLOTS];  // those cards, in table slot order
};

struct EngineOutput {
    // The human has earned achievement id (the service ignores repeats).
    void (*report)(int id);
    // The match has ended: the menu is shown again.
    void (*match_over)(void);
    void (*move_event)(const MoveEvent *event);
    // The match stands where it can be saved and resumed from: each step of the turn sequencer starts
    // here, the match's first too, never while something is shown. A resume calls advance_turns on the
    // loaded state.
    void (*checkpoint)(void);
};

extern EngineOutput engine_output;

// The name of an event kind, as the simulator's log and the tests write it: "MATCH", "HAND", ...
const char *event_name(MoveEventKind kind);

// Binds every output to a function that does nothing.
void reset_engine_output(void);
