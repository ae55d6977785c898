// The handheld's button state word read from a stand-in file of words: each change becomes the
// joystick 0 event the frame loop handles, in the layout the device's header gives.
#include "app/device/gpio_buttons.h"
#include "screen_fixture.h"

#include <SDL/SDL.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>
#include <vector>

// On the game's real screen of the dummy driver, whose SDL queue the events go to.
class GpioButtonsTest : public ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        char name[] = "/tmp/tolvanda-gpio-XXXXXX";
        const int fd = mkstemp(name);
        ASSERT_GE(fd, 0);
        close(fd);
        path = name;
        drain();
    }
    void TearDown() override
    {
        close_gpio_buttons();
        std::remove(path.c_str());
        ScreenTest::TearDown();
    }
    // The stand-in device: words in the device's little-endian order, then any loose bytes.
    void write_words(const std::vector<uint32_t> &words, int loose_bytes = 0)
    {
        std::FILE *file = std::fopen(path.c_str(), "wb");
        for (uint32_t w : words)
            for (int i = 0; i < 4; i++)
                std::fputc((int)(w >> (8 * i) & 0xff), file);
        for (int i = 0; i < loose_bytes; i++)
            std::fputc(0xff, file);
        std::fclose(file);
    }
    // The joystick events posted so far, as "+N" (down) and "-N" (up).
    std::string drain()
    {
        std::string seen;
        SDL_Event e;
        SDL_PumpEvents();
        while (SDL_PeepEvents(&e, 1, SDL_GETEVENT, SDL_ALLEVENTS) > 0) {
            if (e.type == SDL_JOYBUTTONDOWN || e.type == SDL_JOYBUTTONUP) {
                EXPECT_EQ(e.jbutton.which, 0);
                EXPECT_EQ(e.jbutton.state, e.type == SDL_JOYBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED);
                seen += (e.type == SDL_JOYBUTTONDOWN ? "+" : "-") + std::to_string(e.jbutton.button) + " ";
            }
        }
        return seen;
    }
    std::string path;
};

TEST_F(GpioButtonsTest, EachChangeOfTheWordIsOneButtonEvent)
{
    const uint32_t a = 1u << 12, down = 1u << 4, start = 1u << 8;
    write_words({0, a, a | down, a | down, down | start, 0});
    ASSERT_TRUE(open_gpio_buttons(path.c_str()));
    const char *const frames[] = {"", "+12 ", "+4 ", "", "+8 -12 ", "-4 -8 "};
    for (const char *expected : frames) {
        post_gpio_buttons();
        EXPECT_EQ(drain(), expected);
    }
    // The stand-in's end, like a read the device does not answer, changes nothing.
    post_gpio_buttons();
    EXPECT_EQ(drain(), "");
}

TEST_F(GpioButtonsTest, TheWordsBitsAreTheDevicesButtons)
{
    // Bit n is button n up to Y (15); then volume up is bit 23, volume down bit 22, the stick bit 27.
    struct {
        uint32_t word;
        const char *events;
    } cases[] = {
        {1u << 0, "+0 "},
        {1u << 7, "+7 "},
        {1u << 13, "+13 "},
        {1u << 15, "+15 "},
        {1u << 23, "+16 "},
        {1u << 22, "+17 "},
        {1u << 27, "+18 "},
        // Bits of no button are nobody's.
        {1u << 16 | 1u << 21 | 1u << 31, ""},
    };
    for (const auto &c : cases) {
        write_words({c.word});
        ASSERT_TRUE(open_gpio_buttons(path.c_str()));
        post_gpio_buttons();
        EXPECT_EQ(drain(), c.events) << std::hex << c.word;
    }
}

TEST_F(GpioButtonsTest, AMissingDeviceOrAShortWordPostsNothing)
{
    EXPECT_FALSE(open_gpio_buttons("/nonexistent/GPIO"));
    post_gpio_buttons();
    EXPECT_EQ(drain(), "");
    write_words({}, 3);
    ASSERT_TRUE(open_gpio_buttons(path.c_str()));
    post_gpio_buttons();
    EXPECT_EQ(drain(), "");
}
