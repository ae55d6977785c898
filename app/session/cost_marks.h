// Marks that an instruction counter in the emulator sees (tools/handheld/count_insns.c): the start of
// each frame, each flip, and each piece of a computer move's choice; made in a replay only, where they cost
// one system call.
#pragma once

struct ComputerPlayer;

// A move's choice is the pieces between MOVE_BEGIN and MOVE_END marks (a whole choice, or a thinking's
// beginning and its slices, each in the frame it ran in), ended by its MOVE_CHOSEN mark.
enum CostMark { MARK_FRAME = 1, MARK_FLIP = 2, MARK_MOVE_BEGIN = 3, MARK_MOVE_END = 4, MARK_MOVE_CHOSEN = 5 };

// Turns the marks on or off (off at program start).
void enable_cost_marks(bool on);
// One mark: its kind, a number (the frame's; for a move, twice the level of the player moving, plus 1
// for the choice of a steal) and the screen it is on (screen mode times 8 plus the number of players).
void mark_cost(CostMark mark, unsigned long value);
// player itself, or with the marks on, a player that marks each piece of its choices and their end.
const ComputerPlayer *with_cost_marks(const ComputerPlayer *player);
