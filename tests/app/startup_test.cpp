// Start-up with missing or broken files (the real program) and the registration of the catalogue
// in a real store.
#include "app/achievement_catalogue.h"
#include "exp/exp.h"
#include "exp/state.h"
#include "screen_fixture.h"

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

// Runs the real program in scratch directories and judges it by its exit status and its stderr,
// then checks the achievement registration inside this process. For a start, play_dir_without
// builds the directory, and a shell command enters it, runs TOLVANDA_BINARY and sends stderr to a
// file that read_file fetches. The registration tests instead change this process's own working
// directory and the global exp_state, so they must restore both before they end. That matters
// because source_dir is simply the current directory: the tests have to start where bmps, data and
// sounds lie.
static std::string source_dir()
{
    char here[4096];
    return getcwd(here, sizeof here) ? here : ".";
}

// mkdtemp writes the unique name into the array, which is then copied into the returned string. A
// failure gives an empty string.
static std::string make_temp_dir()
{
    char name[] = "/tmp/tolvanda-app-XXXXXX";
    return mkdtemp(name) ? name : "";
}

// ASSERT_EQ needs a function returning void and leaves just this one: a failed command marks the
// test as failed, but the caller carries on.
static void run(const std::string &command)
{
    ASSERT_EQ(system(command.c_str()), 0) << command;
}

// A file that cannot be opened reads as an empty string, which the callers' checks on size or
// content then see.
static std::string read_file(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream all;
    all << in.rdbuf();
    return all.str();
}

// A play directory with links to every picture and the font, but for what the case takes away.
static std::string play_dir_without(const char *missing, const char *broken)
{
    std::string dir = make_temp_dir();
    std::string src = source_dir();
    // bmps is a real directory holding one link per picture, not a link to the whole directory, so
    // that taking one away below removes a link and leaves the source picture alone.
    run("mkdir -p " + dir + "/bmps " + dir + "/data");
    run("ln -s " + src + "/bmps/*.bmp " + dir + "/bmps/");
    run("ln -s " + src + "/data/pixelberry.ttf " + dir + "/data/");
    if (missing)
        run("rm " + dir + "/" + missing);
    if (broken) {
        // The link has to go first: opening it for writing would follow it and overwrite the real
        // file in the source directory.
        run("rm " + dir + "/" + broken);
        std::ofstream(dir + "/" + broken) << "not a picture";
    }
    return dir;
}

// One start: missing and broken are paths inside the play directory, one of them null in each
// case, and named is the path the message must contain.
struct StartCase {
    const char *what;
    const char *missing;
    const char *broken;
    const char *named;
};

TEST(StartUp, StopsNamingTheFileItCannotUse)
{
    const StartCase cases[] = {
        {"no font", "data/pixelberry.ttf", nullptr, "data/pixelberry.ttf"},
        {"a broken font", nullptr, "data/pixelberry.ttf", "data/pixelberry.ttf"},
        {"no card back, the first picture", "bmps/dorso.bmp", nullptr, "bmps/dorso.bmp"},
        {"no shade", "bmps/sombra.bmp", nullptr, "bmps/sombra.bmp"},
        {"a card face", "bmps/37.bmp", nullptr, "bmps/37.bmp"},
        {"a broken card face", nullptr, "bmps/10.bmp", "bmps/10.bmp"},
        {"no Experto value of the level row", "bmps/mexperto.bmp", nullptr, "bmps/mexperto.bmp"},
        {"no start button, the last picture", "bmps/mjugar.bmp", nullptr, "bmps/mjugar.bmp"},
    };
    for (const StartCase &c : cases) {
        std::string dir = play_dir_without(c.missing, c.broken);
        // The cd happens in the shell that system starts, so this process stays in the source
        // directory and source_dir keeps its meaning for the next case. TOLVANDA_BINARY is joined
        // to its neighbours by the compiler and so must be a string literal.
        std::string command = "cd " + dir +
                              " && SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy " TOLVANDA_BINARY
                              " </dev/null 2>stderr.txt";
        int status = system(command.c_str());
        ASSERT_TRUE(WIFEXITED(status)) << c.what;
        EXPECT_NE(WEXITSTATUS(status), 0) << c.what;
        std::string message = read_file(dir + "/stderr.txt");
        EXPECT_NE(message.find(c.named), std::string::npos) << c.what << ": " << message;
        // One newline in the whole output means one complete line.
        EXPECT_EQ(std::count(message.begin(), message.end(), '\n'), 1) << c.what << ": one line";
        run("rm -rf " + dir);
    }
}

