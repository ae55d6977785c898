// The cost of one frame of redraw_screen on a 16-bit screen of SDL's dummy video driver, with the
// game's own pictures and font. Under callgrind, redraw_screen's inclusive cost over its calls gives
// the instructions per frame.
#include "app/frame_loop.h"
#include "app/screen/displays.h"
#include "app/screen/images.h"
#include "app/screen/redraw.h"
#include "app/state/app_state.h"
#include "exp/exp.h"
#include "exp/popup.h"
#include "game/state.h"

#include <SDL/SDL.h>
#include <SDL/SDL_ttf.h>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <unistd.h>

// The popup's internal records and clock, which these benchmarks drive directly.
using namespace exp_internal;

static Uint32 popup_time = 0;

static Uint32 popup_clock()
{
    return popup_time;
}

static void set_up_four_player_game(void)
{
    settings.player_count = 4;
    game.current_player = 1;
    for (Card &card : game.table)
        card.suit = EMPTY_SUIT;
    for (int slot = 0; slot < 8; slot++)
        game.table[slot] = Card{slot % 4, slot + 1, 0, slot == 2};
    for (int p = 0; p < MAX_PLAYERS; p++)
        for (int slot = 0; slot < HAND_SLOTS; slot++)
            game.hands[p][slot] = Card{p, slot + 3, 0, p == 1 && slot == 0};
    for (int p = 0; p < MAX_PLAYERS; p++)
        game.sheets[p] = ScoreSheet{5 + p, 2, 1, p == 0, p, 3};
}

static void BM_redraw_menu(benchmark::State &state)
{
    screen_mode = MENU_SCREEN;
    for (auto _ : state)
        redraw_screen(screen);
}
BENCHMARK(BM_redraw_menu);

static void BM_redraw_four_player_game_with_details_and_popup(benchmark::State &state)
{
    screen_mode = GAME_SCREEN;
    show_details = 1;
    set_up_four_player_game();
    // The popup queued at time 0 and held still in the middle of its description.
    popup_set_clock(popup_clock);
    popup_time = 0;
    exp_popup_notify(11, 10, "100 por 100 legal.", "No has robado nada en una ronda.");
    exp_popup_draw();  // the first frame starts the popup's clock
    popup_time = 3000;
    for (auto _ : state)
        redraw_screen(screen);
}
BENCHMARK(BM_redraw_four_player_game_with_details_and_popup);

// One computer move's display: 150 frames of 10 ms over a still picture. Run with SDL_VIDEODRIVER=x11
// (tools/measure_feel.sh does, under Xvfb at the launcher's scale) it shows in a real window.
static void BM_move_display(benchmark::State &state)
{
    screen_mode = GAME_SCREEN;
    show_details = 0;
    set_up_four_player_game();
    popup_set_clock(nullptr);
    popup_queue.clear();
    for (auto _ : state) {
        show_display(Display{DISPLAY_MOVE, 150, 1});
        while (display_running())
            run_frame();
    }
}
BENCHMARK(BM_move_display)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

int main(int argc, char **argv)
{
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    if (chdir(TOLVANDA_SOURCE_DIR) != 0 || SDL_Init(SDL_INIT_VIDEO) < 0)
        return 1;
    screen = SDL_SetVideoMode(SCREEN_WIDTH, SCREEN_HEIGHT, SCREEN_DEPTH, 0);
    if (!screen || TTF_Init() < 0 || !(font = TTF_OpenFont("data/pixelberry.ttf", 8)) || load_images()) {
        fprintf(stderr, "redraw_bench: cannot set up the screen, the font or the pictures\n");
        return 1;
    }
    exp_popup_init(screen);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    release_images();
    SDL_Quit();
    return 0;
}
