// The sound effects: their files, the voices of the mixer, the audio device (SDL's, or the OSS writer on
// the handheld) and the player's switch and volume.
#include "app/device/sound.h"

#include "app/device/oss_writer.h"
#include "app/device/wav_file.h"
#include "app/device/whole_file.h"

#include <SDL/SDL.h>

#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <string>
#include <unistd.h>
#include <vector>

enum {
    DEVICE_SAMPLES = 512,  // a buffer of 23 ms: an effect starts within about a frame and a half
    MAX_SOUND_BYTES = 44 + 2 * MAX_SOUND_SAMPLES + 1024,
};

int sound_on = 0;
int sound_volume = DEFAULT_VOLUME;

// One effect playing: its samples and how far it has got; free when at reaches length.
struct Voice {
    const int16_t *samples;
    int length;
    int at;
};

static std::vector<int16_t> clips[SOUND_EFFECTS];  // empty while the effects are not loaded
static Voice voices[MIXER_VOICES];                 // shared with SDL's audio thread, under its lock
static int device_open = 0;
static int silence_told = 0;  // the line saying why the game is silent was printed

const char *sound_file(SoundEffect effect)
{
    static const char *const names[SOUND_EFFECTS] = {
        "carta.wav",  "captura.wav", "escoba.wav",   "escobamano.wav", "robo.wav",
        "cursor.wav", "logro.wav",   "victoria.wav", "derrota.wav",    "volumen.wav",
    };
    return effect >= 0 && effect < SOUND_EFFECTS ? names[effect] : "";
}

int volume_gain(int step)
{
    if (step < 1 || step > VOLUME_STEPS)
        return 0;
    return step * step * 256 / (VOLUME_STEPS * VOLUME_STEPS);
}

static void free_effects(void)
{
    for (Voice &voice : voices)
        voice = Voice{nullptr, 0, 0};
    for (std::vector<int16_t> &clip : clips)
        std::vector<int16_t>().swap(clip);
}

const char *load_sound_effects(const char *folder)
{
    static std::string reason;
    free_effects();
    for (int e = 0; e < SOUND_EFFECTS; e++) {
        const std::string path = std::string(folder) + "/" + sound_file((SoundEffect)e);
        std::vector<unsigned char> bytes;
        const char *why = nullptr;
        if (!read_whole_file(path, bytes, MAX_SOUND_BYTES))
            reason = "cannot read " + path;
        else if ((why = parse_wav(bytes.data(), bytes.size(), clips[e])) != nullptr)
            reason = path + " is damaged: " + why;
        else
            continue;
        free_effects();
        return reason.c_str();
    }
    return nullptr;
}

void queue_sound(SoundEffect effect)
{
    if (effect < 0 || effect >= SOUND_EFFECTS || clips[effect].empty())
        return;
    // A free voice, else the one furthest along, whose end is missed least.
    Voice *chosen = &voices[0];
    for (Voice &voice : voices) {
        if (voice.at >= voice.length) {
            chosen = &voice;
            break;
        }
        if (voice.at > chosen->at)
            chosen = &voice;
    }
    *chosen = Voice{clips[effect].data(), (int)clips[effect].size(), 0};
}

void mix_sound(int16_t *out, int count)
{
    // Summed in whole numbers a block at a time, then scaled by the volume and held to 16 bits.
    enum { BLOCK = 256 };
    const int gain = volume_gain(sound_volume);
    while (count > 0) {
        const int n = count < BLOCK ? count : BLOCK;
        int32_t sum[BLOCK] = {0};
        for (Voice &voice : voices) {
            const int take = voice.length - voice.at < n ? voice.length - voice.at : n;
            const int16_t *from = voice.samples + voice.at;
            for (int i = 0; i < take; i++)
                sum[i] += from[i];
            if (take > 0)
                voice.at += take;
        }
        for (int i = 0; i < n; i++) {
            const int32_t v = sum[i] * gain / 256;
            out[i] = (int16_t)(v > 32767 ? 32767 : v < -32768 ? -32768 : v);
        }
        out += n;
        count -= n;
    }
}

