// Reading the command line.
#include "app/session/run_options.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

// Walks argv once into a local RunOptions, then checks which options may stand together, and fills
// the caller's struct only when everything passed. Each fault leaves through refuse, whose
// constant false becomes the parser's own result.
static const char usage[] = "usage: tolvanda [--record FILE [--seed N]] [--replay FILE [--fast]] [--dump-frames DIR]\n";

static bool refuse(const char *what, const char *word)
{
    std::fprintf(stderr, "tolvanda: %s%s\n%s", what, word, usage);
    return false;
}

bool parse_run_options(int argc, char **argv, RunOptions *options)
{
    RunOptions read;
    for (int i = 1; i < argc; i++) {
        const char *option = argv[i];
        const bool takes_value = std::strcmp(option, "--record") == 0 || std::strcmp(option, "--replay") == 0 ||
                                 std::strcmp(option, "--seed") == 0 || std::strcmp(option, "--dump-frames") == 0;
        // The index is tested before the next word is read. A value may look like an option:
        // --record --fast records to a file named --fast.
        if (takes_value && (i + 1 >= argc || argv[i + 1][0] == '\0'))
            return refuse("a value is missing after ", option);
        if (std::strcmp(option, "--record") == 0) {
            // The path stays a pointer into argv; a repeated option replaces the earlier one.
            read.record_path = argv[++i];
        } else if (std::strcmp(option, "--replay") == 0) {
            read.replay_path = argv[++i];
        } else if (std::strcmp(option, "--dump-frames") == 0) {
            read.dump_dir = argv[++i];
        } else if (std::strcmp(option, "--seed") == 0) {
            const char *word = argv[++i];
            char *rest;
            errno = 0;
            const unsigned long seed = std::strtoul(word, &rest, 10);
            // strtoul alone would skip spaces and accept a sign, turning -1 into a huge number, so
            // the first character must be a digit. errno catches overflow where long has 32 bits.
            if (*word < '0' || *word > '9' || *rest || errno || seed > 0xffffffffUL)
                return refuse("the seed is a whole number from 0 to 4294967295, not ", word);
            read.seed = (unsigned int)seed;
            read.seed_given = true;
        } else if (std::strcmp(option, "--fast") == 0) {
            read.fast = true;
        } else {
            return refuse("unknown option ", option);
        }
    }
    // A replay's seed is the file's, and only a replay has frames that need not wait.
    if (read.replay_path && read.seed_given)
        return refuse("a replay takes its seed from its file: ", "--seed");
    // Tested after the loop, so the pair is refused in either order.
    if (read.replay_path && read.record_path)
        return refuse("a replay is not recorded again: ", "--record");
    if (read.fast && !read.replay_path)
        return refuse("only a replay runs fast: ", "--fast");
    *options = read;
    return true;
}
