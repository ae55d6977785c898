// The F200's stylus read from stand-in files of touch events and pointercal files: the mouse events
// posted and where they put SDL's pointer, which is where the frame taps.
#include "app/device/touch_stylus.h"
#include "screen_fixture.h"

#include <SDL/SDL.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <unistd.h>
#include <vector>

// One event of the device: pressure, raw x and y.
struct Touch {
    unsigned pressure, x, y;
};

static Touch pressed(unsigned x, unsigned y)
{
    return {500, x, y};
}
static const Touch lifted = {0, 0, 0};

// The size of one of the device's events, for stand-ins cut short anywhere in one.
enum { EVENT_BYTES_FOR_TEST = 16 };

// On the game's real screen of the dummy driver, whose SDL queue and pointer the reader moves.
class TouchStylusTest : public ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        char name[] = "/tmp/tolvanda-touch-XXXXXX";
        ASSERT_NE(mkdtemp(name), nullptr);
        dir = name;
        device = dir + "/wm97xx";
        pointercal = dir + "/pointercal";
        SDL_WarpMouse(0, 0);
        drain();
    }
    void TearDown() override
    {
        close_touch_stylus();
        std::remove(device.c_str());
        std::remove(pointercal.c_str());
        rmdir(dir.c_str());
        ScreenTest::TearDown();
    }
    // The stand-in device: 16-byte records in the little-endian layout of the handheld, a made-up
    // timestamp in the last 8 bytes, then any loose bytes of a record cut short.
    void write_touches(const std::vector<Touch> &touches, int loose_bytes = 0)
    {
        std::FILE *file = std::fopen(device.c_str(), "wb");
        unsigned stamp = 0;
        for (const Touch &t : touches) {
            const unsigned words[4] = {t.pressure, t.x, t.y, 0};
            for (unsigned w : words) {
                std::fputc((int)(w & 0xff), file);
                std::fputc((int)(w >> 8 & 0xff), file);
            }
            for (int i = 0; i < 8; i++)
                std::fputc((int)((stamp += 37) & 0xff), file);
        }
        for (int i = 0; i < loose_bytes; i++)
            std::fputc(0x7f, file);
        std::fclose(file);
    }
    void write_pointercal(const std::string &text)
    {
        std::FILE *file = std::fopen(pointercal.c_str(), "wb");
        std::fwrite(text.data(), 1, text.size(), file);
        std::fclose(file);
    }
    // Opens the stand-in with the pointercal as it is, and returns what open said on stderr.
    std::string open_reader()
    {
        testing::internal::CaptureStderr();
        const bool opened = open_touch_stylus(device.c_str(), pointercal.c_str());
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_TRUE(opened);
        return said;
    }
    // The mouse events posted so far, as "move X,Y", "down X,Y" and "up X,Y", then "at X,Y" for SDL's
    // pointer, which the frame reads.
    std::string drain()
    {
        std::string seen;
        SDL_Event e;
        SDL_PumpEvents();
        while (SDL_PeepEvents(&e, 1, SDL_GETEVENT, SDL_ALLEVENTS) > 0) {
            if (e.type == SDL_MOUSEMOTION)
                seen += "move " + std::to_string(e.motion.x) + "," + std::to_string(e.motion.y) + " ";
            if (e.type == SDL_MOUSEBUTTONDOWN || e.type == SDL_MOUSEBUTTONUP) {
                EXPECT_EQ(e.button.button, SDL_BUTTON_LEFT);
                EXPECT_EQ(e.button.state, e.type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED);
                seen += (e.type == SDL_MOUSEBUTTONDOWN ? "down " : "up ") + std::to_string(e.button.x) + "," +
                        std::to_string(e.button.y) + " ";
            }
        }
        int x, y;
        SDL_GetMouseState(&x, &y);
        return seen + "at " + std::to_string(x) + "," + std::to_string(y);
    }
    std::string post() { return post_touch_stylus(), drain(); }

    std::string dir, device, pointercal;
};

