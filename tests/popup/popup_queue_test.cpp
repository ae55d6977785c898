// The popup's queue: the description split, each entry's timeline, the start-time rules, switching off.
#include "popup_fixture.h"

#include "exp/state.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

// Pins down when a popup entry starts, moves through its phases and leaves the queue. The tests
// add entries with exp_popup_notify, step time with draw_at, then read popup_queue directly or
// look for the badge on screen. Frames drive the queue: the first frame at or past the front
// entry's end removes it, and the next entry is timed from that same frame. The greeting tests
// reach the queue through a session start and exp_set_callback.
TEST(SplitDescription, CutsAtTheLastSpaceAmongTheFirst49Characters)
{
    // Up to 48 characters stay whole. Longer text is cut at the last space at index 1 to 48, and
    // that space is dropped: "uno dos " and 41 c's has it at 7, giving "uno dos" and the c's.
    // Without such a space both lines come out empty.
    const std::string a48(48, 'a');
    const std::string b60(60, 'b');
    struct Case {
        const char *name;
        std::string text, line1, line2;
    } cases[] = {
        {"empty", "", "", ""},
        {"48 characters stay one line", a48, a48, ""},
        {"48 characters with spaces stay one line", "uno dos " + std::string(40, 'c'),
         "uno dos " + std::string(40, 'c'), ""},
        {"49 characters cut at the space at 48", a48 + " ", a48, ""},
        {"49 characters cut at the last space", "uno dos " + std::string(41, 'c'), "uno dos", std::string(41, 'c')},
        {"a space at 49 is too far", "x " + std::string(47, 'y') + " z", "x", std::string(47, 'y') + " z"},
        {"the second line is not cut again", "corto " + b60 + " " + b60, "corto", b60 + " " + b60},
        {"no space at all", b60, "", ""},
        {"a space only at 0 does not count", " " + b60, "", ""},
        {"a space only past 48 does not count", std::string(49, 'd') + " fin", "", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Old text in both outputs shows that they are overwritten even when the result is empty.
        std::string line1 = "old", line2 = "old";
        split_description(c.text.c_str(), line1, line2);
        EXPECT_EQ(line1, c.line1);
        EXPECT_EQ(line2, c.line2);
    }
}

class PopupQueue : public PopupScreen {};

// The boundaries are offsets from start: 150 ms rising, 150 widening, 2150 for a title, 2150 for a
// description and 200 sinking, 4800 in all. A missing text, or one that can't be cut, adds
// nothing, so its phase ends where the one before it did: a title alone gives 2450, 2450, 2650.
TEST_F(PopupQueue, EachEntryStoresItsOwnPhaseBoundaries)
{
    const std::string long_without_space(60, 'x');
    struct Case {
        const char *name, *title, *description;
        Uint32 title_end, text_end, end;
    } cases[] = {
        {"title and description: 4800 ms", "Siete de oros", "Captura el siete de oros", 2450, 4600, 4800},
        {"title, no description", "Siete de oros", nullptr, 2450, 2450, 2650},
        {"title, empty description", "Siete de oros", "", 2450, 2450, 2650},
        {"title, description without a place to cut", "Siete de oros", long_without_space.c_str(), 2450, 2450, 2650},
        {"empty title, description", "", "Captura el siete de oros", 300, 2450, 2650},
        {"no title, description", nullptr, "Captura el siete de oros", 300, 2450, 2650},
        {"nothing at all", nullptr, nullptr, 300, 300, 500},
    };
    Uint32 now = 7000;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        test_now = now;
        exp_popup_notify(4, 25, c.title, c.description);
        const PopupEntry &e = popup_queue.back();
        EXPECT_EQ(e.id, 4);
        EXPECT_EQ(e.points, 25);
        EXPECT_EQ(e.title, c.title ? c.title : "");
        EXPECT_EQ(e.start, now);
        EXPECT_EQ(e.rise_end, 150u);
        EXPECT_EQ(e.widen_end, 300u);
        EXPECT_EQ(e.title_end, c.title_end);
        EXPECT_EQ(e.text_end, c.text_end);
        EXPECT_EQ(e.end, c.end);
        now += 10;
    }
}