// A picture cut short, at the header or in its pixels, stops the start-up like a missing one.
TEST(StartUp, StopsAtATruncatedPicture)
{
    // A BMP file begins with a 14-byte file header, commonly followed by a 40-byte info header, 54
    // together: keeping 20 bytes cuts inside them, and keeping 60 ends just after them.
    const struct {
        const char *what;
        const char *picture;
        long keep;  // bytes kept; a negative count drops that many from the end
    } cases[] = {
        {"a card face cut in its header", "bmps/10.bmp", 20},
        {"a card face cut after its header", "bmps/23.bmp", 60},
        {"a card face missing its last row", "bmps/37.bmp", -200},
        {"the card back cut in half", "bmps/dorso.bmp", 0},
    };
    for (const auto &c : cases) {
        // The picture is passed as missing so that its link is gone, and the shortened copy
        // written below becomes a file of its own instead of going through to the source.
        std::string dir = play_dir_without(c.picture, nullptr);
        std::string whole = read_file(source_dir() + "/" + c.picture);
        // A zero stands for half the file. For a picture of 1000 bytes, 20 would keep 20, -200
        // would keep 800 and 0 would keep 500.
        long keep = c.keep > 0 ? c.keep : c.keep < 0 ? (long)whole.size() + c.keep : (long)whole.size() / 2;
        std::ofstream(dir + "/" + c.picture, std::ios::binary) << whole.substr(0, (size_t)keep);
        std::string command = "cd " + dir +
                              " && SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy " TOLVANDA_BINARY
                              " </dev/null 2>stderr.txt";
        int status = system(command.c_str());
        ASSERT_TRUE(WIFEXITED(status)) << c.what << ": no crash";
        // Exactly 1 rules out a crash as well, since a shell reports a child killed by a signal as
        // a status above 128.
        EXPECT_EQ(WEXITSTATUS(status), 1) << c.what;
        std::string message = read_file(dir + "/stderr.txt");
        EXPECT_NE(message.find(c.picture), std::string::npos) << c.what << ": " << message;
        run("rm -rf " + dir);
    }
}

// Without a screen there is no game: one line says why, and the status says it failed.
TEST(StartUp, FailsInOneLineWithoutItsScreen)
{
    // The environment text is put before the program's name as shell assignments, so it holds for
    // that run alone. In the second case the 320-pixel width times 100 asks for 32000 pixels, past
    // the driver's 16384.
    const struct {
        const char *what;
        const char *environment;
        const char *said;
    } cases[] = {
        {"a video driver that is not there", "SDL_VIDEODRIVER=none_such", "tolvanda: cannot start SDL: "},
        // The dummy driver refuses a window wider than 16384 pixels, as a 100-fold scaling asks.
        {"a mode the driver refuses", "SDL_VIDEODRIVER=dummy SDL12COMPAT_WINDOW_SCALING=100",
         "tolvanda: cannot open the 320x240 screen at 16 bits: "},
    };
    for (const auto &c : cases) {
        // Nothing is taken away here, so the screen is what stops the start.
        std::string dir = play_dir_without(nullptr, nullptr);
        std::string command = "cd " + dir + " && " + c.environment +
                              " SDL_AUDIODRIVER=dummy " TOLVANDA_BINARY " </dev/null 2>stderr.txt";
        int status = system(command.c_str());
        ASSERT_TRUE(WIFEXITED(status)) << c.what;
        EXPECT_EQ(WEXITSTATUS(status), 1) << c.what;
        std::string message = read_file(dir + "/stderr.txt");
        // rfind from position 0 can match nowhere but at the start, so this is a prefix test. What
        // follows the prefix is the reason, which is left open.
        EXPECT_EQ(message.rfind(c.said, 0), 0u) << c.what << ": " << message;
        EXPECT_EQ(std::count(message.begin(), message.end(), '\n'), 1) << c.what << ": one line";
        run("rm -rf " + dir);
    }
}

