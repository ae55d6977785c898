// The session's input: the device, a recording of it, or a replay of a recording.
#include "app/session/frame_input.h"

#include "app/device/frame_pace.h"
#include "app/device/sound.h"
#include "app/session/cost_marks.h"
#include "app/session/frame_dump.h"
#include "app/session/replay_file.h"
#include "app/session/run_options.h"
#include "app/state/app_state.h"
#include "exp/exp.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <string>
#include <sys/stat.h>

enum SessionMode { LIVE, RECORDING, REPLAYING };

// The session's record; lives for the whole run.
static SessionMode mode = LIVE;
static unsigned int seed = 0;
static bool fast = false;
static unsigned long frame = 0;  // the frame being run; 0 until the first one begins
static bool frame_begun = false;
static std::FILE *recording = nullptr;
static ReplayScript script;
static std::size_t next_event = 0;  // the script's first event not taken
static std::string replay_path;
static bool ended_by_script = false;   // the replay's end line stopped the game
static std::string dump_dir;           // empty: no dump
static unsigned long last_dumped = 0;  // the frame of the last dump, and how many that frame had
static int dumps_in_frame = 0;

static Uint32 replay_clock(void)
{
    return (Uint32)(frame * FRAME_MS);
}

static void record(ReplayKind kind, int a, int b)
{
    if (mode != RECORDING)
        return;
    write_replay_event(recording, {frame, kind, a, b});
    // Line by line, so that the session of a crash is there up to the crash.
    std::fflush(recording);
}

bool begin_session(const RunOptions &options, int *status)
{
    reset_session();
    seed = options.seed_given ? options.seed : (unsigned int)time(NULL);
    if (options.replay_path) {
        std::string error;
        if (!read_replay_file(options.replay_path, &script, &error)) {
            std::fprintf(stderr, "tolvanda: %s\n", error.c_str());
            *status = 2;
            return false;
        }
        mode = REPLAYING;
        replay_path = options.replay_path;
        seed = script.seed;
        fast = options.fast;
        exp_popup_set_clock(replay_clock);
        enable_cost_marks(true);
    }
    if (options.dump_dir) {
        struct stat info;
        if (stat(options.dump_dir, &info) != 0 || !S_ISDIR(info.st_mode)) {
            std::fprintf(stderr, "tolvanda: %s: not a folder\n", options.dump_dir);
            *status = 1;
            return false;
        }
        dump_dir = options.dump_dir;
    }
    if (options.record_path) {
        recording = std::fopen(options.record_path, "w");
        if (!recording) {
            std::fprintf(stderr, "tolvanda: %s: %s\n", options.record_path, std::strerror(errno));
            *status = 1;
            return false;
        }
        mode = RECORDING;
        write_replay_seed(recording, seed);
        std::fflush(recording);
    }
    return true;
}

unsigned int dice_seed(void)
{
    return seed;
}

Uint32 frame_clock(void)
{
    return mode == REPLAYING ? replay_clock() : SDL_GetTicks();
}

void begin_frame(void)
{
    if (frame_begun)
        frame++;
    frame_begun = true;
    mark_cost(MARK_FRAME, frame);
    // Every frame starts here, the frame loop's and a display's alike: the sound's device is fed here.
    feed_sound();
}

void read_pointer(int *x, int *y)
{
    if (mode != REPLAYING)
        SDL_GetMouseState(x, y);
}

// The script's next event when its frame has come; null otherwise.
static const ReplayEvent *due_event(void)
{
    if (next_event == script.events.size() || script.events[next_event].frame > frame)
        return nullptr;
    return &script.events[next_event];
}

