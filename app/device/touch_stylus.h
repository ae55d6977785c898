// The F200's stylus read from its touch controller (/dev/touchscreen/wm97xx), which the handheld's SDL
// does not read: each frame, a press's samples, smoothed and calibrated, become the mouse events the game
// already handles, so that lifting the stylus taps where it was.
#pragma once

// Starts reading the touch events at device_path, placed on the screen by the calibration in
// pointercal_path; when that cannot be read or is damaged, by the raw range spread over the screen, said
// in one line on stderr. False, reading nothing and saying nothing, when the device cannot be opened.
bool open_touch_stylus(const char *device_path, const char *pointercal_path);
// Reads the events that came since the last call without waiting. A press moves the pointer (a motion
// event) and posts the left button down; each later sample moves it; the lift posts the button up and
// ends the call's reading, so that the frame taps where the stylus was lifted.
void post_touch_stylus(void);
// Stops reading and forgets the press and the calibration.
void close_touch_stylus(void);
