// Recorded sessions: the file's format, a bad file refused by the program, a session recorded in the
// frame loop and replayed to the same frames, and a replay's frames alike however fast it runs.
#include "app/frame_loop.h"
#include "app/session/frame_input.h"
#include "app/session/replay_file.h"
#include "app/session/run_options.h"
#include "events.h"
#include "screen_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

// Checks replay files from their text up to whole sessions. The first tests read and write the
// format directly, then the built program is run on bad files, and the command line options are
// parsed case by case. The last tests drive the real frame loop between begin_session and
// end_session, keeping a copy of the screen after each frame. They work on the program's global
// state, so it has to be reset before a session is replayed, or the replay would start from where
// the recording stopped.
static std::string make_temp_dir()
{
    // mkdtemp writes the chosen name over the X's, so this must be a writable array and not a
    // pointer to a literal. A failure gives an empty string.
    char name[] = "/tmp/tolvanda-replay-XXXXXX";
    return mkdtemp(name) ? name : "";
}

// A file that cannot be opened reads as an empty string, so callers see a mismatch in the text and
// not an error of its own.
static std::string read_file(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream all;
    all << in.rdbuf();
    return all.str();
}

// Replaces what the file held. The stream is closed at the end of the statement, so the bytes are
// in place before the caller reads the file or starts the program on it.
static void write_file(const std::string &path, const std::string &text)
{
    std::ofstream(path, std::ios::binary) << text;
}

// A text the reader must accept, with the seed and the events, in file order, that it must give
// back.
struct GoodFile {
    const char *what;
    const char *text;
    unsigned int seed;
    std::vector<ReplayEvent> events;
};

TEST(ReplayFile, ReadsEveryKindOfEvent)
{
    const GoodFile cases[] = {
        {"a seed alone", "seed 7\n", 7, {}},
        {"the largest seed, no last newline", "seed 4294967295", 4294967295u, {}},
        {"every event, frames repeating",
         "seed 1\n0 tap 260 180\n0 key 27 0\n5 button 12\n5 key 13 256\n9 quit\n9 end\n",
         1,
         {{0, REPLAY_TAP, 260, 180},
          {0, REPLAY_KEY, 27, 0},
          {5, REPLAY_BUTTON, 12, 0},
          {5, REPLAY_KEY, 13, 256},
          {9, REPLAY_QUIT, 0, 0},
          {9, REPLAY_END, 0, 0}}},
        {"comments, blank lines, carriage returns and tabs",
         "# two players\r\n\nseed 3\r\n  # the start\n12\ttap 319 239\r\n",
         3,
         {{12, REPLAY_TAP, 319, 239}}},
    };
    const std::string dir = make_temp_dir();
    for (const GoodFile &c : cases) {
        write_file(dir + "/good", c.text);
        ReplayScript script;
        std::string error;
        ASSERT_TRUE(read_replay_file((dir + "/good").c_str(), &script, &error)) << c.what << ": " << error;
        EXPECT_EQ(script.seed, c.seed) << c.what;
        // The sizes must agree before the loop below indexes both lists. Comment lines and blank
        // lines add no events: the last case has five lines and gives one event.
        ASSERT_EQ(script.events.size(), c.events.size()) << c.what;
        for (size_t i = 0; i < c.events.size(); i++) {
            EXPECT_EQ(script.events[i].frame, c.events[i].frame) << c.what << " " << i;
            EXPECT_EQ(script.events[i].kind, c.events[i].kind) << c.what << " " << i;
            EXPECT_EQ(script.events[i].a, c.events[i].a) << c.what << " " << i;
            EXPECT_EQ(script.events[i].b, c.events[i].b) << c.what << " " << i;
        }
    }
    std::system(("rm -rf " + dir).c_str());
}

TEST(ReplayFile, WritesWhatItReads)
{
    const std::string dir = make_temp_dir();
    // Values at the edge of what the reader takes: row 239 is the last of the screen, and button
    // 31 the last before the refused 32. A button has one value, so its unused 0 must not appear
    // in the text.
    const std::vector<ReplayEvent> events = {{0, REPLAY_TAP, 0, 239},
                                             {3, REPLAY_KEY, 282, 64},
                                             {3, REPLAY_BUTTON, 31, 0},
                                             {70, REPLAY_QUIT, 0, 0},
                                             {71, REPLAY_END, 0, 0}};
    std::FILE *file = std::fopen((dir + "/written").c_str(), "w");
    write_replay_seed(file, 99);
    for (const ReplayEvent &e : events)
        write_replay_event(file, e);
    // Closing flushes the buffered text, which has to happen before the file is read back.
    std::fclose(file);
    EXPECT_EQ(read_file(dir + "/written"), "seed 99\n0 tap 0 239\n3 key 282 64\n3 button 31\n70 quit\n71 end\n");
    std::system(("rm -rf " + dir).c_str());
}

