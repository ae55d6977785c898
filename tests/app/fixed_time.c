/* Preloaded into the game for the sound's run in a real window: time() answers TOLVANDA_TEST_TIME, so
 * that the dice's seed, and with it the match, is the script's. */
#include <stdlib.h>
#include <time.h>

time_t time(time_t *out)
{
    const char *fixed = getenv("TOLVANDA_TEST_TIME");
    time_t now = fixed ? (time_t)strtol(fixed, NULL, 10) : 0;
    if (out)
        *out = now;
    return now;
}
