// The game's sound effects: read from sounds/ when the sound is first on, and mixed a few voices at once,
// at the player's volume, by SDL's audio thread or, on the handheld, by the frame loop's OSS writer. The
// device is open only while the switch is on. Without a device or with a missing or damaged file the
// game plays on silent; with the switch off nothing is played.
#pragma once

#include <cstdint>

struct MoveEvent;

enum SoundEffect {
    SOUND_LAY,  // a card laid on the table
    SOUND_CAPTURE,
    SOUND_SWEEP,    // a capture or a steal that empties the table
    SOUND_OPENING,  // the sweep of a new hand's opening table
    SOUND_STEAL,
    SOUND_CURSOR,  // the key cursor's step
    SOUND_UNLOCK,  // an achievement's popup begins
    SOUND_WIN,     // the human's side has won the match
    SOUND_LOSE,
    SOUND_VOLUME,  // a step of the volume, at the new volume
    SOUND_EFFECTS,
};

enum {
    VOLUME_STEPS = 5,
    DEFAULT_VOLUME = 4,
    MIXER_VOICES = 4,  // effects heard at once; a fifth takes the place of the one furthest along
};

extern int sound_on;      // the menu's switch: 1 plays effects, 0 keeps silent
extern int sound_volume;  // 1 to VOLUME_STEPS

// The file of each effect, relative to the play directory.
const char *sound_file(SoundEffect effect);
// What the mixer multiplies by at a volume step, in 256ths: the square of the step's share, so that
// each step sounds about as much louder as the last.
int volume_gain(int step);

// After the remembered settings: when they have the sound on, reads every effect and opens the audio
// device. Returns false, having printed one line on stderr (once a run, here or at a later switch on),
// when the sound is on and the game must stay silent; the switch and the volume work all the same.
bool start_sound(void);
// Once a frame, from the frame loop: the OSS writer gives the device what it has room for; SDL's device,
// opened since the last frame, starts to play.
void feed_sound(void);
// Closes the device and frees the effects.
void stop_sound(void);
// Plays effect when the switch is on and the device open; the frame goes on at once.
void play_sound(SoundEffect effect);
// The sound of an engine event, bound to engine_output.move_event.
void play_event_sound(const MoveEvent *event);
// The sound of an achievement's popup as it begins (id 0, the greeting, has none).
void play_popup_sound(int id);
// The menu's switch: off silences what plays and closes the device, on opens it and plays the volume's
// sound as a sign.
void toggle_sound(void);
// One step of the volume up (+1) or down (-1), within 1 to VOLUME_STEPS, with the volume's sound.
void step_volume(int delta);

// The mixer itself, also without a device: effects read from folder (NULL or a reason, as start_sound
// prints it), a voice queued, and count samples mixed at the current volume, as the device's side does.
const char *load_sound_effects(const char *folder);
void queue_sound(SoundEffect effect);
void mix_sound(int16_t *out, int count);
// Silences and frees everything and sets the switch and volume back to their program-start values.
void reset_sound(void);
