// tolvanda-sim: plays matches of the card game without a screen and prints a summary or an event log.
#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>

#include "ai/ai.h"
#include "ai/expert.h"
#include "game/dice.h"
#include "game/invariants.h"
#include "game/options.h"
#include "game/rules.h"
#include "tools/sim/event_log.h"
#include "tools/sim/interruptions.h"
#include "tools/sim/play_loop.h"

// The words option takes on the command line, joined by between and, before the last, by last.
static std::string option_words(const MatchOption &option, const char *between, const char *last)
{
    // With ", " and " or ", the words 2, 3 and 4 come out as "2, 3 or 4"; two words use only last,
    // and a single word uses neither.
    std::string words;
    for (int i = 0; i < option.value_count; i++)
        words += (i == 0 ? "" : i + 1 < option.value_count ? between : last) + std::string(option.values[i].word);
    return words;
}

static std::string usage_option(MatchOptionId id)
{
    // The trailing space lets usage() join these pieces directly, with no separator of its own.
    return "[" + std::string(match_options[id].flag) + " " + option_words(match_options[id], "|", "|") + "] ";
}

static std::string usage(void)
{
    // The words and flags come from match_options, so a value added to the table shows up here by
    // itself; the help text below is a plain literal and has to be edited by hand.
    return "usage: tolvanda-sim [--seed N] " + usage_option(OPTION_PLAYERS) + usage_option(OPTION_POINTS) +
           usage_option(OPTION_RULES) + "[--matches M] [--seat0 capture|lay|" +
           option_words(match_options[OPTION_LEVEL], "|", "|") + "] " + usage_option(OPTION_LEVEL) +
           "[--log] [--check] [--interrupt-every N]\n";
}

// --help: the usage line above, then one line per option.
static const char help[] =
    "Plays matches of the card game without a screen and prints a summary of them.\n"
    "\n"
    "  --seed N              deal from seed N (default: the current time)\n"
    "  --players 2|3|4       players at the table; four play as two pairs (default 2)\n"
    "  --target 11|21|31     points that win a match (default 31)\n"
    "  --rules 0|1|2         0 the simple rules, 1 the complete rules, 2 the simple rules without steals\n"
    "                        (default 0)\n"
    "  --matches M           matches to play, one after another (default 1)\n"
    "  --seat0 capture|lay|normal|expert|maestro\n"
    "                        player 0 plays like a computer player, or never captures (default capture);\n"
    "                        normal, expert and maestro: a computer player of that level, steals included\n"
    "  --level normal|expert|maestro\n"
    "                        the computer players' level: normal the rules' own player, expert looks\n"
    "                        ahead, maestro the strongest (default normal)\n"
    "  --log                 print every event of every match instead of the summary\n"
    "  --check               check the rules' invariants after every event; stop at the first broken one\n"
    "                        with a line naming it and the match, and status 3\n"
    "  --interrupt-every N   after every N moves save the match, forget everything and load it again;\n"
    "                        the matches go on exactly as without (a refused load: status 4)\n"
    "  --help                print this help and exit\n"
    "  --version             print the version and exit\n";

// main() fills this by position, so a field added or moved here must be matched in that
// initialiser.
struct Options {
    unsigned seed;
    MatchSettings match;  // the level is the computer players' at seats 1 and up
    long matches;
    Seat0Policy seat0;
    bool log;
    bool check;
    long interrupt_every;  // 0 = never
};

// A whole decimal number within [low, high], or false.
static bool parse_number(const char *text, long long low, long long high, long long *value)
{
    // strtoll would skip leading blanks and accept a sign, so " 5", "+5" and "-5" are turned away
    // here; so is a null text, which stands for a missing value.
    if (text == nullptr || *text < '0' || *text > '9')
        return false;
    char *end = nullptr;
    // strtoll sets errno when the number overflows but does not clear it on success, so an old
    // error would otherwise refuse a good number.
    errno = 0;
    long long v = strtoll(text, &end, 10);
    // A number with anything after it, such as "12x", leaves end short of the terminator. On every
    // refusal *value keeps what the caller put there.
    if (errno != 0 || *end != '\0' || v < low || v > high)
        return false;
    *value = v;
    return true;
}