TEST_F(TouchStylusTest, APressMovesThePointerAndItsLiftTapsWhereTheStylusWas)
{
    // x' = (C + A*x + B*y) / S, y' = (F + D*x + E*y) / S: raw (1100, 1050) is the screen's (100, 100).
    write_pointercal("10 0 -1000 0 10 -500 100\n");
    // A press whose raw readings wander a little, with one wild reading the smoothing must not follow,
    // then its lift; a second tap waits behind it.
    write_touches({pressed(1100, 1050), pressed(1110, 1050), pressed(4000, 200), pressed(1120, 1060),
                   pressed(1120, 1060), lifted, pressed(2100, 2050), lifted});
    EXPECT_EQ(open_reader(), "");
    EXPECT_EQ(post(), "move 100,100 down 100,100 move 101,100 move 102,100 up 102,100 at 102,100");
    // The lift ended the frame's reading: the second tap is the next frame's, at its own position.
    EXPECT_EQ(post(), "move 200,200 down 200,200 up 200,200 at 200,200");
    EXPECT_EQ(post(), "at 200,200");
}

TEST_F(TouchStylusTest, TheCalibrationPlacesTheStylusAndTheScreenHoldsIt)
{
    // Each row: a pointercal, one raw reading, where its tap lands.
    struct {
        const char *name, *pointercal;
        Touch touch;
        const char *tap;
    } cases[] = {
        {"constants third in their rows", "1 0 20 0 1 10 1", pressed(100, 50), "up 120,60"},
        {"axes crossed, as a turned screen", "0 1 0 1 0 0 1", pressed(30, 200), "up 200,30"},
        // x takes 2y and y takes none of x: the cross terms are read in their own places.
        {"a lean of x alone", "1 2 0 0 1 0 1", pressed(10, 10), "up 30,10"},
        {"mirrored, at 65536", "-5120 0 20971520 0 3840 0 65536", pressed(1024, 2048), "up 240,120"},
        {"largest numbers", "2147483647 0 0 0 2147483647 0 2147483647", pressed(300, 5), "up 300,5"},
        {"with the resolution it was made on", "1 0 0 0 1 0 1 320 240", pressed(7, 9), "up 7,9"},
        {"left of and above the screen", "1 0 -500 0 1 -500 1", pressed(100, 100), "up 0,0"},
        {"right of and below the screen", "1 0 0 0 1 0 1", pressed(4095, 4095), "up 319,239"},
        {"negative divisor", "1 0 0 0 1 0 -1", pressed(50, 50), "up 0,0"},
    };
    for (const auto &c : cases) {
        write_pointercal(c.pointercal);
        write_touches({c.touch, lifted});
        EXPECT_EQ(open_reader(), "") << c.name;
        const std::string events = post();
        const std::size_t up = events.find("up ");
        ASSERT_NE(up, std::string::npos) << c.name << ": " << events;
        EXPECT_EQ(events.substr(up, events.find(' ', up + 3) - up), c.tap) << c.name;
        SDL_WarpMouse(0, 0);
        drain();
    }
}

TEST_F(TouchStylusTest, WithoutAGoodPointercalTheRawRangeFillsTheScreen)
{
    using namespace std::string_literals;
    // Raw 0-4095 spread over 320 x 240: raw (2048, 1024) is the screen's (160, 60).
    struct {
        const char *name;
        bool present;
        std::string pointercal;
        const char *said;
    } cases[] = {
        {"missing", false, "", "no calibration to read"},
        {"empty", true, "", "no calibration to read"},
        {"cut short", true, "-5120 0 20971520 0 3840", "not a calibration"},
        {"eight numbers", true, "1 0 0 0 1 0 1 320", "not a calibration"},
        {"ten numbers", true, "1 0 0 0 1 0 1 320 240 0", "not a calibration"},
        {"not numbers", true, "a b c d e f g", "not a calibration"},
        {"a number with a tail", true, "1 0 0 0 1 0 1x", "not a calibration"},
        {"a divisor of 0", true, "1 0 0 0 1 0 0", "not a calibration"},
        {"beyond 32 bits", true, "99999999999 0 0 0 1 0 1", "not a calibration"},
        {"binary", true, "\x01\x02\xff\x80", "not a calibration"},
        {"a byte 0 before junk", true, "1 0 0 0 1 0 1\0junk"s, "not a calibration"},
    };
    for (const auto &c : cases) {
        std::remove(pointercal.c_str());
        if (c.present)
            write_pointercal(c.pointercal);
        write_touches({pressed(2048, 1024), pressed(4095, 4095), lifted});
        const std::string said = open_reader();
        EXPECT_EQ(said,
                  "tolvanda: " + pointercal + ": " + c.said + "; the stylus's raw 0-4095 is spread over the screen\n")
            << c.name;
        EXPECT_EQ(post(), "move 160,60 down 160,60 move 319,239 up 319,239 at 319,239") << c.name;
        SDL_WarpMouse(0, 0);
        drain();
    }
}

