// Marks that an instruction counter in the emulator sees (tools/handheld/count_insns.c): the start of
// each frame, each flip, each piece of a computer move's choice, each display the rules begin and the
// pieces of work a slow frame is searched for (tools/handheld/frame_table.py); made in a replay only, where
// they cost one system call.
#pragma once

struct ComputerPlayer;

// A move's choice is the pieces between MOVE_BEGIN and MOVE_END marks (a whole choice, or a thinking's
// beginning and its slices, each in the frame it ran in), ended by its MOVE_CHOSEN mark.
enum CostMark {
    MARK_FRAME = 1,
    MARK_FLIP = 2,
    MARK_MOVE_BEGIN = 3,
    MARK_MOVE_END = 4,
    MARK_SPAN_BEGIN = 5,
    MARK_SPAN_END = 6,
    MARK_DISPLAY = 7,  // its number: the kind of the display begun
    MARK_MOVE_CHOSEN = 8,
};

// The numbers of the marked pieces of work; frame_table.py names them by these.
enum CostSpan {
    SPAN_REDRAW = 1,
    SPAN_PRESENT = 2,  // the comparison with the picture shown, and the flip
    SPAN_DUMP = 3,
    SPAN_HINT = 4,
    SPAN_ACHIEVEMENT = 5,
    SPAN_POPUP = 6,
    SPAN_DISPLAY_TEXT = 7,
};

// Turns the marks on or off (off at program start).
void enable_cost_marks(bool on);
// One mark: its kind, a number (the frame's; for a move, twice the level of the player moving, plus 1
// for the choice of a steal) and the screen it is on (screen mode times 8 plus the number of players).
void mark_cost(CostMark mark, unsigned long value);
// player itself, or with the marks on, a player that marks each piece of its choices and their end.
const ComputerPlayer *with_cost_marks(const ComputerPlayer *player);

// Marks the beginning of a piece of work and, as it goes out of scope, its end; given false, neither,
// so that a frame that has nothing of that work to do does not pay for its marks.
class CostSpanMark {
public:
    explicit CostSpanMark(CostSpan span, bool marked = true) : span_(span), marked_(marked)
    {
        if (marked_)
            mark_cost(MARK_SPAN_BEGIN, span_);
    }
    ~CostSpanMark()
    {
        if (marked_)
            mark_cost(MARK_SPAN_END, span_);
    }
    CostSpanMark(const CostSpanMark &) = delete;
    CostSpanMark &operator=(const CostSpanMark &) = delete;

private:
    CostSpan span_;
    bool marked_;
};