struct BadFile {
    const char *what;
    // A C string ends at its first zero byte, so the case holding one compares equal to "seed 1\n0
    // q" here. The loop recognises it by that and writes the full 15 bytes instead.
    const char *text;
    int line;  // 0: the fault names the file alone
};

// The program refuses each with one line naming the file and the line, and status 2, before it opens
// a screen.
TEST(ReplayFile, TheProgramRefusesABadFileNamingItsLine)
{
    // The second line is a valid tap followed by 200 spaces, so its length is the one thing wrong
    // with it. The string must outlive the table, which keeps a pointer into it.
    const std::string long_line = "seed 1\n1 tap 1 1" + std::string(200, ' ') + "\n";
    const BadFile cases[] = {
        {"an empty file", "", 1},
        {"only comments", "# nothing\n\n", 3},
        {"no seed first", "0 tap 1 1\n", 1},
        {"a seed that is not a number", "seed seven\n", 1},
        {"a seed too large", "seed 4294967296\n", 1},
        {"a seed with more after it", "seed 1 2\n", 1},
        {"a negative frame", "seed 1\n-1 tap 1 1\n", 2},
        {"frames going back", "seed 1\n5 tap 1 1\n4 tap 1 1\n", 3},
        {"an unknown event", "seed 1\n0 tap 1 1\n# fine\n0 jump 1\n", 4},
        {"a frame alone", "seed 1\n3\n", 2},
        {"a tap off the screen", "seed 1\n0 tap 320 0\n", 2},
        {"a tap below the screen", "seed 1\n0 tap 0 240\n", 2},
        {"a tap without its y", "seed 1\n0 tap 5\n", 2},
        {"a key with text for a number", "seed 1\n0 key esc 0\n", 2},
        {"a key beyond SDL's keys", "seed 1\n0 key 400 0\n", 2},
        {"a button beyond the state word", "seed 1\n0 button 32\n", 2},
        {"a quit with a value", "seed 1\n0 quit 1\n", 2},
        {"something after the end", "seed 1\n0 end\n1 quit\n", 3},
        {"a line too long", long_line.c_str(), 2},
        {"a zero byte", "seed 1\n0 q\0uit\n", 2},
    };
    const std::string dir = make_temp_dir();
    const std::string path = dir + "/bad.replay";
    for (const BadFile &c : cases) {
        // The zero byte's case holds one, so the text is written up to its known length.
        const std::string text = c.text == std::string("seed 1\n0 q") ? std::string("seed 1\n0 q\0uit\n", 15) : c.text;
        write_file(path, text);
        // The program runs inside the temporary folder, so stderr.txt lands there, and the path of
        // the binary must still hold after the cd. The dummy drivers spare it a real screen and
        // sound device.
        const std::string command = "cd " + dir +
                                    " && SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy " TOLVANDA_BINARY " --replay " +
                                    path + " </dev/null 2>stderr.txt";
        const int status = std::system(command.c_str());
        // An exit status can be read from the result only after a normal exit, so that is settled
        // first.
        ASSERT_TRUE(WIFEXITED(status)) << c.what;
        EXPECT_EQ(WEXITSTATUS(status), 2) << c.what;
        const std::string message = read_file(dir + "/stderr.txt");
        EXPECT_EQ(std::count(message.begin(), message.end(), '\n'), 1) << c.what << ": " << message;
        const std::string named = "tolvanda: " + path + ":" + std::to_string(c.line) + ": ";
        // The start of the message, with file and line, is fixed; the wording of the fault after
        // it is left free.
        EXPECT_EQ(message.compare(0, named.size(), named), 0) << c.what << ": " << message;
    }
    // A file that is not there is named too.
    const std::string command = "cd " + dir + " && SDL_VIDEODRIVER=dummy " TOLVANDA_BINARY " --replay " + dir +
                                "/missing 2>stderr.txt";
    const int status = std::system(command.c_str());
    EXPECT_EQ(WEXITSTATUS(status), 2);
    // Searching backwards from position 0 can match at the very start alone, so this tests for a
    // prefix. With no file there is no line number after the name.
    EXPECT_EQ(read_file(dir + "/stderr.txt").rfind("tolvanda: " + dir + "/missing: ", 0), 0u);
    std::system(("rm -rf " + dir).c_str());
}