// A late frame delays everything behind it. The first entry runs from 9000 to 13800, but the frame
// that removes it comes at 13850, so the second starts there and ends at 18650. The third has no
// description and ends 2650 later, at 21300.
TEST_F(PopupQueue, EntriesRunOneAfterAnotherInArrivalOrder)
{
    // Queued during start-up: the first starts with the first frame, however late that comes.
    test_now = 100;
    exp_popup_notify(1, 10, "Primero", "Uno");
    test_now = 200;
    exp_popup_notify(2, 20, "Segundo", "Dos");
    exp_popup_notify(3, 30, "Tercero", nullptr);
    draw_at(9000);
    ASSERT_EQ(popup_queue.size(), 3u);
    EXPECT_EQ(popup_queue.front().start, 9000u);
    EXPECT_TRUE(untouched());  // t = 0: the badge is still below the screen
    draw_at(9149);
    EXPECT_TRUE(badge_at(148, 211));
    draw_at(13799);  // the first's last sinking frame
    EXPECT_EQ(popup_queue.front().id, 1);
    EXPECT_FALSE(untouched());
    // The first frame at or past its end removes it and draws nothing, not even the next entry.
    draw_at(13850);
    ASSERT_EQ(popup_queue.size(), 2u);
    EXPECT_TRUE(untouched());
    EXPECT_EQ(popup_queue.front().id, 2);
    EXPECT_EQ(popup_queue.front().start, 13850u);
    draw_at(13850 + 149);
    EXPECT_TRUE(badge_at(148, 211));
    draw_at(13850 + 4800);
    ASSERT_EQ(popup_queue.size(), 1u);
    EXPECT_EQ(popup_queue.front().id, 3);
    EXPECT_EQ(popup_queue.front().start, 13850u + 4800);
    draw_at(13850 + 4800 + 2650);
    EXPECT_TRUE(popup_queue.empty());
    EXPECT_TRUE(untouched());
}

TEST_F(PopupQueue, AnEntryQueuedOnAnEmptyQueueIsTimedFromItsNotification)
{
    // This frame ends the start-up rule, under which an entry's time would wait for the first
    // frame.
    draw_at(50);  // the first frame, with nothing queued
    struct Case {
        const char *name;
        Uint32 notified, drawn;
    } cases[] = {
        {"after the first frame", 5000, 5149},
        {"across the clock's wrap", 0xFFFFFFA0u, 0xFFFFFFA0u + 149},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        test_now = c.notified;
        exp_popup_notify(5, 5, "Tarde", nullptr);
        // In the second case the clock passes zero: 0xFFFFFFA0 + 149 wraps to 53, and unsigned
        // subtraction of the start still gives 149.
        draw_at(c.drawn);
        EXPECT_TRUE(badge_at(148, 211));
        draw_at(c.notified + 2650);
        EXPECT_TRUE(popup_queue.empty());
    }
}

TEST_F(PopupQueue, SwitchedOffDropsOneEntryPerFrameWithoutDrawing)
{
    exp_popup_enable(0);
    draw_at(10);  // an empty queue stays as it is
    EXPECT_TRUE(popup_queue.empty());
    for (int id = 1; id <= 3; ++id)
        exp_popup_notify(id, 0, "Logro", "Descripcion");
    draw_at(1000);
    ASSERT_EQ(popup_queue.size(), 2u);
    EXPECT_EQ(popup_queue.front().id, 2);
    EXPECT_TRUE(untouched());
    draw_at(1200);
    ASSERT_EQ(popup_queue.size(), 1u);
    EXPECT_EQ(popup_queue.front().id, 3);
    EXPECT_TRUE(untouched());
    // Switched on again, the remaining entry runs its whole animation from the frame it reached the front.
    exp_popup_enable(1);
    // Entry 3 reached the front at 1200, so this is its t = 149, with the badge still rising.
    // Timed from its notification at 10 it would be at 1339, long since widened.
    draw_at(1200 + 149);
    EXPECT_TRUE(badge_at(148, 211));
    EXPECT_EQ(popup_queue.size(), 1u);
}

