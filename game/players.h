// A move as a value, whoever makes it, and the seat of the computer players who choose one. The rules
// carry out every move; a player only looks at the game and decides.
#pragma once

#include "game/state.h"

struct TableTake {
    int32_t count;               // 0 = none
    int32_t slots[TABLE_SLOTS];  // the table slots taken, ascending
};

// The cards of take become the table's only marked ones, as a selection of taps would leave them.
void mark_take(const TableTake &take);

enum MoveKind {
    MOVE_HAND_CARD,  // a hand card played: it captures take, or with take empty it is laid
    MOVE_STEAL,      // a fifteen holding the card laid last, taken without a hand card
    MOVE_OPENING,    // the dealer takes the four cards just dealt to the table, which make fifteen
};

// One move of any player: the rules' own, Experto, the coach's hint, the human's taps once resolved.
struct MoveChoice {
    int32_t hand_slot;  // -1 for an empty hand; unused by a steal and an opening sweep
    TableTake take;     // count 0: the hand card is laid
    int32_t kind;       // a MoveKind; the zero of a player's choice is a hand card
};

struct ComputerPlayer {
    // A steal to make before the move: true with the table slots of a fifteen that holds the card laid
    // last, or false when there is none (the rules make a player take one when one exists).
    bool (*choose_steal)(int player, TableTake *take);
    // The hand card to play and the table cards it takes (none: it is laid); hand_slot -1 for an empty hand.
    void (*choose_move)(int player, MoveChoice *choice);
    // The same two choices thought a slice at a time, for a player whose search would hold up a frame;
    // null for one that chooses at once. begin_choice looks at the game as it stands (steal: the steal's
    // choice, else the hand card's), think goes on for about work turns of the hands its search plays out
    // and is true once the choice is made, and chosen gives it: false when there is no steal to make.
    void (*begin_choice)(int player, bool steal);
    bool (*think)(int work);
    bool (*chosen)(MoveChoice *choice);
};

enum {
    // The thinking of a computer player per call of the sequencer, which the program makes once a frame:
    // turns of the hands its search plays out, about 1 million instructions on the handheld (README,
    // "Thinking in slices").
    THINK_WORK = 800,
    // The whole search in one call.
    THINK_WHOLE = 1 << 30,
};

// Which computer player sits at each seat (per seat, so one seat can play another level than the rest).
// Empty until the program seats its players; the turns wait at an empty seat.
extern const ComputerPlayer *seat_players[MAX_PLAYERS];

// Seats player at every seat.
void seat_computer_players(const ComputerPlayer *player);
