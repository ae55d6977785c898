// The handheld's OSS writer on stand-ins for a card, real files and pipes: the very samples the mixer
// makes, by the frames' clock, none lost behind a full pipe, and the devices it cannot use refused.
#include "app/device/frame_pace.h"
#include "app/device/oss_writer.h"
#include "app/device/sound.h"
#include "app/device/wav_file.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/ioctl.h>
#include <sys/soundcard.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

namespace {

// Effects queued at the start of a frame, before the writer's call for that frame.
using Schedule = std::multimap<int, SoundEffect>;

// The samples a stand-in holds after frame k: a frame is 220.5 samples.
long samples_after(int frames)
{
    return (long)frames * SOUND_RATE * FRAME_MS / 1000;
}

// What the mixer makes of the schedule over frames, each effect queued at the sample where its frame
// starts, mixed in pieces cut at those samples alone, as little-endian bytes.
std::vector<unsigned char> mixed_directly(const Schedule &schedule, int frames)
{
    EXPECT_EQ(load_sound_effects("sounds"), nullptr);  // every voice free again
    std::vector<int16_t> samples(samples_after(frames));
    long at = 0;
    for (const auto &entry : schedule) {
        const long start = samples_after(entry.first);
        mix_sound(samples.data() + at, (int)(start - at));
        at = start;
        queue_sound(entry.second);
    }
    mix_sound(samples.data() + at, (int)(samples.size() - at));
    std::vector<unsigned char> bytes;
    for (int16_t s : samples) {
        bytes.push_back((unsigned char)((uint16_t)s & 0xff));
        bytes.push_back((unsigned char)((uint16_t)s >> 8));
    }
    return bytes;
}

std::vector<unsigned char> file_bytes(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    return std::vector<unsigned char>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Reads what the pipe holds now, without waiting.
void drain(int fd, std::vector<unsigned char> &into)
{
    unsigned char buffer[4096];
    ssize_t n;
    while ((n = read(fd, buffer, sizeof buffer)) > 0)
        into.insert(into.end(), buffer, buffer + n);
}

class OssWriterTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        reset_sound();
        ASSERT_EQ(load_sound_effects("sounds"), nullptr);
        char name[] = "/tmp/tolvanda-oss-XXXXXX";
        ASSERT_NE(mkdtemp(name), nullptr);
        dir = name;
    }
    void TearDown() override
    {
        close_oss_writer();
        reset_sound();
        EXPECT_EQ(std::system(("rm -rf " + dir).c_str()), 0);
    }

    // Frames from..to-1 of the writer, each with what the schedule queues at it first.
    static void run_frames(const Schedule &schedule, int from, int to)
    {
        for (int frame = from; frame < to; frame++) {
            for (auto it = schedule.lower_bound(frame); it != schedule.upper_bound(frame); ++it)
                queue_sound(it->second);
            ASSERT_EQ(write_oss_frame(), nullptr) << "frame " << frame;
        }
    }

    std::string dir;
};

}  // namespace

// A file in the card's place: after each frame it holds exactly the samples of the frames so far, and
// they are the mixer's own, effects overlapping, two in one frame, at a volume below the top.
TEST_F(OssWriterTest, AFileGetsTheMixersSamplesByTheFramesClock)
{
    const Schedule schedule = {
        {0, SOUND_LAY},    {3, SOUND_CAPTURE},  {3, SOUND_CURSOR},  {41, SOUND_SWEEP},
        {42, SOUND_STEAL}, {43, SOUND_LAY},     {44, SOUND_CURSOR}, {45, SOUND_CURSOR},
        {160, SOUND_WIN},  {161, SOUND_VOLUME}, {250, SOUND_LAY},
    };
    const int frames = 301;
    sound_volume = 3;
    const std::string path = dir + "/dsp";
    std::ofstream(path).put('x');  // a file with bytes of its own, which the device's open keeps
    ASSERT_EQ(open_oss_writer(path.c_str(), mix_sound), nullptr);
    for (int frame = 0; frame < frames; frame++) {
        run_frames(schedule, frame, frame + 1);
        struct stat info;
        ASSERT_EQ(stat(path.c_str(), &info), 0);
        ASSERT_EQ(info.st_size, 1 + 2 * samples_after(frame + 1)) << "after frame " << frame;
    }
    close_oss_writer();
    std::vector<unsigned char> written = file_bytes(path);
    written.erase(written.begin());
    const std::vector<unsigned char> expected = mixed_directly(schedule, frames);
    ASSERT_EQ(written.size(), expected.size());
    EXPECT_TRUE(written == expected) << "the file's samples differ from the mixer's";

    // Opened again, the device starts a new clock: the next frames write from the file's end on, the
    // first of them 220 samples, whatever half sample the last clock had left over.
    ASSERT_EQ(open_oss_writer(path.c_str(), mix_sound), nullptr);
    run_frames({}, 0, 1);
    EXPECT_EQ(file_bytes(path).size(), 1 + expected.size() + 2 * samples_after(1));
    run_frames({}, 1, 2);
    EXPECT_EQ(file_bytes(path).size(), 1 + expected.size() + 2 * samples_after(2));
}

