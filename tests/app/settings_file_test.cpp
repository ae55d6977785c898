// The remembered settings: the text read strictly, the file read at start-up into the menu and the
// sound, and written the safe way only when something changed.
#include "app/device/sound.h"
#include "app/frame_loop.h"
#include "app/screen/redraw.h"
#include "app/store/settings_file.h"
#include "events.h"
#include "screen_fixture.h"

#include <sys/stat.h>

#include <fstream>
#include <sstream>
#include <string>

// Covers the remembered settings at two levels: a table of texts goes straight through
// parse_settings and format_settings, while the fixture's tests send a real file through
// load_remembered_settings and then change settings by menu requests and a volume key. Loading
// fills the globals settings, sound_on and sound_volume, and a later change writes the file back
// to the path that was loaded. These globals outlive a test, so the fixture resets the sound and
// the remembered settings on both sides of it, and a test that loads again calls reset_game_state
// in between.
TEST(SettingsText, ReadsWhatItWritesAndRefusesAnyBadLine)
{
    // The fields stand in the order of the file's lines: players, points, rules, level, sound,
    // volume.
    const RememberedSettings defaults{2, 31, 0, 0, 0, DEFAULT_VOLUME};
    // Each value differs from its default, so a setting lost in writing or in reading would show
    // in the first case.
    const RememberedSettings all{4, 11, 1, 1, 1, 2};
    struct Case {
        const char *what;
        // A std::string with its own length, because one case holds a zero byte: "players=3\n" is
        // 10 bytes and the zero makes 11. A C string would end before it.
        std::string text;
        bool accepted;
        RememberedSettings expected;
    };
    const Case cases[] = {
        {"every setting", format_settings(all), true, all},
        {"an empty file keeps the defaults", "", true, defaults},
        {"a subset, in any order", "volume=1\nplayers=3\n", true, {3, 31, 0, 0, 0, 1}},
        {"the third rule set", "rules=2\n", true, {2, 31, RULES_NO_STEALS, 0, 0, DEFAULT_VOLUME}},
        {"a rule set the table lacks", "rules=3\n", false, defaults},
        {"the third level", "level=2\n", true, {2, 31, 0, LEVEL_MAESTRO, 0, DEFAULT_VOLUME}},
        {"a level the table lacks", "level=3\n", false, defaults},
        {"a target between the steps", "points=25\n", false, defaults},
        {"five players", "players=5\n", false, defaults},
        {"volume 0", "volume=0\n", false, defaults},
        {"volume above the top step", "volume=6\n", false, defaults},
        {"a negative value", "level=-1\n", false, defaults},
        {"a setting twice", "sound=0\nsound=1\n", false, defaults},
        {"an unknown setting", "colour=2\n", false, defaults},
        {"no value", "rules=\n", false, defaults},
        {"no equals sign", "rules 1\n", false, defaults},
        {"a space around the value", "rules= 1\n", false, defaults},
        {"a last line without its end", "players=3\nrules=1", false, defaults},
        {"a carriage return", "players=3\r\n", false, defaults},
        {"a zero byte", std::string("players=3\n\0", 11), false, defaults},
        {"a long number", "points=000000000011\n", false, defaults},
    };
    for (const Case &c : cases) {
        // Starting from the defaults matters twice: settings the text does not name must keep
        // them, and a refused text must leave all of them. "players=3\nrules=1" has a good first
        // line, yet players must still be 2.
        RememberedSettings s = defaults;
        const char *why = parse_settings(c.text.data(), c.text.size(), &s);
        EXPECT_EQ(why == nullptr, c.accepted) << c.what << ": " << (why ? why : "accepted");
        // Comparing the formatted texts covers the six fields at once and prints them readably
        // when they differ.
        EXPECT_EQ(format_settings(s), format_settings(c.expected)) << c.what;
    }
}

class SettingsFileTest : public ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        reset_sound();
        // Drops what an earlier test loaded, so that a step taken before this test loads its own
        // file writes nothing.
        reset_remembered_settings();
        // mkdtemp fills in the X's in place, so this has to be a writable array.
        char name[] = "/tmp/tolvanda-settings-XXXXXX";
        ASSERT_NE(mkdtemp(name), nullptr);
        dir = name;
        // The path is named but no file is created, so a test that writes none sees a first run.
        path = dir + "/tolvanda.cfg";
    }
    void TearDown() override
    {
        reset_remembered_settings();
        reset_sound();
        EXPECT_EQ(system(("rm -rf " + dir).c_str()), 0);
    }
    // Gives an empty string when the file does not exist.
    std::string contents() const
    {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream all;
        all << in.rdbuf();
        return all.str();
    }
    static void step(MatchOptionId option) { carry_out_menu_request({MENU_STEP_OPTION, option}); }
    std::string dir, path;
};

