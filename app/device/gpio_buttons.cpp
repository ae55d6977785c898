// Reading the handheld's button state word and posting its changes as joystick events.
#include "app/device/gpio_buttons.h"

#include "game/bytes.h"

#include <SDL/SDL.h>

#include <fcntl.h>
#include <unistd.h>

// The layout, from a published developers' header for these devices and not checked on one: bit n is
// button n for 0 (up) to 15 (Y), then volume up bit 23, volume down bit 22, stick press bit 27. A set
// bit is a button held down.
static const uint8_t button_bits[GPIO_BUTTON_COUNT] = {
    0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 23, 22, 27,
};

static int gpio_fd = -1;
static uint32_t held = 0;  // the last word read, the buttons then down

uint32_t gpio_button_bit(int button)
{
    return button >= 0 && button < GPIO_BUTTON_COUNT ? UINT32_C(1) << button_bits[button] : 0;
}

bool open_gpio_buttons(const char *path)
{
    close_gpio_buttons();
    gpio_fd = open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    return gpio_fd >= 0;
}

void post_gpio_buttons(void)
{
    // The device answers each read with its present state, a word in its ARM's little-endian order; a
    // short read leaves the state as it was.
    uint8_t bytes[4];
    if (gpio_fd < 0 || read(gpio_fd, bytes, sizeof bytes) != (ssize_t)sizeof bytes)
        return;
    const uint32_t word = get_le32(bytes);
    const uint32_t changed = word ^ held;
    held = word;
    for (int button = 0; button < GPIO_BUTTON_COUNT; button++) {
        if (!(changed & gpio_button_bit(button)))
            continue;
        SDL_Event event;
        SDL_memset(&event, 0, sizeof event);
        const bool down = (word & gpio_button_bit(button)) != 0;
        event.type = down ? SDL_JOYBUTTONDOWN : SDL_JOYBUTTONUP;
        event.jbutton.type = event.type;
        event.jbutton.which = 0;
        event.jbutton.button = (Uint8)button;
        event.jbutton.state = down ? SDL_PRESSED : SDL_RELEASED;
        SDL_PushEvent(&event);
    }
}

void close_gpio_buttons(void)
{
    if (gpio_fd >= 0)
        close(gpio_fd);
    gpio_fd = -1;
    held = 0;
}
