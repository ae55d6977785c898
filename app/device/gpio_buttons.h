// The handheld's buttons read from its button state word (/dev/GPIO), which a stock SDL does not read:
// each frame, every button that went down or up becomes the joystick 0 event the game already handles.
#pragma once

#include <cstdint>

enum { GPIO_BUTTON_COUNT = 19 };

// The state word's bit of each button, 0 up ... 18 stick press; the one place that knows the layout.
uint32_t gpio_button_bit(int button);
// Starts reading the state words at path; false, reading nothing, when it cannot be opened.
bool open_gpio_buttons(const char *path);
// Reads the next state word and posts a joystick 0 button event for each change since the last one.
void post_gpio_buttons(void);
// Stops reading and forgets the last state.
void close_gpio_buttons(void);
