// The frame loop: the pointer, the queued events, the turns due and the redraw, once per frame.
#pragma once

union SDL_Event;

// Acts on one event as the frame loop does.
void handle_event(const SDL_Event &event);
// Takes the queued events and acts on each, up to one whose handling started a display; false when none
// was queued.
bool dispatch_events(void);
// One frame: while a display runs, one of its frames; else pointer, events, the turns due on the game
// screen up to the next display, the redraw when anything changed, and a sleep to the end of its 10 ms.
void run_frame(void);
// Runs frames until quit is requested.
void run_frame_loop(void);
