// The OSS writer of the frame loop: plain Linux calls, no thread, so that it runs on the handheld's
// Linux 2.4 and its single-threaded SDL.
#include "app/device/oss_writer.h"

#include "app/device/frame_pace.h"
#include "app/device/wav_file.h"

#include <cerrno>
#include <csignal>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/ioctl.h>
#include <unistd.h>
#include <vector>
// glibc's name for the kernel's header; musl, the handheld's C library, has only the kernel's.
#if __has_include(<sys/soundcard.h>)
#include <sys/soundcard.h>
#else
#include <linux/soundcard.h>
#endif

enum {
    // Four fragments of 256 bytes: 512 samples, 23 ms, so that an effect queued in a frame is heard
    // within two. OSS takes the request before the format; a card may round it.
    FRAGMENTS_WANTED = (4 << 16) | 8,
    MIX_CHUNK = 512,  // samples mixed at a time
};

// The open device; lives from open_oss_writer to close_oss_writer.
static int device = -1;
static bool is_card = false;                // paced by its free space; else a stand-in, paced by frames
static unsigned clock_rest = 0;             // a stand-in's clock: thousandths of a sample carried over
static std::vector<unsigned char> pending;  // mixed bytes the device has not taken, oldest first
static void (*mix_samples)(int16_t *out, int count);
static std::string device_path;
static std::string reason;

static const char *failed(const std::string &why)
{
    close_oss_writer();
    reason = why;
    return reason.c_str();
}

bool oss_format_usable(int format, int channels, int rate)
{
    const int off = rate > SOUND_RATE ? rate - SOUND_RATE : SOUND_RATE - rate;
    return format == AFMT_S16_LE && channels == 1 && off * 50 <= SOUND_RATE;
}

const char *open_oss_writer(const char *path, void (*mix)(int16_t *out, int count))
{
    close_oss_writer();
    device_path = path;
    mix_samples = mix;
    // Step 1. Non-blocking from the open on: a card that is busy answers at once. A file standing in is
    // added to, so that the sound switched off and on again keeps what was written before.
    device = open(path, O_WRONLY | O_NONBLOCK | O_APPEND);
    if (device < 0)
        return failed(std::string(path) + ": " + std::strerror(errno));

    // Step 2. A small buffer, asked first; a stand-in refuses it like every OSS request.
    int fragments = FRAGMENTS_WANTED;
    ioctl(device, SNDCTL_DSP_SETFRAGMENT, &fragments);

    // Step 3. The format. A file or a pipe knows no OSS request (ENOTTY, or EINVAL): it takes the bytes
    // as they are, by the frames' clock. A pipe whose reader went away then ends the sound, not the game.
    int format = AFMT_S16_LE;
    if (ioctl(device, SNDCTL_DSP_SETFMT, &format) < 0) {
        if (errno != ENOTTY && errno != EINVAL)
            return failed(std::string(path) + ": " + std::strerror(errno));
        signal(SIGPIPE, SIG_IGN);
        is_card = false;
    } else {
        int channels = 1, rate = SOUND_RATE;
        if (ioctl(device, SNDCTL_DSP_CHANNELS, &channels) < 0 || ioctl(device, SNDCTL_DSP_SPEED, &rate) < 0 ||
            !oss_format_usable(format, channels, rate))
            return failed(std::string(path) + " plays no 16-bit mono sound at 22,050 Hz");
        is_card = true;
    }
    return nullptr;
}

const char *write_oss_frame(void)
{
    if (device < 0)
        return nullptr;
    // Step 1. How much to mix: what a card has room for beyond what waits, else one frame of the clock.
    int count = 0;
    if (is_card) {
        audio_buf_info space;
        if (ioctl(device, SNDCTL_DSP_GETOSPACE, &space) == 0 && space.bytes > (int)pending.size())
            count = (space.bytes - (int)pending.size()) / 2;
    } else {
        clock_rest += SOUND_RATE * FRAME_MS;
        count = (int)(clock_rest / 1000);
        clock_rest %= 1000;
    }

    // Step 2. Mixed behind what waits, little-endian whatever the processor.
    while (count > 0) {
        int16_t mixed[MIX_CHUNK];
        const int n = count < MIX_CHUNK ? count : MIX_CHUNK;
        mix_samples(mixed, n);
        const std::size_t at = pending.size();
        pending.resize(at + 2 * (std::size_t)n);
        for (int i = 0; i < n; i++) {
            pending[at + 2 * i] = (unsigned char)((uint16_t)mixed[i] & 0xff);
            pending[at + 2 * i + 1] = (unsigned char)((uint16_t)mixed[i] >> 8);
        }
        count -= n;
    }

    // Step 3. As much as the device takes now; a full one keeps the rest for the next frame.
    std::size_t sent = 0;
    while (sent < pending.size()) {
        const ssize_t n = write(device, pending.data() + sent, pending.size() - sent);
        if (n > 0)
            sent += (std::size_t)n;
        else if (n < 0 && errno == EINTR)
            continue;
        else if (n == 0 || errno == EAGAIN)
            break;
        else
            return failed(device_path + ": " + std::strerror(errno));
    }
    pending.erase(pending.begin(), pending.begin() + (std::ptrdiff_t)sent);
    return nullptr;
}

void close_oss_writer(void)
{
    if (device >= 0)
        close(device);
    device = -1;
    pending.clear();
    clock_rest = 0;
}
