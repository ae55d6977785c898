// Counts the instructions of each Maestro move under callgrind (its steal, then its move), or with
// "items" of each slice of one work unit, which is what the longest pause of a frame would be: collected
// only while choosing, dumped after each, one dump per move or slice.
//   valgrind --tool=callgrind --collect-atstart=no ... maestro_instructions [POSITIONS [items]]
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <valgrind/callgrind.h>

#include "ai/maestro.h"
#include "bench/expert/match_positions.h"

namespace {

bool by_items = false;

// The decision begun, then thought through: in one go, or one unit a slice with a dump after each.
void decide(const PlayerView &view, bool steal, const SeenMoves *seen)
{
    if (!by_items) {
        CALLGRIND_ZERO_STATS;
        CALLGRIND_TOGGLE_COLLECT;
    }
    maestro_begin(view, steal, seen);
    bool done = false;
    while (!done) {
        if (by_items) {
            CALLGRIND_ZERO_STATS;
            CALLGRIND_TOGGLE_COLLECT;
        }
        done = maestro_think(by_items ? 1 : 1 << 30);
        if (by_items) {
            CALLGRIND_TOGGLE_COLLECT;
            CALLGRIND_DUMP_STATS;
        }
    }
    if (!by_items)
        CALLGRIND_TOGGLE_COLLECT;
}

}  // namespace

int main(int argc, char **argv)
{
    const long count = argc > 1 ? strtol(argv[1], nullptr, 10) : 1000;
    by_items = argc > 2 && strcmp(argv[2], "items") == 0;
    if (count < 1) {
        fputs("usage: maestro_instructions [POSITIONS [items]]\n", stderr);
        return 2;
    }
    const std::vector<MatchPosition> positions = match_positions(static_cast<size_t>(count));
    int played = 0;
    for (long i = 0; i < count; i++) {
        game = positions[i].state;
        settings = positions[i].match;
        PlayerView view;
        build_player_view(positions[i].mover, &view);
        // The slices worth counting one by one are the exact searches' (two players, the deck spent); a
        // playout's slice is one playout.
        if (by_items && (view.player_count != 2 || view.deck_left != 0))
            continue;
        decide(view, true, &positions[i].seen);
        TableTake take;
        played += maestro_steal_result(&take);
        decide(view, false, &positions[i].seen);
        MoveChoice choice;
        maestro_move_result(&choice);
        if (!by_items)
            CALLGRIND_DUMP_STATS;
        played += choice.hand_slot >= 0;
    }
    printf("%ld positions, %d choices\n", count, played);
    return 0;
}
