// tolvanda-duel: plays one match per seed with chosen seats at the Experto level and the rest at Normal,
// and prints one line per seed: the seed and the winning side. The strength script runs it.
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "ai/ai.h"
#include "ai/expert.h"
#include "game/dice.h"
#include "game/rules.h"
#include "tools/sim/play_loop.h"

static const char usage[] =
    "usage: tolvanda-duel PLAYERS TARGET RULES FIRST_SEED LAST_SEED EXPERT_SEATS (e.g. 02: seats 0 and 2)\n";

// The whole text must be one decimal number within low and high, both included; end == text
// catches text with no digits. On failure *value keeps what it had.
static bool parse(const char *text, long low, long high, long *value)
{
    char *end = nullptr;
    errno = 0;
    const long v = strtol(text, &end, 10);
    if (errno != 0 || end == text || *end != '\0' || v < low || v > high)
        return false;
    *value = v;
    return true;
}

int main(int argc, char **argv)
{
    long players = 0, target = 0, rules = 0, first = 0, last = 0;
    // The checks run left to right, so first is already read when it becomes the lower bound of
    // last: 5 then 4 is refused, 5 then 5 plays one seed.
    if (argc != 7 || !parse(argv[1], 2, 4, &players) || !parse(argv[2], 1, 99, &target) ||
        !parse(argv[3], RULES_SIMPLE, RULES_NO_STEALS, &rules) || !parse(argv[4], 0, 2147483647L, &first) ||
        !parse(argv[5], first, 2147483647L, &last)) {
        fputs(usage, stderr);
        return 2;
    }
    int levels[MAX_PLAYERS] = {LEVEL_NORMAL, LEVEL_NORMAL, LEVEL_NORMAL, LEVEL_NORMAL};
    // With 3 players, "02" raises seats 0 and 2, while "3" is refused.
    for (const char *seat = argv[6]; *seat != '\0'; seat++) {
        if (*seat < '0' || *seat >= '0' + players) {
            fputs(usage, stderr);
            return 2;
        }
        levels[*seat - '0'] = LEVEL_EXPERT;
    }
    for (long seed = first; seed <= last; seed++) {
        // Starting over for every seed keeps a match from depending on the seeds played before it.
        reset_game_state();
        reset_ai_state();
        settings = MatchSettings{static_cast<int32_t>(players), static_cast<int32_t>(target),
                                 static_cast<int32_t>(rules), LEVEL_NORMAL};
        for (int p = 0; p < MAX_PLAYERS; p++)
            seat_players[p] = level_player(levels[p]);
        seed_dice(static_cast<unsigned>(seed));
        // play_seat0 seats player 0 again from this policy, so it must carry the same level as
        // levels[0].
        const MatchResult result = play_match(static_cast<Seat0Policy>(levels[0]));
        // An abandoned match prints -1.
        printf("%ld %d\n", seed, result.winner);
        fflush(stdout);
    }
    return 0;
}