// Reads four bytes as a little-endian number, highest byte first: 2C 01 00 00 becomes 0x012C, 300.
// The cast to unsigned char keeps a byte of 0x80 or more from being widened as a negative number
// and spoiling the higher bits. Nothing checks the range, so callers first assert the size of the
// text they index.
static int32_t le32(const std::string &bytes, size_t at)
{
    uint32_t v = 0;
    for (int i = 3; i >= 0; i--)
        v = v << 8 | (unsigned char)bytes[at + i];
    return (int32_t)v;
}

using RegistrationTest = ScreenTest;

TEST_F(RegistrationTest, CatalogueLandsInTheStoreAndSurvivesASecondRun)
{
    const std::string src = source_dir();
    const std::string dir = make_temp_dir();
    // The whole directory can be one link here, because this test removes no picture from it.
    run("ln -s " + src + "/bmps " + dir + "/bmps");
    std::ofstream(dir + "/exp.cfg") << "lang=Spanish\nname=tester\n";
    // From here on relative paths, bmps among them, start in the scratch directory. The test has
    // to change back before it ends.
    ASSERT_EQ(chdir(dir.c_str()), 0);

    // No activeexp below this root: the service keeps its store in the working directory.
    exp_reset_state();
    exp_state.root_dir = dir + "/no-card/";
    register_achievements();
    const std::string game_dir = dir + "/quenvar_tolvanda/";

    std::string registry = read_file(game_dir + "exp.dat");
    // A record takes 16 bytes, so the 13 achievements take 208. The checks below use three of its
    // numbers: the id at offset 0, the points at 4 and the earned mark at 12.
    ASSERT_EQ(registry.size(), ACHIEVEMENT_COUNT * 16u);
    int total = 0;
    for (int i = 0; i < ACHIEVEMENT_COUNT; i++) {
        // Ids count from 1 in catalogue order, so the record at index i belongs to id i + 1.
        EXPECT_EQ(le32(registry, i * 16), i + 1);
        EXPECT_EQ(le32(registry, i * 16 + 4), achievement_catalogue[i].points);
        EXPECT_EQ(le32(registry, i * 16 + 12), 0);
        total += le32(registry, i * 16 + 4);
    }
    EXPECT_EQ(total, 750);

    // The texts as the service reads them back from its file for the language of exp.cfg.
    EXPECT_EQ(read_file(game_dir + "exp.desc.Spanish").size(), ACHIEVEMENT_COUNT * 128u);
    for (const AchievementEntry &entry : achievement_catalogue) {
        EXPECT_STREQ(exp_get_title(entry.id), text_in(entry.title, LANGUAGE_SPANISH));
        EXPECT_STREQ(exp_get_description(entry.id), text_in(entry.description, LANGUAGE_SPANISH));
    }

    // The store names an icon by its id in three digits without an extension, while the source
    // picture has two digits: 001 must equal exp01.bmp byte for byte.
    const char *icons[] = {"001", "002", "003", "004", "005", "006", "007", "008", "009", "010", "011", "012", "013"};
    for (int i = 0; i < ACHIEVEMENT_COUNT; i++) {
        char name[24];
        snprintf(name, sizeof name, "exp%02d.bmp", i + 1);
        EXPECT_EQ(read_file(game_dir + icons[i]), read_file(src + "/bmps/" + name)) << icons[i];
    }
    EXPECT_EQ(read_file(game_dir + "exp.icon"), read_file(src + "/bmps/exp.icon.bmp"));

    // A second run registers the same catalogue; the earned achievement stays earned.
    exp_unlock(4);
    // Stands in for the end of the first run: the state in memory is dropped, so what is known
    // after registering again comes from the files.
    exp_reset_state();
    exp_state.root_dir = dir + "/no-card/";
    register_achievements();
    registry = read_file(game_dir + "exp.dat");
    ASSERT_EQ(registry.size(), ACHIEVEMENT_COUNT * 16u);
    // Id 4 is the fourth record, index 3, so its earned mark lies at byte 3 * 16 + 12 = 60.
    EXPECT_EQ(le32(registry, 3 * 16 + 12), 1);
    EXPECT_EQ(exp_is_unlocked(4), 1);
    // The neighbouring achievement shows that the mark belongs to one record and did not spread.
    EXPECT_EQ(exp_is_unlocked(5), 0);

    exp_reset_state();
    // Leaves the scratch directory before it is deleted; later tests also ask source_dir for the
    // current directory, which must be the source again.
    ASSERT_EQ(chdir(src.c_str()), 0);
    run("rm -rf " + dir);
}

