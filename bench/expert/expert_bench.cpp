// What an Experto move costs on this machine: over the positions of real matches, the median and the
// slowest move, and the mean of moves taken in turn.
#include <algorithm>
#include <vector>

#include <time.h>

#include <benchmark/benchmark.h>

#include "ai/expert.h"
#include "bench/expert/match_positions.h"

namespace {

enum { POSITIONS = 1200 };

const std::vector<MatchPosition> &positions()
{
    static const std::vector<MatchPosition> taken = match_positions(POSITIONS);
    return taken;
}

// The processor time of this thread in microseconds: other programs on a busy machine do not count.
double thread_micros(void)
{
    timespec now;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return now.tv_sec * 1e6 + now.tv_nsec / 1e3;
}

// Each position once, timed alone: the counters give the median and the slowest move in microseconds.
void expert_move_spread(benchmark::State &state)
{
    std::vector<double> micros;
    for (auto _ : state) {
        micros.clear();
        for (const MatchPosition &position : positions()) {
            const double started = thread_micros();
            benchmark::DoNotOptimize(expert_move_at(position));
            micros.push_back(thread_micros() - started);
        }
    }
    std::sort(micros.begin(), micros.end());
    state.counters["positions"] = static_cast<double>(micros.size());
    state.counters["median_us"] = micros[micros.size() / 2];
    state.counters["slowest_us"] = micros.back();
}
BENCHMARK(expert_move_spread)->Iterations(1)->Unit(benchmark::kMillisecond);

// The positions in turn, one move per iteration.
void expert_move(benchmark::State &state)
{
    size_t next = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(expert_move_at(positions()[next]));
        next = (next + 1) % positions().size();
    }
}
BENCHMARK(expert_move)->Unit(benchmark::kMicrosecond);

}  // namespace
