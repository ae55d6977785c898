// How long the computer players think: the steal and capture searches of one turn, the engine's fast
// ones beside the literal enumeration, on a crowded and on an everyday table; and a whole match.
#include <cstdlib>
#include <random>
#include <vector>

#include <benchmark/benchmark.h>

#include "ai/ai.h"
#include "game/dice.h"
#include "game/output.h"
#include "tests/ai/literal_ai.h"
#include "tests/ai/random_position.h"
#include "tools/sim/play_loop.h"

namespace {

struct Searches {
    bool (*steal)(void);
    bool (*capture)(int player);
};

const Searches fast = {find_steal, find_best_capture};
const Searches literal_enumeration = {literal::find_steal, literal::find_best_capture};

// One turn's thinking: the steal check, then the capture search.
void search_turn(const Searches &searches, int player)
{
    benchmark::DoNotOptimize(searches.steal());
    benchmark::DoNotOptimize(searches.capture(player));
}

// All twenty cards of value 1 to 5 and the seven of coins: 21 cards, thousands of fifteens, and the
// best capture found only after the hundredth candidate.
void crowded_position(void)
{
    reset_game_state();
    reset_ai_state();
    reset_engine_output();
    settings.player_count = 2;
    int slot = 0;
    for (int rank = 0; rank < 5; rank++)
        for (int suit = 0; suit < 4; suit++)
            game.table[slot++] = Card{suit, rank, 0, 0};
    game.table[slot] = Card{COINS, SEVEN_RANK, 0, 0};
    game.hands[1][0] = Card{1, 7, 0, 0};
    game.hands[1][1] = Card{2, 8, 0, 0};
    game.hands[1][2] = Card{3, 9, 0, 0};
    game.last_laid_slot = 20;
}

void crowded_turn(benchmark::State &state, const Searches *searches)
{
    crowded_position();
    for (auto _ : state)
        search_turn(*searches, 1);
}
BENCHMARK_CAPTURE(crowded_turn, fast, &fast)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(crowded_turn, literal, &literal_enumeration)->Unit(benchmark::kMicrosecond);

// Everyday turns: 4 to 6 cards on the table, a fixed set of random positions taken in turn.
void everyday_turn(benchmark::State &state, const Searches *searches)
{
    std::mt19937 rng(31);
    std::vector<GameState> positions;
    std::vector<MatchSettings> position_settings;
    std::vector<int> movers;
    for (int i = 0; i < 256; i++) {
        movers.push_back(random_position(rng, PositionShape{4 + i % 3, false}));
        positions.push_back(game);
        position_settings.push_back(settings);
    }
    size_t next = 0;
    for (auto _ : state) {
        game = positions[next];
        settings = position_settings[next];
        search_turn(*searches, movers[next]);
        next = (next + 1) % positions.size();
    }
}
BENCHMARK_CAPTURE(everyday_turn, fast, &fast)->Unit(benchmark::kNanosecond);
BENCHMARK_CAPTURE(everyday_turn, literal, &literal_enumeration)->Unit(benchmark::kNanosecond);

// A two-player match to 31 through the simulator's loop, seat 0 playing like a computer player.
void two_player_match(benchmark::State &state)
{
    unsigned seed = 1;
    int hands = 0, moves = 0, matches = 0;
    for (auto _ : state) {
        reset_game_state();
        reset_ai_state();
        reset_engine_output();
        settings.player_count = 2;
        settings.target_points = 31;
        seat_computer_players(&normal_player);
        seed_dice(seed++);
        const MatchResult result = play_match(SEAT0_CAPTURE);
        hands += result.hands;
        moves += result.moves;
        matches++;
    }
    state.counters["hands_per_match"] = static_cast<double>(hands) / matches;
    state.counters["moves_per_match"] = static_cast<double>(moves) / matches;
}
BENCHMARK(two_player_match)->Unit(benchmark::kMicrosecond);

}  // namespace