// The stores earlier versions of the game left, of the first eleven and of the first twelve: each gains
// the achievements it lacks, undescribed and unearned, and keeps its own records byte for byte.
TEST_F(RegistrationTest, AnOlderStoreGainsTheNewAchievementsAndKeepsItsRecords)
{
    // Taken once before the loop, while the current directory is still the source; each round
    // changes it and returns here.
    const std::string src = source_dir();
    // Since ids count from 1, the id of the last stored achievement is also the number stored: 11
    // for the first round, 12 for the second.
    for (int stored : {ACH_CLEAN_ROUND, ACH_MASTER}) {
        SCOPED_TRACE(std::to_string(stored) + " stored");
        const std::string dir = make_temp_dir();
        run("ln -s " + src + "/bmps " + dir + "/bmps");
        std::ofstream(dir + "/exp.cfg") << "lang=Spanish\nname=tester\n";
        ASSERT_EQ(chdir(dir.c_str()), 0);
        const std::string game_dir = dir + "/quenvar_tolvanda/";

        // The older store, one achievement of it earned.
        exp_reset_state();
        exp_state.root_dir = dir + "/no-card/";
        // The older store is made with the service's own calls, because register_achievements
        // would enter the whole catalogue at once.
        ASSERT_NE(exp_start_session("Quenvar", "Tolvanda"), 0);
        for (int i = 0; i < stored; i++)
            ASSERT_EQ(exp_register(achievement_catalogue[i].id, achievement_catalogue[i].points, 0), 1);
        for (int i = 0; i < stored; i++)
            exp_set_description(achievement_catalogue[i].id, text_in(achievement_catalogue[i].title, LANGUAGE_SPANISH),
                                text_in(achievement_catalogue[i].description, LANGUAGE_SPANISH), "Spanish");
        // Unlocked before the file is read into older, so that the earned mark is among the bytes
        // compared after the upgrade.
        exp_unlock(ACH_FIVE_SWEEPS);
        const std::string older = read_file(game_dir + "exp.dat");
        ASSERT_EQ(older.size(), stored * 16u);

        exp_reset_state();
        exp_state.root_dir = dir + "/no-card/";
        register_achievements();
        const std::string now = read_file(game_dir + "exp.dat");
        ASSERT_EQ(now.size(), ACHIEVEMENT_COUNT * 16u);
        // The new records must follow the old ones. With 11 stored, the first 176 bytes stay the
        // same and two records of 16 bytes bring the file to 208.
        EXPECT_EQ(now.substr(0, older.size()), older) << "the older records stay byte for byte";
        EXPECT_EQ(exp_is_unlocked(ACH_FIVE_SWEEPS), 1);
        // Starts at the first achievement the older store lacked. The icons are checked for these
        // alone, as the older store was built without setting any.
        for (int i = stored; i < ACHIEVEMENT_COUNT; i++) {
            const AchievementEntry &entry = achievement_catalogue[i];
            EXPECT_EQ(le32(now, i * 16), entry.id);
            EXPECT_EQ(le32(now, i * 16 + 4), entry.points);
            EXPECT_EQ(le32(now, i * 16 + 12), 0) << entry.id << " is not earned";
            EXPECT_STREQ(exp_get_title(entry.id), text_in(entry.title, LANGUAGE_SPANISH));
            EXPECT_STREQ(exp_get_description(entry.id), text_in(entry.description, LANGUAGE_SPANISH));
            char icon[8], bmp[24];
            snprintf(icon, sizeof icon, "%03d", entry.id);
            snprintf(bmp, sizeof bmp, "/bmps/exp%02d.bmp", entry.id);
            EXPECT_EQ(read_file(game_dir + icon), read_file(src + bmp)) << icon;
        }
        // Literal texts, so the words themselves are checked and not just their agreement with the
        // catalogue. Maestro is new in the first round and already stored in the second, so its
        // title is read back both ways.
        EXPECT_STREQ(exp_get_title(ACH_MASTER), "Maestro.");
        EXPECT_STREQ(exp_get_description(ACH_MASTER), "Gana una partida contra el nivel Experto.");
        EXPECT_STREQ(exp_get_title(ACH_GRAND_MASTER), "Gran maestro.");

        exp_reset_state();
        ASSERT_EQ(chdir(src.c_str()), 0);
        run("rm -rf " + dir);
    }
}