TEST_F(PopupQueue, WithoutPicturesEntriesStillRunTheirTimeline)
{
    // Before exp_popup_init and after exp_popup_release alike, nothing is drawn and nothing breaks.
    for (bool released : {false, true}) {
        SCOPED_TRACE(released ? "after release" : "before init");
        // SetUp has already prepared the popup, so it is reset to get back to the state before
        // exp_popup_init. The clock is then set again so that frames follow test_now.
        popup_reset();
        popup_set_clock([] { return test_now; });
        if (released) {
            exp_popup_init(screen);
            exp_popup_release();
            EXPECT_EQ(popup_badge, nullptr);
            EXPECT_EQ(popup_bar_end, nullptr);
        }
        test_now = 0;
        exp_popup_notify(1, 10, "Logro", "Descripcion");
        exp_popup_notify(2, 10, "Otro", nullptr);
        // These times touch each phase of the first entry: rising at 0 and 149, widening at 299,
        // title at 1000, text at 3000, sinking at 4700.
        for (Uint32 t : {0u, 149u, 299u, 1000u, 3000u, 4700u})
            draw_at(t);
        EXPECT_EQ(popup_queue.size(), 2u);
        draw_at(4800);
        ASSERT_EQ(popup_queue.size(), 1u);
        draw_at(4800 + 2650);
        EXPECT_TRUE(popup_queue.empty());
        EXPECT_TRUE(untouched());
    }
}

// The login greeting, through a real session start in a temporary store.
class PopupGreeting : public PopupScreen {
protected:
    void SetUp() override
    {
        PopupScreen::SetUp();
        exp_reset_state();
        char pattern[] = "/tmp/popup_greeting_XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        root = pattern;
        exp_state.root_dir = root + "/";
        // activeexp names the user ana, whose folder start_session fills. The temporary stream
        // closes at the end of the statement, so the text is in the file before a session reads
        // it.
        std::ofstream(root + "/activeexp") << "ana\n";
        std::filesystem::create_directory(root + "/ana");
    }
    void TearDown() override
    {
        exp_reset_state();
        std::filesystem::remove_all(root);
        PopupScreen::TearDown();
    }
    void start_session(const std::string &config)
    {
        std::ofstream(root + "/ana/exp.cfg") << config;
        ASSERT_NE(exp_start_session("Tin Cup", "Night Cards"), 0);
    }
    std::string root;
};

TEST_F(PopupGreeting, LoginGreetingShowsTheTitleAndLasts2650Ms)
{
    start_session("lang=es\nname=Ana Maria\n");
    test_now = 40;
    // Setting the callback is what queues the greeting, so the session must already have started.
    exp_set_callback(exp_popup_notify);
    ASSERT_EQ(popup_queue.size(), 1u);
    // The reference is good only until the frame at 3650 removes the entry.
    const PopupEntry &e = popup_queue.front();
    EXPECT_EQ(e.id, 0);
    EXPECT_EQ(e.points, 0);
    EXPECT_EQ(e.title, "Login... Ana Maria");
    EXPECT_TRUE(e.line1.empty());
    EXPECT_EQ(e.end, 2650u);
    // The first frame starts it: rise and widen to 300, title to 2450, sinking to 2650.
    struct Step {
        Uint32 t;
        int badge_x, badge_y;
    } steps[] = {{149, 148, 211}, {299, 25, 210}, {2449, 24, 210}, {2450, 24, 210}, {2640, 24, 238}};
    draw_at(1000);
    // At 2450 sinking begins with the badge not yet moved; at 2640 it has dropped 28 pixels,
    // leaving two rows on the 240-line screen.
    for (const Step &s : steps) {
        draw_at(1000 + s.t);
        EXPECT_TRUE(badge_at(s.badge_x, s.badge_y)) << "t " << s.t;
    }
    draw_at(1000 + 2650);
    EXPECT_TRUE(popup_queue.empty());
    EXPECT_TRUE(untouched());
}

TEST_F(PopupGreeting, NoGreetingWithoutAName)
{
    start_session("lang=es\nname=\n");
    exp_set_callback(exp_popup_notify);
    EXPECT_TRUE(popup_queue.empty());
    // The callback is installed even when there is no greeting to show.
    EXPECT_EQ(exp_state.unlock_callback, exp_popup_notify);
}

}  // namespace
