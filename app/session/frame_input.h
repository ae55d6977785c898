// Where the frame loop's input and clock come from: the device; the device with every event taken
// written to a file; or such a file played back, with a clock that reads the frame count times 10 ms so
// that a replay gives the same frames however fast it runs. Without options, only the device.
#pragma once

#include <SDL/SDL.h>

struct RunOptions;

// Sets the session up before start-up: reads the replay (false after printing its fault, status 2) or
// opens the recording and the frames' folder (false after printing why, status 1).
bool begin_session(const RunOptions &options, int *status);
// The dice's seed: a replay's, --seed's, or the time.
unsigned int dice_seed(void);
// Milliseconds for whatever paces the game: SDL's clock, or the frame count times 10 in a replay.
Uint32 frame_clock(void);
// Starts the next frame (the frame loop's, or one of a display's): moves the count on and feeds the
// sound's device.
void begin_frame(void);
// The frame's pointer: where the device's is, or in a replay where the last tap was.
void read_pointer(int *x, int *y);
// The next event for the frame loop, as SDL_PollEvent: the device's, or in a replay the file's that are
// due. A recording writes each one taken that the game acts on.
bool take_event(SDL_Event *event);
// True when the window was closed during a display (taking that event only), or a replay says so.
bool take_display_quit(void);
// Sleeps until frame_clock reaches deadline; a fast replay does not sleep.
void wait_for(Uint32 deadline);
// The screen was flipped: a dump of the frames writes it.
void frame_shown(SDL_Surface *surface);
// Ends the recording with the last frame's number and closes its file. False, after saying so, when a
// replay ran into its recording's end before the game quit by itself: the two went apart.
bool end_session(void);
// Sets the session back to the program's start: the device alone.
void reset_session(void);
