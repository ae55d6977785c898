// What the rules stop to show, on the screen: each kind's text and place, and its frames counted out by
// the frame loop, one frame per run, while only the window's own events are taken.
#pragma once

#include "game/rules.h"

#include <SDL/SDL.h>

// Shows display: redraws the screen (the winner's line goes over the picture already there), lays the
// kind's text over it and starts counting out its frames. Nothing for DISPLAY_NONE. Once the window is
// closed nothing more is shown: the rules are called again until they have nothing to show.
void show_display(Display display);
// Whether a display is counting out its frames: the frame loop runs them, and takes no taps or keys.
bool display_running(void);
// A frame of the running display, in the frame loop's frame: its end (set by the display's first frame,
// 10 ms a frame from there), then before the frame's sleep the popup drawn, the flip when due and the
// window's close and uncovering taken, and after it the frame counted. After its last frame the rules
// go on: the next display starts in the same frame, or with nothing more to show the frame loop's
// redraw ends the frame.
Uint32 display_frame_end(void);
void draw_display_frame(Uint32 frame_end);
void end_display_frame(void);
// Sets the display back to its program-start state: none running.
void reset_display(void);