// Arguments as typed after the program's name, and whether they make a session the program will
// run.
struct OptionCase {
    const char *what;
    std::vector<const char *> args;
    bool accepted;
};

TEST(RunOptions, AcceptsTheSessionsAndRefusesTheRest)
{
    const OptionCase cases[] = {
        {"none: the game as always", {}, true},
        {"a recording with its seed", {"--record", "r", "--seed", "12"}, true},
        {"a fast replay dumping its frames", {"--replay", "r", "--fast", "--dump-frames", "d"}, true},
        {"a replay's seed is its file's", {"--replay", "r", "--seed", "3"}, false},
        {"a replay is not recorded again", {"--replay", "r", "--record", "s"}, false},
        {"only a replay is fast", {"--fast"}, false},
        {"a seed that is no number", {"--record", "r", "--seed", "x1"}, false},
        {"a negative seed", {"--seed", "-1"}, false},
        {"the largest seed", {"--record", "r", "--seed", "4294967295"}, true},
        {"a seed past 32 bits, which would wrap to 0", {"--record", "r", "--seed", "4294967296"}, false},
        {"a value missing at the end", {"--record"}, false},
        {"an empty value", {"--replay", ""}, false},
        {"an unknown option", {"--scale", "2"}, false},
    };
    for (const OptionCase &c : cases) {
        // Unlike the argv given to main, this one has no null pointer at its end. The parser has
        // to go by the count, which matters most for "--record" as the last argument with its
        // value missing.
        std::vector<char *> argv = {(char *)"tolvanda"};
        for (const char *arg : c.args)
            argv.push_back((char *)arg);
        RunOptions options;
        testing::internal::CaptureStderr();
        EXPECT_EQ(parse_run_options((int)argv.size(), argv.data(), &options), c.accepted) << c.what;
        const std::string said = testing::internal::GetCapturedStderr();
        // A refusal must say something on stderr and an accepted command line must stay silent, so
        // the same flag answers both checks.
        EXPECT_EQ(said.empty(), c.accepted) << c.what << ": " << said;
    }
}

// A session recorded through the frame loop, then replayed by it: the same file, the same screens.
class RecordReplayTest : public ScreenTest {
protected:
    // Brings the game, the frame clock and the screen to a known start, which a recording and its
    // replay must share to give equal frames.
    void SetUp() override
    {
        dir = make_temp_dir();
        reset_app_state();
        reset_game_state();
        reset_frame_timing();
        screen = shared_screen;
    }
    void TearDown() override
    {
        // Runs even when an ASSERT has left a test between begin_session and end_session, so an
        // open session does not reach the next test.
        reset_session();
        std::system(("rm -rf " + dir).c_str());
    }
    // Runs frames until frame count, pushing events before the frames named in pushes; the screen of
    // every frame is kept.
    std::vector<std::string> run_frames(int count, const std::vector<std::pair<int, SDL_Event>> &pushes)
    {
        std::vector<std::string> shots;
        // The loop also ends once a quit is requested, so there can be fewer screens than count. A
        // quit taken in frame 7 leaves 8 of them, for frames 0 to 7.
        for (int f = 0; f < count && !quit_requested; f++) {
            for (const auto &push : pushes)
                if (push.first == f) {
                    // SDL_PushEvent wants a pointer it could write through, so a copy is passed.
                    // SDL copies the event into its queue, and the local may then go.
                    SDL_Event e = push.second;
                    SDL_PushEvent(&e);
                }
            run_frame();
            // The length is given explicitly because pixels contain zero bytes; the string is a
            // plain container that can be compared whole.
            shots.emplace_back((const char *)screen->pixels, (size_t)screen->pitch * screen->h);
        }
        return shots;
    }
    std::string dir;
};

