// Reading the F200's touch controller and posting the stylus as SDL's mouse.
#include "app/device/touch_stylus.h"

#include "app/device/whole_file.h"
#include "app/state/app_state.h"

#include <SDL/SDL.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <unistd.h>
#include <vector>

// What the device is taken to give, from public developer notes and not checked on one:
// - each event is 16 bytes, the classic ucb1x00 record as a little-endian 32-bit ARM lays it out:
//   pressure, x, y and padding as unsigned 16-bit numbers, then the time (a struct timeval of two 32-bit
//   longs), which the game does not need. Pressure 0 is the stylus lifted;
// - x and y are the controller's raw 12-bit readings, 0 to 4095, so the default mapping spreads that
//   range over the screen, the controller's x across and its y down;
// - a light touch (pressure 1 to PRESSURE_MIN - 1) reads too noisy a position to use, and is dropped;
// - the calibration is a pointercal file as tslib's ts_calibrate writes it: seven whole numbers A B C D E F
//   S meaning x' = (C + A*x + B*y) / S and y' = (F + D*x + E*y) / S (each constant is the third of its
//   row), sometimes followed by the width and height it was made on, which 320 x 240 does not need.
enum {
    EVENT_BYTES = 16,
    RAW_RANGE = 4096,
    PRESSURE_MIN = 16,
};

struct Calibration {
    int64_t a, b, c, d, e, f, s;
};

static const Calibration raw_range = {SCREEN_WIDTH, 0, 0, 0, SCREEN_HEIGHT, 0, RAW_RANGE};

// A press is smoothed by the median of its last few samples: one wild reading moves nothing.
enum { SMOOTHING_SAMPLES = 5 };

// The reader's record, from open to close.
static int touch_fd = -1;
static Calibration calibration = raw_range;
static unsigned char pending[64 * EVENT_BYTES];  // read from the device, not yet taken
static std::size_t pending_bytes = 0;
static int samples_x[SMOOTHING_SAMPLES], samples_y[SMOOTHING_SAMPLES];
static int sample_count = 0;          // of the press going on; 0 while the stylus is up
static int next_sample = 0;           // the ring's slot for the next sample
static int shown_x = 0, shown_y = 0;  // where the press last put SDL's pointer

// The pointercal's numbers, or false when it holds anything but seven or nine whole numbers of
// ts_calibrate's size with a divisor other than 0.
static bool parse_pointercal(const std::vector<unsigned char> &bytes, Calibration *out)
{
    // A byte 0 ends a C string but not the file: it is a fault like any other.
    const std::string text(bytes.begin(), bytes.end());
    const char *at = text.c_str(), *const stop = at + text.size();
    const auto is_space = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    int64_t numbers[10];
    int count = 0;
    for (;;) {
        while (at < stop && is_space(*at))
            at++;
        if (at == stop)
            break;
        if (count == 10)
            return false;
        char *end;
        errno = 0;
        const long long value = std::strtoll(at, &end, 10);
        if (end == at || errno || value < INT32_MIN || value > INT32_MAX || (end < stop && !is_space(*end)))
            return false;
        numbers[count++] = value;
        at = end;
    }
    if ((count != 7 && count != 9) || numbers[6] == 0)
        return false;
    *out = {numbers[0], numbers[1], numbers[2], numbers[3], numbers[4], numbers[5], numbers[6]};
    return true;
}

static void load_calibration(const char *path)
{
    std::vector<unsigned char> bytes;
    calibration = raw_range;
    if (read_whole_file(path, bytes, 256) && parse_pointercal(bytes, &calibration))
        return;
    std::fprintf(stderr, "tolvanda: %s: %s; the stylus's raw 0-%d is spread over the screen\n", path,
                 bytes.empty() ? "no calibration to read" : "not a calibration", RAW_RANGE - 1);
}