// What waited for a device that was closed full is not written to the next one: a sound switched off
// behind a busy device does not come back when switched on again.
TEST_F(OssWriterTest, AClosedDevicesWaitingSamplesAreDropped)
{
    const std::string pipe = dir + "/dsp", file = dir + "/dsp2";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    const int reader = open(pipe.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    ASSERT_EQ(open_oss_writer(pipe.c_str(), mix_sound), nullptr);
    alarm(20);
    run_frames({{0, SOUND_WIN}}, 0, 400);
    alarm(0);
    int held = 0;
    ASSERT_EQ(ioctl(reader, FIONREAD, &held), 0);
    ASSERT_LT(held, 2 * samples_after(400)) << "the pipe never filled: nothing waited";
    close_oss_writer();
    close(reader);
    std::ofstream(file).flush();
    ASSERT_EQ(open_oss_writer(file.c_str(), mix_sound), nullptr);
    run_frames({}, 0, 1);
    EXPECT_EQ(file_bytes(file).size(), (size_t)(2 * samples_after(1)));
}

// A pipe nobody reads for a while fills up: each frame returns at once and keeps what the pipe did not
// take, and once read, the pipe gives every sample in order, none lost, none twice.
TEST_F(OssWriterTest, AFullPipeLosesNothingAndNoFrameWaits)
{
    const Schedule schedule = {{2, SOUND_SWEEP}, {150, SOUND_CAPTURE}, {300, SOUND_WIN}, {420, SOUND_LAY}};
    const std::string path = dir + "/dsp";
    ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
    const int reader = open(path.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    ASSERT_EQ(open_oss_writer(path.c_str(), mix_sound), nullptr);
    // A frame that waited on the full pipe would wait for ever: the alarm ends the tests instead.
    alarm(20);
    run_frames(schedule, 0, 400);
    int held = 0;
    ASSERT_EQ(ioctl(reader, FIONREAD, &held), 0);
    EXPECT_LT(held, 2 * samples_after(400)) << "the pipe filled up before the frames' samples were all in";
    std::vector<unsigned char> heard;
    drain(reader, heard);
    for (int frame = 400; frame < 500; frame++) {
        run_frames(schedule, frame, frame + 1);
        if (frame % 7 == 0)
            drain(reader, heard);
    }
    alarm(0);
    drain(reader, heard);
    close_oss_writer();
    close(reader);
    const std::vector<unsigned char> expected = mixed_directly(schedule, 500);
    ASSERT_EQ(heard.size(), expected.size());
    EXPECT_TRUE(heard == expected) << "the pipe's samples differ from the mixer's";
}

// What cannot be a sound device is refused, naming it; what is no card but takes bytes stands in for one;
// a device that fails while written to is closed with the reason.
TEST_F(OssWriterTest, RefusesWhatCannotPlayAndTakesStandIns)
{
    ASSERT_EQ(mkfifo((dir + "/unread").c_str(), 0600), 0);
    const struct {
        const char *what;
        std::string path;
        const char *why;
    } cases[] = {
        {"no such device", dir + "/none/dsp", "No such file or directory"},
        {"a folder", dir, "Is a directory"},
        {"a pipe nobody reads", dir + "/unread", "No such device or address"},
    };
    for (const auto &c : cases) {
        const char *why = open_oss_writer(c.path.c_str(), mix_sound);
        ASSERT_NE(why, nullptr) << c.what;
        EXPECT_EQ(std::string(why), c.path + ": " + c.why) << c.what;
        EXPECT_EQ(write_oss_frame(), nullptr) << c.what << ": nothing open, nothing to fail";
    }
    // A device that answers OSS requests with EINVAL rather than ENOTTY is no card either: it takes the
    // bytes as they come.
    ASSERT_EQ(open_oss_writer("/dev/urandom", mix_sound), nullptr);
    EXPECT_EQ(write_oss_frame(), nullptr);
    // /dev/full knows no OSS request, so it stands in; its writes fail.
    ASSERT_EQ(open_oss_writer("/dev/full", mix_sound), nullptr);
    const char *why = write_oss_frame();
    ASSERT_NE(why, nullptr);
    EXPECT_EQ(std::string(why), "/dev/full: No space left on device");
    EXPECT_EQ(write_oss_frame(), nullptr) << "closed after its failure";
}

// A card's answer to the format asked: only what plays the samples as they are mixed.
TEST(OssFormat, TakesOnlyWhatPlaysTheMixAsItIs)
{
    const struct {
        const char *what;
        int format, channels, rate;
        bool usable;
    } cases[] = {
        {"as asked", AFMT_S16_LE, 1, 22050, true},
        {"a rate rounded by the card", AFMT_S16_LE, 1, 22000, true},
        {"2% slow", AFMT_S16_LE, 1, 21609, true},
        {"2% fast", AFMT_S16_LE, 1, 22491, true},
        {"too slow", AFMT_S16_LE, 1, 21608, false},
        {"too fast", AFMT_S16_LE, 1, 22492, false},
        {"twice the rate", AFMT_S16_LE, 1, 44100, false},
        {"stereo", AFMT_S16_LE, 2, 22050, false},
        {"8-bit", AFMT_U8, 1, 22050, false},
        {"big-endian", AFMT_S16_BE, 1, 22050, false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(oss_format_usable(c.format, c.channels, c.rate), c.usable) << c.what;
}
