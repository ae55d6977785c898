// Bringing the program up and handing over to the device's menu program at the end.
#pragma once

// Start-up in its fixed order: SDL, the screen, the font, the achievements, the pictures, the settings
// of the last run and the sound. Returns true when the frame loop can run; otherwise false with the
// program's exit status in *status.
bool start_up(int *status);
// Frees the pictures, closes the audio device and replaces the process with the device's menu program;
// returns the exit status (0) only when that hand-over fails, as it does on a desktop.
int shut_down(void);
// Shuts SDL down (harmless when it never started) and returns status, for main to return.
int end_program(int status);
