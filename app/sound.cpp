// The sound effects: their files, the voices of the mixer, the audio device and the player's switch
// and volume.
#include "app/sound.h"

#include "app/wav_file.h"
#include "app/whole_file.h"

#include <SDL/SDL.h>

#include <cstdio>
#include <string>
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
static Voice voices[MIXER_VOICES];                 // shared with the audio thread, under its lock
static int device_open = 0;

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

static void audio_callback(void *, Uint8 *stream, int length)
{
    // SDL hands over a buffer of its own allocation, aligned for any type, that holds 16-bit samples.
    mix_sound(static_cast<int16_t *>(static_cast<void *>(stream)), length / 2);
}

bool start_sound(void)
{
    // Step 1. The effects, all of them or none.
    if (const char *why = load_sound_effects("sounds")) {
        fprintf(stderr, "tolvanda: no sound: %s\n", why);
        return false;
    }
    // Step 2. The device, in our files' own format, so that SDL converts whatever the hardware wants.
    SDL_AudioSpec wanted = {};
    wanted.freq = SOUND_RATE;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = 1;
    wanted.samples = DEVICE_SAMPLES;
    wanted.callback = audio_callback;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) < 0 || SDL_OpenAudio(&wanted, nullptr) < 0) {
        fprintf(stderr, "tolvanda: no sound: no audio device (%s)\n", SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        free_effects();
        return false;
    }
    device_open = 1;
    SDL_PauseAudio(0);
    return true;
}

void stop_sound(void)
{
    if (device_open) {
        SDL_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        device_open = 0;
    }
    free_effects();
}

void play_sound(SoundEffect effect)
{
    if (!sound_on || !device_open)
        return;
    SDL_LockAudio();
    queue_sound(effect);
    SDL_UnlockAudio();
}

void toggle_sound(void)
{
    sound_on = !sound_on;
    if (sound_on) {
        play_sound(SOUND_VOLUME);
    } else if (device_open) {
        SDL_LockAudio();
        for (Voice &voice : voices)
            voice.at = voice.length;
        SDL_UnlockAudio();
    }
}

void step_volume(int delta)
{
    int step = sound_volume + delta;
    step = step < 1 ? 1 : step > VOLUME_STEPS ? VOLUME_STEPS : step;
    if (device_open)
        SDL_LockAudio();
    sound_volume = step;
    if (device_open)
        SDL_UnlockAudio();
    play_sound(SOUND_VOLUME);
}

void reset_sound(void)
{
    stop_sound();
    sound_on = 0;
    sound_volume = DEFAULT_VOLUME;
}
