// tolvanda-duel: plays one match per seed with chosen seats at one level (Experto unless given) and the
// rest at another (Normal unless given), and prints one line per seed: the seed and the winning side. The
// strength script runs it.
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
    "usage: tolvanda-duel PLAYERS TARGET RULES FIRST_SEED LAST_SEED SEATS [LEVEL [OTHERS_LEVEL]]\n"
    "  SEATS play at LEVEL (e.g. 02: seats 0 and 2; default 1, Experto), the rest at OTHERS_LEVEL (default 0,\n"
    "  Normal); levels 0 Normal, 1 Experto, 2 Maestro\n";

// Accepts a whole decimal number within low..high. On failure value is left alone, so a caller's
// default is never half overwritten.
static bool parse(const char *text, long low, long high, long *value)
{
    char *end = nullptr;
    // strtol sets errno on overflow but never clears it, so an old error would reject a good
    // number.
    errno = 0;
    const long v = strtol(text, &end, 10);
    // end == text catches text without digits, and the check on *end catches a tail, as in "12x".
    if (errno != 0 || end == text || *end != '\0' || v < low || v > high)
        return false;
    *value = v;
    return true;
}

int main(int argc, char **argv)
{
    long players = 0, target = 0, rules = 0, first = 0, last = 0, level = LEVEL_EXPERT, others = LEVEL_NORMAL;
    // The argument count is tested first, so argv[1] to argv[6] exist when read. FIRST_SEED is
    // parsed before LAST_SEED because it is the lower bound for it.
    if (argc < 7 || argc > 9 || (argc > 7 && !parse(argv[7], LEVEL_NORMAL, LEVEL_MAESTRO, &level)) ||
        (argc > 8 && !parse(argv[8], LEVEL_NORMAL, LEVEL_MAESTRO, &others)) || !parse(argv[1], 2, 4, &players) ||
        !parse(argv[2], 1, 99, &target) || !parse(argv[3], RULES_SIMPLE, RULES_NO_STEALS, &rules) ||
        !parse(argv[4], 0, 2147483647L, &first) || !parse(argv[5], first, 2147483647L, &last)) {
        fputs(usage, stderr);
        return 2;
    }
    int levels[MAX_PLAYERS];
    for (int &seat_level : levels)
        seat_level = static_cast<int>(others);
    for (const char *seat = argv[6]; *seat != '\0'; seat++) {
        // With 3 players only '0' to '2' pass, which also keeps the index inside levels. A
        // repeated digit changes nothing.
        if (*seat < '0' || *seat >= '0' + players) {
            fputs(usage, stderr);
            return 2;
        }
        levels[*seat - '0'] = static_cast<int>(level);
    }
    for (long seed = first; seed <= last; seed++) {
        reset_game_state();
        reset_ai_state();
        settings = MatchSettings{static_cast<int32_t>(players), static_cast<int32_t>(target),
                                 static_cast<int32_t>(rules), static_cast<int32_t>(others)};
        for (int p = 0; p < MAX_PLAYERS; p++)
            seat_players[p] = level_player(levels[p]);
        seed_dice(static_cast<unsigned>(seed));
        const MatchResult result = play_match(static_cast<Seat0Policy>(levels[0]));
        // An abandoned match prints -1 as its winner.
        printf("%ld %d\n", seed, result.winner);
        fflush(stdout);
    }
    return 0;
}
