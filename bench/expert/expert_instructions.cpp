// Counts the instructions of each Experto move under callgrind: collected only during the move, dumped
// after it, one dump per position (outside valgrind the requests do nothing).
//   valgrind --tool=callgrind --collect-atstart=no ... expert_instructions [POSITIONS]
#include <cstdio>
#include <cstdlib>

#include <valgrind/callgrind.h>

#include "ai/expert.h"
#include "bench/expert/match_positions.h"

int main(int argc, char **argv)
{
    const long count = argc > 1 ? strtol(argv[1], nullptr, 10) : 1000;
    if (count < 1) {
        fputs("usage: expert_instructions [POSITIONS]\n", stderr);
        return 2;
    }
    const std::vector<MatchPosition> positions = match_positions(static_cast<size_t>(count));
    for (long i = 0; i < count; i++) {
        CALLGRIND_ZERO_STATS;
        CALLGRIND_TOGGLE_COLLECT;
        const int result = expert_move_at(positions[i]);
        CALLGRIND_TOGGLE_COLLECT;
        CALLGRIND_DUMP_STATS;
        if (result < -1)
            return 1;
    }
    printf("%ld positions\n", count);
    return 0;
}