// The replay's next due event as SDL's; false when none is due. Its end ends the program.
static bool take_replayed_event(SDL_Event *event)
{
    // The device's own input is not the replay's; a closed window still ends it.
    SDL_Event dropped;
    SDL_PumpEvents();
    while (SDL_PeepEvents(&dropped, 1, SDL_GETEVENT, SDL_ALLEVENTS & ~SDL_QUITMASK) > 0) {
    }
    if (SDL_PeepEvents(event, 1, SDL_GETEVENT, SDL_QUITMASK) > 0)
        return true;
    const ReplayEvent *due = due_event();
    if (!due)
        return false;
    next_event++;
    SDL_memset(event, 0, sizeof *event);
    switch (due->kind) {
    case REPLAY_TAP:
        // The game taps at the frame's pointer, which is where the recorded tap was.
        pointer_x = due->a;
        pointer_y = due->b;
        event->type = SDL_MOUSEBUTTONUP;
        event->button.type = SDL_MOUSEBUTTONUP;
        event->button.button = SDL_BUTTON_LEFT;
        event->button.x = (Uint16)due->a;
        event->button.y = (Uint16)due->b;
        break;
    case REPLAY_KEY:
        event->type = SDL_KEYDOWN;
        event->key.type = SDL_KEYDOWN;
        event->key.keysym.sym = (SDLKey)due->a;
        event->key.keysym.mod = (SDLMod)due->b;
        break;
    case REPLAY_BUTTON:
        event->type = SDL_JOYBUTTONDOWN;
        event->jbutton.type = SDL_JOYBUTTONDOWN;
        event->jbutton.button = (Uint8)due->a;
        break;
    case REPLAY_QUIT:
        event->type = SDL_QUIT;
        break;
    case REPLAY_END:
        quit_requested = 1;
        ended_by_script = true;
        return false;
    }
    return true;
}

bool take_event(SDL_Event *event)
{
    if (mode == REPLAYING)
        return take_replayed_event(event);
    if (!SDL_PollEvent(event))
        return false;
    switch (event->type) {
    case SDL_KEYDOWN:
        record(REPLAY_KEY, event->key.keysym.sym, event->key.keysym.mod);
        break;
    case SDL_MOUSEBUTTONUP:
        if (event->button.button == SDL_BUTTON_LEFT)
            record(REPLAY_TAP, pointer_x, pointer_y);
        break;
    case SDL_JOYBUTTONDOWN:
        record(REPLAY_BUTTON, event->jbutton.button, 0);
        break;
    case SDL_QUIT:
        record(REPLAY_QUIT, 0, 0);
        break;
    default:
        break;
    }
    return true;
}

bool take_display_quit(void)
{
    SDL_Event event;
    if (mode == REPLAYING) {
        const ReplayEvent *due = due_event();
        if (due && (due->kind == REPLAY_QUIT || due->kind == REPLAY_END)) {
            ended_by_script = due->kind == REPLAY_END;
            next_event++;
            return true;
        }
        SDL_PumpEvents();
        return SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_QUITMASK) > 0;
    }
    if (SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_QUITMASK) <= 0)
        return false;
    record(REPLAY_QUIT, 0, 0);
    return true;
}

void wait_for(Uint32 deadline)
{
    if (mode != REPLAYING) {
        wait_until(deadline);
        return;
    }
    // A replay's clock stands still within a frame: a frame lasts its 10 ms unless the replay is fast.
    if (!fast)
        SDL_Delay(FRAME_MS);
}

void frame_shown(SDL_Surface *surface)
{
    mark_cost(MARK_FLIP, frame);
    if (dump_dir.empty())
        return;
    const CostSpanMark cost(SPAN_DUMP);
    // Frames are numbered as the session counts them; a second flip within a frame gets a suffix.
    dumps_in_frame = last_dumped == frame && dumps_in_frame > 0 ? dumps_in_frame + 1 : 1;
    last_dumped = frame;
    char name[40];
    if (dumps_in_frame == 1)
        std::snprintf(name, sizeof name, "/%06lu.bmp", frame);
    else
        std::snprintf(name, sizeof name, "/%06lu-%d.bmp", frame, dumps_in_frame);
    if (!write_frame_bmp(surface, (dump_dir + name).c_str()))
        std::fprintf(stderr, "tolvanda: cannot write %s%s\n", dump_dir.c_str(), name);
}

bool end_session(void)
{
    if (mode == RECORDING) {
        record(REPLAY_END, 0, 0);
        std::fclose(recording);
        recording = nullptr;
    }
    if (ended_by_script)
        std::fprintf(stderr, "tolvanda: %s: the game had not ended by the recording's last frame, %lu\n",
                     replay_path.c_str(), frame);
    return !ended_by_script;
}

void reset_session(void)
{
    if (recording)
        std::fclose(recording);
    recording = nullptr;
    if (mode == REPLAYING) {
        exp_popup_set_clock(nullptr);
        enable_cost_marks(false);
    }
    mode = LIVE;
    seed = 0;
    fast = false;
    frame = 0;
    frame_begun = false;
    script = ReplayScript();
    next_event = 0;
    replay_path.clear();
    ended_by_script = false;
    dump_dir.clear();
    last_dumped = 0;
    dumps_in_frame = 0;
}
