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

static bool marked_steal(int player, TableTake *take)
{
    mark_cost(MARK_MOVE_BEGIN, move_mark(true));
    const bool found = measured->choose_steal(player, take);
    mark_cost(MARK_MOVE_END, move_mark(true));
    return found;
}

static void marked_move(int player, MoveChoice *choice)
{
    mark_cost(MARK_MOVE_BEGIN, move_mark(false));
    measured->choose_move(player, choice);
    mark_cost(MARK_MOVE_END, move_mark(false));
}

static const ComputerPlayer marked_player = {marked_steal, marked_move};

const ComputerPlayer *with_cost_marks(const ComputerPlayer *player)
{
    if (!marking)
        return player;
    measured = player;
    return &marked_player;
}
