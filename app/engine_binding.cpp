// What the rules engine's output does in the game program.
#include "app/engine_binding.h"

#include "ai/ai.h"
#include "ai/expert.h"
#include "app/device/sound.h"
#include "app/session/cost_marks.h"
#include "app/state/app_state.h"
#include "exp/exp.h"
#include "game/output.h"
#include "game/players.h"
#include "game/state.h"

static void unlock_marked(int id)
{
    const CostSpanMark cost(SPAN_ACHIEVEMENT);
    exp_unlock(id);
}

static void match_over(void)
{
    screen_mode = MENU_SCREEN;
}

void bind_engine_output(void)
{
    // The game sounds moves (it shows what the sequencer returns), it does not log them; an achievement
    // sounds with its popup.
    reset_engine_output();
    engine_output.report = unlock_marked;
    engine_output.match_over = match_over;
    engine_output.move_event = play_event_sound;
    exp_popup_set_start_hook(play_popup_sound);
    seat_computer_players(&normal_player);
}

void seat_level_players(void)
{
    seat_computer_players(with_cost_marks(level_player(settings.level)));
}