// The audio device is opened only when the sound is on, and a machine without one, or without the
// effects, hears of it in the game's one line, once, and only then: never from the sound library beneath
// SDL, never with the sound off. Each start is a short replay that taps the menu's switch at its frames.
TEST(StartUp, SaysOnceWhyItIsSilentAndOnlyWhenTheSoundIsOn)
{
    // Each case sets how the switch starts, whether the effects can be found, which audio driver
    // SDL is told to use and how often the switch is tapped.
    const struct {
        const char *what;
        bool remembered_on, effects;
        const char *driver;
        int taps;
        const char *told;  // the line's start; null: nothing at all on stderr
    } cases[] = {
        {"off, with neither a device nor the effects", false, false, "nosuch", 0, nullptr},
        {"remembered on, with no device", true, true, "nosuch", 0, "tolvanda: no sound: no audio device ("},
        {"switched on, off and on, with no device", false, true, "nosuch", 3, "tolvanda: no sound: no audio device ("},
        {"switched on without the effects", false, false, "dummy", 1, "tolvanda: no sound: cannot read sounds/"},
        {"remembered on, with a device", true, true, "dummy", 0, nullptr},
    };
    for (const auto &c : cases) {
        const std::string dir = play_dir_without(nullptr, nullptr);
        // play_dir_without links no sounds, so a case without this link starts with no effects to
        // load.
        if (c.effects)
            run("ln -s " + source_dir() + "/sounds " + dir + "/sounds");
        // A file with this one line is enough, as settings it does not name keep their defaults.
        // Without the file the game starts with the sound off.
        if (c.remembered_on)
            std::ofstream(dir + "/tolvanda.cfg") << "sound=1\n";
        std::ofstream replay(dir + "/switch.replay");
        replay << "seed 1\n";
        // Three taps fall on frames 120, 140 and 160, well before the quit at frame 200.
        for (int i = 0; i < c.taps; i++)
            replay << 120 + 20 * i << " tap 260 200\n";
        replay << "200 quit\n";
        // The stream lives on to the end of the round, so without closing it here the program
        // could find a replay whose last lines are still in the buffer.
        replay.close();
        const std::string command = "cd " + dir + " && SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=" + c.driver +
                                    " " TOLVANDA_BINARY " --replay switch.replay --fast </dev/null 2>stderr.txt";
        const int status = system(command.c_str());
        ASSERT_TRUE(WIFEXITED(status)) << c.what;
        EXPECT_EQ(WEXITSTATUS(status), 0) << c.what;
        const std::string message = read_file(dir + "/stderr.txt");
        if (!c.told) {
            EXPECT_EQ(message, "") << c.what;
        } else {
            EXPECT_EQ(message.rfind(c.told, 0), 0u) << c.what << ": " << message;
            // With three taps the sound is switched on twice and fails twice, yet the reason may
            // be told just once.
            EXPECT_EQ(std::count(message.begin(), message.end(), '\n'), 1) << c.what << ": " << message;
        }
        // An odd number of taps flips the switch. Off with three taps ends on, off with none stays
        // off, and remembered on with none stays on.
        const bool left_on = c.remembered_on != (c.taps % 2 == 1);
        const std::string settings = read_file(dir + "/tolvanda.cfg");
        // The switch is remembered as the player left it even when no device could be opened.
        // Where nothing was remembered or changed, an absent file reads as empty, which agrees
        // with a switch left off.
        EXPECT_EQ(settings.find("sound=1") != std::string::npos, left_on) << c.what << ": the switch as left";
        run("rm -rf " + dir);
    }
}