TEST_F(RecordReplayTest, ARecordedSessionReplaysToTheSameScreens)
{
    RunOptions record;
    const std::string file = dir + "/session.replay";
    record.record_path = file.c_str();
    record.seed_given = true;
    record.seed = 5;
    int status = 0;
    ASSERT_TRUE(begin_session(record, &status));
    EXPECT_EQ(dice_seed(), 5u);
    SDL_Event tap = lifted_stylus();
    // The pointer a tap is taken at is the frame's: the dummy driver's mouse is moved to the rows.
    std::vector<std::pair<int, SDL_Event>> pushes = {{1, key(SDLK_DOWN)},    {2, joystick_button(4)},
                                                     {4, key(SDLK_KP_PLUS)}, {6, tap},
                                                     {6, key(SDLK_UP)},      {7, quit_event()}};
    SDL_WarpMouse(150, 100);
    // The events are pumped so that SDL takes in the moved mouse before its position is asked for.
    // The position read back, not the one requested, goes into the expected text.
    SDL_PumpEvents();
    int x, y;
    SDL_GetMouseState(&x, &y);
    const std::vector<std::string> live = run_frames(20, pushes);
    const std::string events = "seed 5\n1 key " + std::to_string(SDLK_DOWN) + " 0\n2 button 4\n4 key " +
                               std::to_string(SDLK_KP_PLUS) + " 0\n6 tap " + std::to_string(x) + " " +
                               std::to_string(y) + "\n6 key " + std::to_string(SDLK_UP) + " 0\n7 quit\n";
    // The recording is still open at this point, so the recorder has to get its events out to the
    // file as they happen and not leave them in a buffer until the end.
    EXPECT_EQ(read_file(file), events) << "read before the session ends, as after a crash, it holds every event";
    EXPECT_TRUE(end_session());
    EXPECT_EQ(quit_requested, 1);
    // Ending the session adds the end mark at the frame of the quit, 7, after the events already
    // there.
    EXPECT_EQ(read_file(file), events + "7 end\n");
    const int live_target = settings.target_points;
    EXPECT_NE(live_target, 31) << "the tap on the target row was taken";

    // The recorded run changed the settings, the cursor and the frame count. All of that goes back
    // to the start, or the replay's first frames would already differ.
    reset_app_state();
    reset_frame_timing();
    reset_game_state();
    reset_cursor();
    screen = shared_screen;
    RunOptions replay;
    replay.replay_path = file.c_str();
    replay.fast = true;
    ASSERT_TRUE(begin_session(replay, &status));
    EXPECT_EQ(dice_seed(), 5u);
    // The device's own input does not reach a replay.
    SDL_Event stray = key(SDLK_ESCAPE);
    // Escape waits in SDL's queue when the replay begins. If it got through, the screens or the
    // frame of the quit would no longer match the recording.
    SDL_PushEvent(&stray);
    // No events are pushed, so the taps, the keys and the quit all have to come from the file.
    const std::vector<std::string> replayed = run_frames(20, {});
    EXPECT_TRUE(end_session()) << "the replay quit where the recording did";
    EXPECT_EQ(settings.target_points, live_target);
    // The lists must be equally long before they are compared frame by frame, since the loop
    // indexes both by the recording's length.
    ASSERT_EQ(replayed.size(), live.size());
    for (size_t f = 0; f < live.size(); f++)
        EXPECT_TRUE(replayed[f] == live[f]) << "frame " << f;
}

TEST_F(RecordReplayTest, ARecordingsEndStopsAReplayWithoutAQuit)
{
    const std::string file = dir + "/ended.replay";
    write_file(file, "seed 1\n3 key 274 0\n9 end\n");
    RunOptions replay;
    replay.replay_path = file.c_str();
    replay.fast = true;
    int status = 0;
    ASSERT_TRUE(begin_session(replay, &status));
    // Frames 0 to 9 make ten screens. Up to 100 were allowed, so it was the end mark at frame 9
    // that stopped the loop.
    EXPECT_EQ(run_frames(100, {}).size(), 10u);
    // The capture starts after the frames have run, so the message found below was written by
    // end_session itself.
    testing::internal::CaptureStderr();
    EXPECT_FALSE(end_session()) << "the game had not quit by itself: the replay went apart";
    EXPECT_NE(testing::internal::GetCapturedStderr().find("ended.replay: the game had not ended"), std::string::npos);
}