bool open_touch_stylus(const char *device_path, const char *pointercal_path)
{
    close_touch_stylus();
    touch_fd = open(device_path, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (touch_fd < 0)
        return false;
    load_calibration(pointercal_path);
    return true;
}

static int median(const int *values, int count)
{
    int sorted[SMOOTHING_SAMPLES];
    std::copy(values, values + count, sorted);
    std::nth_element(sorted, sorted + count / 2, sorted + count);
    return sorted[count / 2];
}

// The press's smoothed position on the screen, kept on it whatever the calibration says.
static void press_position(int *x, int *y)
{
    const int64_t raw_x = median(samples_x, sample_count), raw_y = median(samples_y, sample_count);
    const Calibration &k = calibration;
    const int64_t screen_x = (k.c + k.a * raw_x + k.b * raw_y) / k.s;
    const int64_t screen_y = (k.f + k.d * raw_x + k.e * raw_y) / k.s;
    *x = (int)std::clamp<int64_t>(screen_x, 0, SCREEN_WIDTH - 1);
    *y = (int)std::clamp<int64_t>(screen_y, 0, SCREEN_HEIGHT - 1);
}

static void post_button(Uint8 type, int x, int y)
{
    SDL_Event event;
    SDL_memset(&event, 0, sizeof event);
    event.type = type;
    event.button.type = type;
    event.button.which = 0;
    event.button.button = SDL_BUTTON_LEFT;
    event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    event.button.x = (Uint16)x;
    event.button.y = (Uint16)y;
    SDL_PushEvent(&event);
}

// Takes one event; true when it lifted the stylus.
static bool take_touch_event(const unsigned char *bytes)
{
    const unsigned pressure = bytes[0] | bytes[1] << 8;
    const int raw_x = bytes[2] | bytes[3] << 8, raw_y = bytes[4] | bytes[5] << 8;
    int x, y;
    if (pressure == 0) {
        if (sample_count == 0)
            return false;
        press_position(&x, &y);
        post_button(SDL_MOUSEBUTTONUP, x, y);
        sample_count = next_sample = 0;
        return true;
    }
    if (pressure < PRESSURE_MIN)
        return false;
    samples_x[next_sample] = raw_x;
    samples_y[next_sample] = raw_y;
    next_sample = (next_sample + 1) % SMOOTHING_SAMPLES;
    sample_count = std::min(sample_count + 1, (int)SMOOTHING_SAMPLES);
    // Warping is what moves SDL's own pointer, which the frame reads, and it posts the motion event.
    press_position(&x, &y);
    if (sample_count > 1 && x == shown_x && y == shown_y)
        return false;
    shown_x = x;
    shown_y = y;
    SDL_WarpMouse((Uint16)x, (Uint16)y);
    if (sample_count == 1)
        post_button(SDL_MOUSEBUTTONDOWN, x, y);
    return false;
}

void post_touch_stylus(void)
{
    if (touch_fd < 0)
        return;
    // Step 1. What the device has, after what an earlier lift left; an event cut short at the end of
    // what could be read waits for its rest.
    while (pending_bytes < sizeof pending) {
        const ssize_t got = read(touch_fd, pending + pending_bytes, sizeof pending - pending_bytes);
        if (got <= 0)
            break;
        pending_bytes += (std::size_t)got;
    }
    // Step 2. The whole events, up to a lift: what follows it is the next frame's.
    std::size_t taken = 0;
    while (pending_bytes - taken >= EVENT_BYTES) {
        const bool lifted = take_touch_event(pending + taken);
        taken += EVENT_BYTES;
        if (lifted)
            break;
    }
    std::memmove(pending, pending + taken, pending_bytes - taken);
    pending_bytes -= taken;
}

void close_touch_stylus(void)
{
    if (touch_fd >= 0)
        close(touch_fd);
    touch_fd = -1;
    calibration = raw_range;
    pending_bytes = 0;
    sample_count = next_sample = 0;
}
