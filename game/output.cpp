// The engine's output record and its silent default bindings.
#include "game/output.h"

static void no_report(int) {}
static void no_match_over(void) {}
static void no_move_event(const MoveEvent *) {}
static void no_checkpoint(void) {}

// Entries follow the member order of EngineOutput. Since none is null, callers such as score_hand
// can call through engine_output without testing the pointer.
static const EngineOutput silent_output = {
    no_report,
    no_match_over,
    no_move_event,
    no_checkpoint,
};

EngineOutput engine_output = silent_output;

const char *event_name(MoveEventKind kind)
{
    // Indexed by MoveEventKind, so the strings must stay in the enum's order.
    static const char *const names[] = {"MATCH", "HAND", "OPENING", "STEAL", "CAPTURE", "LAY", "ROUND", "SCORE", "WIN"};
    return names[kind];
}

void reset_engine_output(void)
{
    engine_output = silent_output;
}
