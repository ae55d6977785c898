// One exp_popup_draw per phase of a typical achievement (title, two description lines), frozen in time.
// Run with SDL_VIDEODRIVER=dummy.
#include "exp/exp.h"
#include "exp/popup.h"

#include <benchmark/benchmark.h>

#include <cstdlib>

// The popup's internal records and clock, which these benchmarks drive directly.
using namespace exp_internal;

namespace {

Uint32 frozen_now = 0;
Uint32 frozen_clock()
{
    return frozen_now;
}

// One frame at t ms into the entry; the clock stands still, so every call draws the same frame.
void draw_phase(benchmark::State &state, Uint32 t)
{
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    if (SDL_Init(SDL_INIT_VIDEO) != 0 || TTF_Init() != 0) {
        state.SkipWithError("SDL did not start");
        return;
    }
    SDL_Surface *screen = SDL_SetVideoMode(320, 240, 16, SDL_SWSURFACE);
    popup_reset();
    popup_set_clock(frozen_clock);
    exp_popup_init(screen);
    frozen_now = 0;
    exp_popup_notify(5, 20, "Los cuatro sietes", "Reune los cuatro sietes en la mano antes de que termine la ronda");
    exp_popup_draw();  // the first frame starts the entry at 0
    frozen_now = t;
    for (auto _ : state)
        exp_popup_draw();
    popup_reset();
    TTF_Quit();
    SDL_Quit();
}

BENCHMARK_CAPTURE(draw_phase, rise, 100);
BENCHMARK_CAPTURE(draw_phase, widen, 250);
BENCHMARK_CAPTURE(draw_phase, title, 1000);
BENCHMARK_CAPTURE(draw_phase, description, 3000);
BENCHMARK_CAPTURE(draw_phase, sink, 4700);
BENCHMARK_CAPTURE(draw_phase, empty_queue, 9000);

}  // namespace
