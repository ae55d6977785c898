// The marks for the emulator's instruction counter: a system call that does nothing, getppid, carrying
// a magic number and the mark in arguments the kernel ignores.
#include "app/session/cost_marks.h"

#include "app/state/app_state.h"
#include "game/players.h"
#include "game/state.h"

#include <sys/syscall.h>
#include <unistd.h>

// Also in tools/handheld/count_insns.c.
static const unsigned long MARK_MAGIC = 0x746f6c76;

static bool marking = false;
static const ComputerPlayer *measured = nullptr;  // the player with_cost_marks wraps

void enable_cost_marks(bool on)
{
    marking = on;
}

void mark_cost(CostMark mark, unsigned long value)
{
    if (marking)
        syscall(SYS_getppid, MARK_MAGIC, (unsigned long)mark, value,
                (unsigned long)(screen_mode * 8 + settings.player_count));
}

// A move's number: the level and whether it is a steal's choice, apart for any level.
static unsigned long move_mark(bool steal)
{
    return (unsigned long)settings.level * 2 + (steal ? 1 : 0);
}

// Each piece of a choice is marked: a whole choice, a thinking's beginning and each of its slices; the
// choice's mark follows its last piece, so the counter adds the pieces up into one move.
static bool marked_steal(int player, TableTake *take)
{
    mark_cost(MARK_MOVE_BEGIN, move_mark(true));
    const bool found = measured->choose_steal(player, take);
    mark_cost(MARK_MOVE_END, move_mark(true));
    mark_cost(MARK_MOVE_CHOSEN, move_mark(true));
    return found;
}

static void marked_move(int player, MoveChoice *choice)
{
    mark_cost(MARK_MOVE_BEGIN, move_mark(false));
    measured->choose_move(player, choice);
    mark_cost(MARK_MOVE_END, move_mark(false));
    mark_cost(MARK_MOVE_CHOSEN, move_mark(false));
}

static bool thinking_steal = false;  // the choice being thought is a steal's

static void marked_begin(int player, bool steal)
{
    thinking_steal = steal;
    mark_cost(MARK_MOVE_BEGIN, move_mark(steal));
    measured->begin_choice(player, steal);
    mark_cost(MARK_MOVE_END, move_mark(steal));
}

static bool marked_think(int work)
{
    mark_cost(MARK_MOVE_BEGIN, move_mark(thinking_steal));
    const bool done = measured->think(work);
    mark_cost(MARK_MOVE_END, move_mark(thinking_steal));
    return done;
}

static bool marked_chosen(MoveChoice *choice)
{
    mark_cost(MARK_MOVE_CHOSEN, move_mark(thinking_steal));
    return measured->chosen(choice);
}

static const ComputerPlayer marked_whole = {marked_steal, marked_move, nullptr, nullptr, nullptr};
static const ComputerPlayer marked_thinking = {marked_steal, marked_move, marked_begin, marked_think, marked_chosen};

const ComputerPlayer *with_cost_marks(const ComputerPlayer *player)
{
    if (!marking)
        return player;
    measured = player;
    return player->think != nullptr ? &marked_thinking : &marked_whole;
}