// One of option's words into *settings; a word that is a number is also taken as any way of writing
// it that parse_number reads ("03").
static bool parse_choice(const char *text, const MatchOption &option, MatchSettings *settings)
{
    long long number = -1;
    // A null text gives false here and also stops the loop below before strcmp could read it.
    const bool is_number = parse_number(text, 0, 99, &number);
    for (int i = 0; i < option.value_count && text != nullptr; i++) {
        const char *word = option.values[i].word;
        long long word_number = -2;
        // For "03" the strcmp with "3" fails, but both parse to 3 and match. A word such as
        // "normal" does not start with a digit, so it can match only by its exact text.
        if (strcmp(text, word) == 0 ||
            (is_number && parse_number(word, 0, 99, &word_number) && word_number == number)) {
            // field is a pointer to a member of MatchSettings, so this one line serves every
            // option of the table. What is stored is the table's value, not the number typed.
            settings->*(option.field) = option.values[i].value;
            return true;
        }
    }
    return false;
}

// Reads the options; returns what is wrong with them, or an empty string.
static std::string parse_options(int argc, char **argv, Options *options)
{
    // An option given twice keeps its last value. On an error, *options may already be partly
    // changed, so the caller must not go on with it.
    for (int i = 1; i < argc; i++) {
        const std::string name = argv[i];
        // The options without a value have to be dealt with before the next argument is consumed
        // below, or they would swallow it.
        if (name == "--log") {
            options->log = true;
            continue;
        }
        if (name == "--check") {
            options->check = true;
            continue;
        }
        // The next argument is taken whatever it looks like: "--seed --log" reads "--log" as the
        // seed and is refused for it.
        const char *value = i + 1 < argc ? argv[++i] : nullptr;
        long long number = 0;
        bool ok = false;
        const char *takes = nullptr;  // what the option takes, for the message when it gets something else
        // Owns the text that takes may point into, so it has to live until the messages at the end
        // of the loop body.
        std::string table_takes;
        const MatchOption *table_option = nullptr;
        for (const MatchOption &option : match_options)
            if (name == option.flag)
                table_option = &option;
        if (table_option != nullptr) {
            ok = parse_choice(value, *table_option, &options->match);
            table_takes = option_words(*table_option, ", ", " or ");
            takes = table_takes.c_str();
        } else if (name == "--seed") {
            // When parsing fails, number is still 0 and that is stored, but the error returned
            // below keeps it from being used.
            ok = parse_number(value, 0, UINT_MAX, &number);
            options->seed = static_cast<unsigned>(number);
            takes = "a whole number from 0 to 4294967295";
        } else if (name == "--matches") {
            ok = parse_number(value, 1, LONG_MAX, &number);
            options->matches = static_cast<long>(number);
            takes = "a whole number from 1 up";
        } else if (name == "--seat0") {
            // The human's two stand-ins, or a computer player of any level the table holds.
            const MatchOption &levels = match_options[OPTION_LEVEL];
            if (value != nullptr && (strcmp(value, "capture") == 0 || strcmp(value, "lay") == 0)) {
                options->seat0 = strcmp(value, "capture") == 0 ? SEAT0_CAPTURE : SEAT0_LAY;
                ok = true;
            }
            for (int k = 0; k < levels.value_count && value != nullptr; k++)
                if (strcmp(value, levels.values[k].word) == 0) {
                    // The level's value is cast straight to a policy, so each level in the table
                    // needs a Seat0Policy of the same number.
                    options->seat0 = static_cast<Seat0Policy>(levels.values[k].value);
                    ok = true;
                }
            table_takes = "capture, lay, " + option_words(levels, ", ", " or ");
            takes = table_takes.c_str();
        } else if (name == "--interrupt-every") {
            ok = parse_number(value, 1, LONG_MAX, &number);
            options->interrupt_every = static_cast<long>(number);
            takes = "a whole number from 1 up";
        } else {
            return "unknown option '" + name + "'";
        }
        // This waits until takes is set, and it must come before the next test, whose message
        // appends value and could not do so with a null pointer.
        if (value == nullptr)
            return name + " needs a value: " + takes;
        if (!ok)
            return name + " takes " + takes + ", not '" + value + "'";
    }
    return std::string();
}

