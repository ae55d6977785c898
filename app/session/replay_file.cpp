// Reading and writing the file of a recorded session, line by line.
#include "app/session/replay_file.h"

#include "app/state/app_state.h"

#include <SDL/SDL_keysym.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

// Longer lines are no line this program wrote.
enum { LINE_BYTES = 120, BUTTON_COUNT = 32, MOD_MASK = 0xffff };

static const char *const kind_words[] = {"tap", "key", "button", "quit", "end"};
static const int kind_fields[] = {2, 2, 1, 0, 0};

// A decimal number from 0 to max with nothing else in the word.
static bool read_number(const char *word, unsigned long max, unsigned long *value)
{
    if (*word < '0' || *word > '9')
        return false;
    char *rest;
    errno = 0;
    const unsigned long v = std::strtoul(word, &rest, 10);
    if (errno || *rest || v > max)
        return false;
    *value = v;
    return true;
}

// Splits line at spaces into at most max words; returns how many there were (max + 1 for too many).
static int split_words(char *line, char **words, int max)
{
    int count = 0;
    for (char *word = std::strtok(line, " \t"); word; word = std::strtok(nullptr, " \t")) {
        if (count == max)
            return max + 1;
        words[count++] = word;
    }
    return count;
}

// Checks one event line; returns the fault, or null when event holds it.
static const char *read_event_line(char *line, unsigned long last_frame, ReplayEvent *event)
{
    char *words[4];
    const int count = split_words(line, words, 4);
    unsigned long frame;
    if (!read_number(words[0], 0x7fffffffUL, &frame))
        return "a line starts with its frame number";
    if (frame < last_frame)
        return "the frame numbers go back";
    if (count < 2)
        return "the frame number is not followed by an event";
    int kind = 0;
    while (kind <= REPLAY_END && std::strcmp(words[1], kind_words[kind]) != 0)
        kind++;
    if (kind > REPLAY_END)
        return "unknown event (tap, key, button, quit or end)";
    if (count != 2 + kind_fields[kind])
        return "wrong number of values for the event";
    // Every event's values must be ones the device could give.
    const unsigned long max_a[] = {SCREEN_WIDTH - 1, SDLK_LAST - 1, BUTTON_COUNT - 1};
    const unsigned long max_b[] = {SCREEN_HEIGHT - 1, MOD_MASK};
    unsigned long a = 0, b = 0;
    if (kind_fields[kind] >= 1 && !read_number(words[2], max_a[kind], &a))
        return "a value is not a number in its range";
    if (kind_fields[kind] == 2 && !read_number(words[3], max_b[kind], &b))
        return "a value is not a number in its range";
    *event = {frame, (ReplayKind)kind, (int)a, (int)b};
    return nullptr;
}

// Reads one line without its end into line; false at the end of the file. A line too long or holding
// a zero byte sets *fault.
static bool read_line(std::FILE *file, char *line, const char **fault)
{
    std::size_t length = 0;
    int c = std::fgetc(file);
    if (c == EOF)
        return false;
    for (; c != EOF && c != '\n'; c = std::fgetc(file)) {
        if (c == '\0')
            *fault = "the line holds a zero byte";
        else if (length == LINE_BYTES)
            *fault = "the line is too long";
        else if (c != '\r')
            line[length++] = (char)c;
        if (*fault)
            return true;
    }
    line[length] = '\0';
    return true;
}

bool read_replay_file(const char *path, ReplayScript *script, std::string *error)
{
    std::FILE *file = std::fopen(path, "r");
    if (!file) {
        *error = std::string(path) + ": " + std::strerror(errno);
        return false;
    }
    ReplayScript read;
    char line[LINE_BYTES + 1];
    unsigned long number = 0;
    bool seed_read = false, ended = false;
    const char *fault = nullptr;
    while (!fault && read_line(file, line, &fault)) {
        number++;
        if (fault)
            break;
        // Blank lines and comments may carry a note of what the session shows.
        const char *start = line + std::strspn(line, " \t");
        if (*start == '\0' || *start == '#')
            continue;
        if (!seed_read) {
            char *words[3];
            unsigned long seed;
            if (split_words(line, words, 2) != 2 || std::strcmp(words[0], "seed") != 0 ||
                !read_number(words[1], 0xffffffffUL, &seed))
                fault = "the first line is the dice's seed: seed N";
            else
                read.seed = (unsigned int)seed;
            seed_read = true;
            continue;
        }
        if (ended) {
            fault = "nothing may follow the end";
            break;
        }
        ReplayEvent event;
        const unsigned long last = read.events.empty() ? 0 : read.events.back().frame;
        fault = read_event_line(line, last, &event);
        if (!fault) {
            read.events.push_back(event);
            ended = event.kind == REPLAY_END;
        }
    }
    const bool failed = std::ferror(file);
    std::fclose(file);
    if (failed) {
        *error = std::string(path) + ": cannot be read";
        return false;
    }
    if (!fault && !seed_read) {
        fault = "the first line is the dice's seed: seed N";
        number++;
    }
    if (fault) {
        *error = std::string(path) + ":" + std::to_string(number) + ": " + fault;
        return false;
    }
    *script = std::move(read);
    return true;
}

void write_replay_seed(std::FILE *file, unsigned int seed)
{
    std::fprintf(file, "seed %u\n", seed);
}

void write_replay_event(std::FILE *file, const ReplayEvent &event)
{
    std::fprintf(file, "%lu %s", event.frame, kind_words[event.kind]);
    if (kind_fields[event.kind] >= 1)
        std::fprintf(file, " %d", event.a);
    if (kind_fields[event.kind] == 2)
        std::fprintf(file, " %d", event.b);
    std::fputc('\n', file);
}
