// The game's mix written to an OSS device by the frame loop itself, for the handheld, whose SDL has no
// audio thread: once a frame, never waiting on the device. A file or a pipe stands in for a card; it is
// given the samples of each frame by a clock of whole frames, so that a replay writes the same bytes on
// every machine.
#pragma once

#include <cstdint>

// Opens path for 16-bit little-endian mono at SOUND_RATE, without blocking; the frames' samples come
// from mix, which fills out with count samples. NULL, or why not (in static
// storage, valid until the next call): it cannot be opened, or it is a card that refuses the format.
const char *open_oss_writer(const char *path, void (*mix)(int16_t *out, int count));
// One frame: mixes what a card has room for, or a stand-in's samples of one more frame (frame k of the
// device ends with floor(k * SOUND_RATE * FRAME_MS / 1000) samples mixed), and writes as much as the device
// takes, what waits from earlier frames first. NULL; or why the device failed, having closed it.
const char *write_oss_frame(void);
// Closes the device, dropping what it had not taken. Nothing when none is open.
void close_oss_writer(void);
// Whether a card's answer to the format asked is one the writer can play: the format and mono exactly,
// the rate within 2% (a card may round it; the pitch moves less than a third of a semitone).
bool oss_format_usable(int format, int channels, int rate);
