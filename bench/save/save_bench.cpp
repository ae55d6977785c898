// What a save costs at every checkpoint, and what the resume costs: the bytes made and read in memory,
// the file replaced (written, flushed, renamed, the directory flushed) and read back, and the dice replayed.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>
#include <unistd.h>

#include "app/device/whole_file.h"
#include "bench/save/saved_position.h"
#include "game/saved_match.h"

namespace {

const std::vector<uint8_t> game_part = {1, 0, 5, 1};  // as the game writes its hint and panel

void BM_EncodeSavedMatch(benchmark::State &state)
{
    play_to_a_saved_position();
    size_t size = 0;
    for (auto _ : state) {
        const std::vector<uint8_t> bytes = encode_saved_match(game_part);
        size = bytes.size();
        benchmark::DoNotOptimize(bytes.data());
    }
    state.counters["bytes"] = static_cast<double>(size);
}
BENCHMARK(BM_EncodeSavedMatch);

void BM_DecodeSavedMatch(benchmark::State &state)
{
    play_to_a_saved_position();
    const std::vector<uint8_t> bytes = encode_saved_match(game_part);
    SavedMatch saved;
    std::string error;
    for (auto _ : state)
        benchmark::DoNotOptimize(decode_saved_match(bytes.data(), bytes.size(), &saved, &error));
}
BENCHMARK(BM_DecodeSavedMatch);

// The file in a folder of TMPDIR (or /tmp): on a desktop's disk the flushes are most of the cost.
std::string bench_folder(void)
{
    const char *tmp = std::getenv("TMPDIR");
    std::string dir = std::string(tmp ? tmp : "/tmp") + "/tolvanda-save-bench-XXXXXX";
    return mkdtemp(&dir[0]) ? dir : std::string("/tmp");
}

void BM_WriteSaveFile(benchmark::State &state)
{
    play_to_a_saved_position();
    const std::string dir = bench_folder();
    const std::string path = dir + "/tolvanda.sav";
    for (auto _ : state)
        benchmark::DoNotOptimize(replace_whole_file(path, encode_saved_match(game_part)));
    std::system(("rm -rf '" + dir + "'").c_str());
}
BENCHMARK(BM_WriteSaveFile)->Unit(benchmark::kMicrosecond);

void BM_ReadSaveFile(benchmark::State &state)
{
    play_to_a_saved_position();
    const std::string dir = bench_folder();
    const std::string path = dir + "/tolvanda.sav";
    replace_whole_file(path, encode_saved_match(game_part));
    SavedMatch saved;
    std::string error;
    std::vector<unsigned char> bytes;
    for (auto _ : state) {
        read_whole_file(path, bytes, 4096);
        benchmark::DoNotOptimize(decode_saved_match(bytes.data(), bytes.size(), &saved, &error));
    }
    std::system(("rm -rf '" + dir + "'").c_str());
}
BENCHMARK(BM_ReadSaveFile)->Unit(benchmark::kMicrosecond);

// The resume's replay of the dice: a hand draws them 20,001 times or so; the argument is hands dealt.
void BM_ReplayDiceOfHands(benchmark::State &state)
{
    const Dice at{17, static_cast<uint64_t>(state.range(0)) * 20001};
    for (auto _ : state)
        restore_dice(at);
}
BENCHMARK(BM_ReplayDiceOfHands)->Arg(1)->Arg(10)->Arg(40)->Unit(benchmark::kMillisecond);

}  // namespace
