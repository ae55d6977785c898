// The mixer's work for one buffer of the device (512 samples, 23 ms at 22,050 Hz) with none to all of
// its voices sounding, as the audio thread's callback does it. Run from the source tree, where sounds/ is.
#include "app/device/sound.h"

#include <benchmark/benchmark.h>

#include <cstdint>

namespace {

void mix_buffer(benchmark::State &state)
{
    reset_sound();
    if (load_sound_effects("sounds") != nullptr) {
        state.SkipWithError("sounds/ not found: run from the source tree");
        return;
    }
    int16_t buffer[512];
    const int voices = (int)state.range(0);
    long buffers = 0;
    for (auto _ : state) {
        // The longest effect lasts 50 buffers; queueing it again costs a few stores, left in the timing.
        if (buffers++ % 50 == 0)
            for (int v = 0; v < voices; v++)
                queue_sound(SOUND_WIN);
        mix_sound(buffer, 512);
        benchmark::DoNotOptimize(buffer);
    }
    reset_sound();
}

BENCHMARK(mix_buffer)->Arg(0)->Arg(1)->Arg(2)->Arg(4);

}  // namespace