// --check: the match under way, and the event output the checker passes every event on to.
static long checked_match;
static void (*checked_output)(const MoveEvent *event);
static void (*checked_checkpoint)(void);

// Stops at the first broken invariant with one line naming it and the match, and status 3.
static void stop_on(const std::string &failure)
{
    if (failure.empty())
        return;
    // Pushes out the log lines still buffered, so that they come before the message when both
    // streams go to the same place.
    fflush(stdout);
    fprintf(stderr, "match %ld: %s\n", checked_match, failure.c_str());
    exit(3);
}

static void check_event(const MoveEvent *event)
{
    // The event is passed on first, so with --log the line of the event that broke an invariant is
    // already written when the program stops.
    checked_output(event);
    stop_on(check_invariants(event));
}

// Between moves the match must be one a saved match could hold.
static void check_checkpoint(void)
{
    // interrupt_at_checkpoint is bound outside this function and calls it before saving, so a
    // match is checked before it is encoded.
    checked_checkpoint();
    stop_on(check_match_state(game, settings));
}

int main(int argc, char **argv)
{
    // No option takes free text, so these two are honoured wherever they stand.
    for (int i = 1; i < argc; i++) {
        if (strcmp(argv[i], "--help") == 0) {
            fputs(usage().c_str(), stdout);
            fputs(help, stdout);
            return 0;
        }
        if (strcmp(argv[i], "--version") == 0) {
            puts("tolvanda-sim " TOLVANDA_VERSION);
            return 0;
        }
    }
    // match is only zeroed here; default_match_settings gives it its real defaults, which
    // parse_options then overrides.
    Options options = {static_cast<unsigned>(time(nullptr)), {}, 1, SEAT0_CAPTURE, false, false, 0};
    default_match_settings(&options.match);
    const std::string problem = parse_options(argc, argv, &options);
    if (!problem.empty()) {
        fprintf(stderr, "tolvanda-sim: %s\n", problem.c_str());
        fputs(usage().c_str(), stderr);
        return 2;
    }

    // The dice are seeded once for the whole run, not for each match.
    seed_dice(options.seed);
    settings = options.match;
    seat_computer_players(level_player(options.match.level));
    if (options.log)
        bind_event_log(stdout);
    // The outputs are wrapped in layers, so the order matters: the log is bound first, the checker
    // keeps and calls what it finds, and the interruptions go on last, around both.
    if (options.check) {
        checked_output = engine_output.move_event;
        engine_output.move_event = check_event;
        checked_checkpoint = engine_output.checkpoint;
        engine_output.checkpoint = check_checkpoint;
    }
    bind_interruptions(options.interrupt_every);

    // Four players make two sides, so the summary prints two win counts; with two or three players
    // each one is a side.
    const int sides = options.match.player_count == 4 ? 2 : options.match.player_count;
    long wins[MAX_PLAYERS] = {};
    long stuck = 0, hands = 0, moves = 0;
    const auto started = std::chrono::steady_clock::now();
    for (long m = 0; m < options.matches; m++) {
        // Set before the match starts, because stop_on may end the program in the middle of
        // play_match.
        checked_match = m + 1;
        const MatchResult result = play_match(options.seat0);
        if (result.stuck) {
            stuck++;
            if (options.log)
                puts("STUCK");
        } else if (result.winner >= 0) {
            wins[result.winner]++;
        }
        // Stuck matches count here too, though they add to no side's wins.
        hands += result.hands;
        moves += result.moves;
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();

    // With --log only the log is printed, without the elapsed time, which differs from run to run.
    if (!options.log) {
        printf("matches %ld\nwins", options.matches);
        for (int side = 0; side < sides; side++)
            printf(" %ld", wins[side]);
        printf("\nstuck %ld\nhands %ld\nmoves %ld\nelapsed %.3f s\n", stuck, hands, moves, seconds);
        if (options.interrupt_every > 0)
            printf("interruptions %ld\n", interruptions_done());
    }
    return 0;
}