TEST_F(TouchStylusTest, LightTouchesAndCutEventsAreDropped)
{
    write_pointercal("1 0 0 0 1 0 10\n");
    // Light readings wander anywhere: they neither start a press nor move one nor lift it. The last
    // event is cut short, as a device file read at a bad moment would leave it.
    write_touches({{5, 3000, 3000},
                   pressed(1000, 1000),
                   {15, 3190, 2390},
                   pressed(1000, 1000),
                   lifted,
                   {1, 10, 10},
                   lifted,
                   pressed(500, 500)},
                  10);
    EXPECT_EQ(open_reader(), "");
    EXPECT_EQ(post(), "move 100,100 down 100,100 up 100,100 at 100,100");
    // A lift with no press lifts nothing; the press after it stays down, its cut-off rest never comes.
    EXPECT_EQ(post(), "move 50,50 down 50,50 at 50,50");
    EXPECT_EQ(post(), "at 50,50");
    EXPECT_EQ(post(), "at 50,50");

    // The lightest press that counts (16) is a press, the one under it (15) was not.
    write_touches({{16, 2000, 2000}, lifted});
    EXPECT_EQ(open_reader(), "");
    EXPECT_EQ(post(), "move 200,200 down 200,200 up 200,200 at 200,200");
}

TEST_F(TouchStylusTest, WithoutTheDeviceNothingIsReadOrSaid)
{
    write_pointercal("not read at all");
    testing::internal::CaptureStderr();
    EXPECT_FALSE(open_touch_stylus((dir + "/absent").c_str(), pointercal.c_str()));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(post(), "at 0,0");
    // Nor with a device that has nothing to say.
    write_touches({}, 15);
    EXPECT_EQ(open_reader(),
              "tolvanda: " + pointercal + ": not a calibration; the stylus's raw 0-4095 is spread over the screen\n");
    EXPECT_EQ(post(), "at 0,0");
}

TEST_F(TouchStylusTest, AnyBytesAndAnyCalibrationKeepThePointerOnTheScreen)
{
    // Random streams, many of them with a last event cut short, under random calibrations (whole numbers
    // of any size, some of them no calibration at all): every position on the screen, and the button
    // always down before it comes up.
    std::mt19937 dice(17);
    const auto word = [](std::mt19937 &d) { return (unsigned)(d() & 0xffff); };
    for (int round = 0; round < 200; round++) {
        std::string calibration;
        for (int i = 0; i < 7; i++)
            calibration += std::to_string((int32_t)dice()) + " ";
        write_pointercal(round % 10 ? calibration : std::string(1, (char)dice()));
        std::vector<Touch> touches;
        for (int i = dice() % 40; i > 0; i--)
            touches.push_back({dice() % 4 ? word(dice) : 0, word(dice), word(dice)});
        write_touches(touches, (int)(dice() % EVENT_BYTES_FOR_TEST));
        testing::internal::CaptureStderr();
        ASSERT_TRUE(open_touch_stylus(device.c_str(), pointercal.c_str()));
        testing::internal::GetCapturedStderr();
        bool down = false;
        for (int frame = 0; frame < 45; frame++) {
            post_touch_stylus();
            SDL_Event e;
            SDL_PumpEvents();
            while (SDL_PeepEvents(&e, 1, SDL_GETEVENT, SDL_ALLEVENTS) > 0) {
                if (e.type == SDL_MOUSEMOTION) {
                    EXPECT_LT(e.motion.x, SCREEN_WIDTH);
                    EXPECT_LT(e.motion.y, SCREEN_HEIGHT);
                }
                if (e.type == SDL_MOUSEBUTTONDOWN || e.type == SDL_MOUSEBUTTONUP) {
                    EXPECT_LT(e.button.x, SCREEN_WIDTH);
                    EXPECT_LT(e.button.y, SCREEN_HEIGHT);
                    EXPECT_EQ(down, e.type == SDL_MOUSEBUTTONUP) << "round " << round;
                    down = e.type == SDL_MOUSEBUTTONDOWN;
                }
            }
        }
    }
}
