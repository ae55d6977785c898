// The simulator's interrupted matches: save at the checkpoint, forget, load, go on.
#include "tools/sim/interruptions.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "ai/ai.h"
#include "ai/expert.h"
#include "game/output.h"
#include "game/players.h"
#include "game/rules.h"
#include "game/saved_match.h"
#include "game/seen_moves.h"

static long interrupt_every;
static long moves_since;  // hand cards played since the last interruption
static long interruptions;
static EngineOutput passed;  // the outputs bound before ours

static void count_move(const MoveEvent *event)
{
    if (event->kind == EVENT_CAPTURE || event->kind == EVENT_LAY)
        moves_since++;
    passed.move_event(event);
}

static void interrupt_at_checkpoint(void)
{
    passed.checkpoint();
    if (moves_since < interrupt_every)
        return;
    moves_since = 0;
    interruptions++;
    const std::vector<uint8_t> bytes = encode_saved_match(std::vector<uint8_t>());
    const SeenMoves remembered = seen_moves;

    // Everything the rules and the players hold is dropped, the dice reseeded elsewhere.
    reset_game_state();
    reset_ai_state();
    seed_dice(0);
    for (const ComputerPlayer *&seat : seat_players)
        seat = nullptr;

    SavedMatch saved;
    std::string error;
    if (!decode_saved_match(bytes.data(), bytes.size(), &saved, &error)) {
        fflush(stdout);
        fprintf(stderr, "tolvanda-sim: the saved match was refused: %s\n", error.c_str());
        exit(4);
    }
    restore_saved_match(saved);
    // A match at the levels the first program knew is written as version 1, which keeps nothing seen:
    // none of its computer seats reads it. Seat 0 here may be Maestro, standing for the human, who
    // remembers the hand through a save.
    if (saved.version < SEEN_MOVES_VERSION)
        seen_moves = remembered;
    seat_computer_players(level_player(settings.level));
}

void bind_interruptions(long every)
{
    if (every <= 0)
        return;
    interrupt_every = every;
    passed = engine_output;
    engine_output.move_event = count_move;
    engine_output.checkpoint = interrupt_at_checkpoint;
}

long interruptions_done(void)
{
    return interruptions;
}