// The sound starts off, unless the last run's file says the player turned it on.
TEST_F(SettingsFileTest, AFileOfTheLastRunSetsTheMenuAndTheSound)
{
    // The temporary stream closes at the end of this statement, so the whole text is on disk
    // before the load.
    std::ofstream(path) << "players=3\npoints=21\nrules=1\nlevel=1\nsound=1\nvolume=2\n";
    load_remembered_settings(path.c_str());
    EXPECT_EQ(settings.player_count, 3);
    EXPECT_EQ(settings.target_points, 21);
    EXPECT_EQ(settings.rule_set, RULES_COMPLETE);
    EXPECT_EQ(settings.level, LEVEL_EXPERT);
    EXPECT_EQ(sound_on, 1);
    EXPECT_EQ(sound_volume, 2);
    redraw_screen(screen);
    // The index is the place among the row's choices, not the points: 21 is choice 1.
    EXPECT_TRUE(shows(images.option_value[OPTION_POINTS][1], 200, 100));
    EXPECT_TRUE(shows(images.menu_sound_switch[1], 225, 195));
}

TEST_F(SettingsFileTest, ADamagedFileIsIgnoredWithOneLineAndTheDefaultsUsed)
{
    // The first two texts begin with a good players=3, but the count must stay 2 below: a file
    // counts as a whole or not at all.
    for (const char *damage : {"players=3\npoints=2", "players=3\nsound=7\n", "\x01\x02garbage"}) {
        reset_game_state();
        reset_sound();
        std::ofstream(path, std::ios::binary) << damage;
        testing::internal::CaptureStderr();
        load_remembered_settings(path.c_str());
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
        EXPECT_NE(said.find(path), std::string::npos) << said;
        EXPECT_EQ(settings.player_count, 2) << damage;
        EXPECT_EQ(sound_on, 0) << damage;
        EXPECT_EQ(sound_volume, DEFAULT_VOLUME) << damage;
    }
    // The next change replaces the damaged file with a whole one.
    step(OPTION_PLAYERS);
    // One step from the default 2 gives 3, and the other five lines are written with their
    // defaults.
    EXPECT_EQ(contents(), format_settings({3, 31, 0, 0, 0, DEFAULT_VOLUME}));
}

TEST_F(SettingsFileTest, OnlyAChangeIsWrittenAndNothingBeforeTheFileWasRead)
{
    step(OPTION_PLAYERS);
    struct stat info;
    EXPECT_NE(stat(path.c_str(), &info), 0) << "a run that never read the file leaves it alone";
    // Undoes the step above, which did change the count in memory; the files expected below say
    // players=2.
    reset_game_state();

    testing::internal::CaptureStderr();
    load_remembered_settings(path.c_str());
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << "no file is the first run";
    EXPECT_EQ(sound_on, 0) << "a first run is silent";
    redraw_screen(screen);
    EXPECT_TRUE(shows(images.menu_sound_switch[0], 225, 195)) << "a first run is silent";
    carry_out_menu_request({MENU_NOTHING, OPTION_PLAYERS});  // nothing changes, nothing is written
    EXPECT_NE(stat(path.c_str(), &info), 0);
    step(OPTION_RULES);
    carry_out_menu_request({MENU_TOGGLE_SOUND, OPTION_PLAYERS});
    // Written out rather than built with format_settings, so that the layout of the file itself is
    // checked.
    EXPECT_EQ(contents(), "players=2\npoints=31\nrules=1\nlevel=0\nsound=1\nvolume=4\n");
    handle_event(key(SDLK_MINUS));
    EXPECT_EQ(contents(), "players=2\npoints=31\nrules=1\nlevel=0\nsound=1\nvolume=3\n");
}

// The third rule set is remembered like the others: written as rules=2, read back onto the menu's row.
TEST_F(SettingsFileTest, TheThirdRuleSetIsWrittenAndReadBack)
{
    load_remembered_settings(path.c_str());
    step(OPTION_RULES);
    step(OPTION_RULES);
    EXPECT_EQ(contents(), "players=2\npoints=31\nrules=2\nlevel=0\nsound=0\nvolume=4\n");
    // Clears the rule set from memory, so the value found after the load must come from the file.
    reset_game_state();
    load_remembered_settings(path.c_str());
    EXPECT_EQ(settings.rule_set, RULES_NO_STEALS);
    redraw_screen(screen);
    EXPECT_TRUE(shows(images.option_value[OPTION_RULES][2], 200, 125));
}
