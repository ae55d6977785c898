// The benchmarks' match: played from a fixed seed and kept as it stood at its thirtieth checkpoint.
#include "bench/save/saved_position.h"

#include "ai/expert.h"
#include "game/output.h"
#include "game/rules.h"
#include "game/saved_match.h"
#include "tools/sim/play_loop.h"

static int checkpoints_left;
static SavedMatch kept;

static void keep_at_checkpoint(void)
{
    if (checkpoints_left-- == 0) {
        kept.game = game;
        kept.settings = settings;
        kept.dice = dice;
    }
}

void play_to_a_saved_position(void)
{
    reset_game_state();
    reset_engine_output();
    engine_output.checkpoint = keep_at_checkpoint;
    settings = MatchSettings{4, 31, RULES_COMPLETE, LEVEL_EXPERT};
    seat_computer_players(level_player(LEVEL_EXPERT));
    seed_dice(17);
    checkpoints_left = 30;
    play_match(SEAT0_CAPTURE);
    reset_engine_output();
    game = kept.game;
    settings = kept.settings;
    dice = kept.dice;
}