#ifdef TOLVANDA_OSS_SOUND
// The handheld's SDL runs no audio thread: the frame loop writes the mix to OSS itself, to the device SDL's
// own OSS driver would take.
static const char *open_device(void)
{
    const char *path = getenv("AUDIODEV");
    return open_oss_writer(path && *path ? path : "/dev/dsp", mix_sound);
}

static void close_device(void)
{
    close_oss_writer();
}

static const char *run_device(void)
{
    return write_oss_frame();
}

static void lock_device(void) {}

static void unlock_device(void) {}
#else
static int device_paused = 0;  // opened since the last frame

static void audio_callback(void *, Uint8 *stream, int length)
{
    // SDL hands over a buffer of its own allocation, aligned for any type, that holds 16-bit samples.
    mix_sound(static_cast<int16_t *>(static_cast<void *>(stream)), length / 2);
}

// SDL's device in our files' own format, so that SDL converts whatever the hardware wants.
static const char *open_device(void)
{
    static std::string reason;
    SDL_AudioSpec wanted = {};
    wanted.freq = SOUND_RATE;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = 1;
    wanted.samples = DEVICE_SAMPLES;
    wanted.callback = audio_callback;
    // Where there is no card, the sound library beneath SDL prints lines of its own while it looks for
    // one; the game's one line says what matters, so stderr is shut for the open.
    const int saved = dup(2), quiet = open("/dev/null", O_WRONLY);
    if (saved >= 0 && quiet >= 0)
        dup2(quiet, 2);
    const bool opened = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 && SDL_OpenAudio(&wanted, nullptr) == 0;
    if (saved >= 0) {
        dup2(saved, 2);
        close(saved);
    }
    if (quiet >= 0)
        close(quiet);
    if (!opened) {
        reason = std::string("no audio device (") + SDL_GetError() + ")";
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return reason.c_str();
    }
    // SDL opens it paused; it plays from the next frame on.
    device_paused = 1;
    return nullptr;
}

static void close_device(void)
{
    SDL_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

static const char *run_device(void)
{
    if (device_paused)
        SDL_PauseAudio(0);
    device_paused = 0;
    return nullptr;
}

static void lock_device(void)
{
    SDL_LockAudio();
}

static void unlock_device(void)
{
    SDL_UnlockAudio();
}
#endif

// Says once a run why the game is silent: a player who switches on again has been told.
static void tell_silence(const char *why)
{
    if (!silence_told)
        fprintf(stderr, "tolvanda: no sound: %s\n", why);
    silence_told = 1;
}

// The effects, read once, and the device; silent with the reason told when either is missing.
static void open_sound(void)
{
    if (device_open)
        return;
    const char *why = clips[0].empty() ? load_sound_effects("sounds") : nullptr;
    if (!why)
        why = open_device();
    if (why)
        tell_silence(why);
    else
        device_open = 1;
}

// The device let go of and what played silenced; the effects stay for the next switch on.
static void close_sound(void)
{
    if (device_open)
        close_device();
    device_open = 0;
    for (Voice &voice : voices)
        voice.at = voice.length;
}

bool start_sound(void)
{
    if (sound_on)
        open_sound();
    return device_open || !sound_on;
}

void feed_sound(void)
{
    if (!device_open)
        return;
    if (const char *why = run_device()) {
        device_open = 0;
        tell_silence(why);
    }
}

void stop_sound(void)
{
    close_sound();
    free_effects();
}

void play_sound(SoundEffect effect)
{
    if (!sound_on || !device_open)
        return;
    lock_device();
    queue_sound(effect);
    unlock_device();
}

void toggle_sound(void)
{
    sound_on = !sound_on;
    if (sound_on) {
        open_sound();
        play_sound(SOUND_VOLUME);
    } else {
        close_sound();
    }
}

void step_volume(int delta)
{
    int step = sound_volume + delta;
    step = step < 1 ? 1 : step > VOLUME_STEPS ? VOLUME_STEPS : step;
    if (device_open)
        lock_device();
    sound_volume = step;
    if (device_open)
        unlock_device();
    play_sound(SOUND_VOLUME);
}

void reset_sound(void)
{
    stop_sound();
    sound_on = 0;
    sound_volume = DEFAULT_VOLUME;
    silence_told = 0;
}
