// Session start: keys, the user's settings, the game's directory and identity, repeated runs.
#include "store_fixture.h"

#include <filesystem>
#include <set>
#include <string>
#include <unistd.h>

// Follows a session from the author and title to a usable game directory: the two texts become
// keys, activeexp picks the user's directory, exp.cfg supplies name and language, and the game's
// files are then created or loaded. The shared exp_state carries the outcome. The Session tests
// run in the fixture's temporary folder, where no active user is found, so plain paths refer to
// the working directory unless a test sets root_dir itself. One run accepts one session, so a test
// that starts another calls new_run first, which clears memory and leaves the files.
TEST(MakeKey, DropsBlanksAndControlBytesAndLowersAsciiCapitals)
{
    // Only A to Z are lowered: in the fourth case 0xC9 stays as it is while the L after it becomes
    // l. Just the bytes up to 0x20 are dropped, so 0x7F stays too.
    const struct {
        const char *name;
        std::string text;
        std::string key;
    } cases[] = {
        {"author of the example", "Tin Cup", "tincup"},
        {"title of the example", "Night Cards 2", "nightcards2"},
        {"every byte up to 0x20 goes", std::string("\tA\r\nB\x01 C\x1f\x20", 10), "abc"},
        {"bytes above 0x7f stay, also capital letters", "\xC9L \xE9l\x7F", "\xC9l\xE9l\x7F"},
        {"punctuation stays", "A_B-.9/", "a_b-.9/"},
        {"only blanks give nothing", " \t\r\n", ""},
        {"nothing gives nothing", "", ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(make_key(c.text), c.key) << c.name;
}

TEST(StoreRoot, IsTheMemoryCardFolderAtProgramStart)
{
    exp_reset_state();
    EXPECT_EQ(exp_state.root_dir, "/mnt/sd/exp/");
    EXPECT_EQ(exp_get_save_dir(), nullptr);
    EXPECT_STREQ(exp_get_user_name(), "");
}

using Session = StoreTest;

TEST_F(Session, FirstRunCreatesTheGameDirectoryAndLaterRunsLoadIt)
{
    ASSERT_EQ(start("name=Ana\n"), 1);
    EXPECT_TRUE(is_directory(GAME_DIR));
    EXPECT_TRUE(is_directory(std::string(GAME_DIR) + "saves"));
    // The game directory already ends in a slash and the save path adds its own, so the exact text
    // has two; the file system reads them as one.
    EXPECT_STREQ(exp_get_save_dir(), "tincup_nightcards2//saves/");
    EXPECT_STREQ(exp_get_user_name(), "Ana");
    EXPECT_EQ(file_text(std::string(GAME_DIR) + "exp.title"), "title=Night Cards 2\r\nauthor=Tin Cup\r\n");
    EXPECT_EQ(file_bytes(std::string(GAME_DIR) + "exp.summary"), le32s({0, 0, 0, 0, 1}));
    EXPECT_TRUE(exists("update"));

    ASSERT_EQ(exp_register(1, 10, 0), 1);
    ASSERT_EQ(exp_register(2, 20, 0), 1);
    ASSERT_EQ(exp_set_description(1, "Uno", "Primera", "es"), 1);
    exp_unlock(2);

    // The reset empties memory as a program restart would, so what follows can come only from the
    // files.
    new_run();
    ASSERT_EQ(start("name=Ana\n"), 2);
    EXPECT_EQ(exp_state.session_count, 2);
    EXPECT_EQ(exp_is_unlocked(1), 0);
    EXPECT_EQ(exp_is_unlocked(2), 1);
    EXPECT_EQ(exp_get_points(2), 20);
    EXPECT_EQ(exp_state.registry.size(), 2u);
    EXPECT_STREQ(exp_get_title(1), "Uno");
    EXPECT_EQ(file_bytes(std::string(GAME_DIR) + "exp.summary"), le32s({1, 2, 20, 30, 2}));

    // The catalogue offered again on every start is refused without harm.
    EXPECT_EQ(exp_register(1, 10, 0), 0);
    EXPECT_EQ(exp_state.registry.size(), 2u);
}

TEST_F(Session, RefusalsLeaveTheCardUntouchedAndClearTheCallback)
{
    const struct {
        const char *name;
        const char *author;
        const char *title;
        bool config;
    } cases[] = {
        {"null author", nullptr, "Night Cards 2", true},     {"null title", "Tin Cup", nullptr, true},
        {"author of blanks", " \t ", "Night Cards 2", true}, {"title of control bytes", "Tin Cup", "\r\n\x01", true},
        {"no exp.cfg", "Tin Cup", "Night Cards 2", false},
    };
    for (const auto &c : cases) {
        new_run();
        // new_run leaves files alone, so the settings of the previous case must be removed or the
        // case without exp.cfg would find them.
        std::remove("exp.cfg");
        if (c.config)
            write_text("exp.cfg", "name=Ana\n");
        // Set directly in the state, past exp_set_callback, so that the refused start has
        // something to clear.
        exp_state.unlock_callback = record_notice;
        EXPECT_EQ(exp_start_session(c.author, c.title), 0) << c.name;
        EXPECT_EQ(exp_state.unlock_callback, nullptr) << c.name;
        EXPECT_EQ(exp_state.session_active, 0) << c.name;
        EXPECT_FALSE(exists(GAME_DIR)) << c.name;
        EXPECT_FALSE(exists("update")) << c.name;
    }
}

// Every path below the test's folder, relative to it, directories with a trailing '/'.
static std::set<std::string> everything_below(const std::string &folder)
{
    // A sorted set makes two listings comparable, since directory iteration has no fixed order.
    std::set<std::string> paths;
    for (const auto &entry : std::filesystem::recursive_directory_iterator(folder)) {
        const std::string path = std::filesystem::relative(entry.path(), folder).string();
        paths.insert(entry.is_directory() ? path + "/" : path);
    }
    return paths;
}

// What counts is the finished directory name. Dots inside a longer name are allowed: ".." and "x"
// give ".._x", a single ordinary component. A component of exactly two dots is refused, also when
// it appears only once blanks are dropped, as ". . / . . /esc" becomes "../../esc", or when it
// comes last, as in "x_y/..".
TEST_F(Session, NoAuthorOrTitleLeadsTheGameDirectoryOutOfTheStore)
{
    // A memory card below the test's folder: card/activeexp names the user u, whose exp.cfg is there.
    const struct {
        const char *name;
        const char *author;
        const char *title;
        const char *directory;  // the game's directory below card/u/, or nullptr: refused
    } cases[] = {
        {"the example", "Tin Cup", "Night Cards 2", "tincup_nightcards2"},
        {"dots inside a name", "J. R.", "Cartas...", "j.r._cartas..."},
        {"a name that begins with two dots", "..", "x", ".._x"},
        {"a name that ends with two dots", "x", "..", "x_.."},
        {"Latin-1 letters", "Jos\xe9",
         "Espa\xf1"
         "a",
         "jos\xe9_espa\xf1"
         "a"},
        {"an author that climbs two levels", "../../esc", "x", nullptr},
        {"a title that climbs", "x", "/../../esc", nullptr},
        {"a title that ends in the user's directory", "x", "y/..", nullptr},
        {"climbing hidden by blanks", ". . / . . /esc", "x", nullptr},
        {"two dots between others", "a/../../b", "x", nullptr},
        {"a root-anchored author", "/etc", "x", nullptr},
    };
    const std::string store = folder + "/store";
    for (const auto &c : cases) {
        // The tree is rebuilt so that directories from an accepted case do not show up in the next
        // listing.
        std::filesystem::remove_all(store);
        make_directory(store);
        make_directory(store + "/card");
        make_directory(store + "/card/u");
        write_text(store + "/card/activeexp", "u\n");
        write_text(store + "/card/u/exp.cfg", "name=Ana\n");
        new_run();
        exp_state.root_dir = store + "/card/";
        // Listing from the test's folder, above the store, also shows files written beside the
        // card. It has to be taken after the settings are in place and before the start, so the
        // difference is the session's work alone.
        const std::set<std::string> before = everything_below(folder);

        EXPECT_EQ(exp_start_session(c.author, c.title), c.directory ? 1 : 0) << c.name;
        std::set<std::string> expected = before;
        if (c.directory) {
            const std::string game = std::string("store/card/u/") + c.directory + "/";
            // An accepted start makes exactly these five; exp.dat is not among them, as nothing
            // has been registered, and update lies in the user's directory, not the game's.
            expected.insert({game, game + "saves/", game + "exp.summary", game + "exp.title", "store/card/u/update"});
            EXPECT_EQ(exp_get_save_dir(), store + "/card/u/" + c.directory + "//saves/") << c.name;
        } else {
            EXPECT_EQ(exp_state.session_active, 0) << c.name;
        }
        EXPECT_EQ(everything_below(folder), expected) << c.name;
    }
}

TEST(StaysInStore, RefusesNamesNoSessionCanForm)
{
    // The game's directory name always holds the '_' between its keys; these guard any other caller.
    const struct {
        const char *name;
        // An empty name and "." would mean the user's directory itself; "..." and "x..y" are
        // ordinary names, and an inner slash alone is no ground for refusal.
        bool stays;
    } cases[] = {
        {"", false},   {".", false}, {"..", false}, {"../x", false}, {"x/..", false},
        {"/x", false}, {"x", true},  {"...", true}, {"x/y", true},   {"x..y", true},
    };
    for (const auto &c : cases)
        EXPECT_EQ(stays_in_store(c.name), c.stays) << '"' << c.name << '"';
}

TEST_F(Session, ASecondStartInOneRunIsRefusedAndChangesNothing)
{
    ASSERT_EQ(start(), 1);
    ASSERT_EQ(exp_register(1, 10, 0), 1);
    exp_set_callback(record_notice);
    ASSERT_EQ(exp_start_session("Tin Cup", "Night Cards 2"), 0);
    EXPECT_EQ(exp_state.registry.size(), 1u);
    EXPECT_EQ(exp_state.session_count, 1);
    // Unlike a start refused for its input, this refusal keeps the callback.
    EXPECT_EQ(exp_state.unlock_callback, record_notice);
    EXPECT_EQ(file_bytes(std::string(GAME_DIR) + "exp.dat").size(), 16u);
}

TEST_F(Session, UserSettingsAreReadLineByLine)
{
    const std::string long_line(1024, 'x');
    // A line is split at its first '=', and the key must match exactly. "name=" and 1018 letters
    // make 1023 bytes, which is still read; at 1024 the reading stops, so Ana from the line before
    // stays and Bea is never reached. The zero byte needs the explicit length of 21, or the string
    // would end at Ana.
    const struct {
        const char *name;
        std::string config;
        std::string language;
        std::string user;
    } cases[] = {
        {"carriage returns are trimmed", "lang=es\r\nname=Ana\r\n", "es", "Ana"},
        {"last line needs no line feed", "name=Ana", "", "Ana"},
        {"an '=' first counts for nothing", "=lang=es\nname=Ana\n", "", "Ana"},
        {"a later line overrides", "lang=es\nname=Ana\nlang=en\nname=Bea\n", "en", "Bea"},
        {"a blank before '=' makes another key", "lang =es\n", "", ""},
        {"a blank after '=' is kept", "lang= es\n", " es", ""},
        {"further '=' belong to the value", "name=a=b\n", "", "a=b"},
        {"a line without '=' sets nothing", "lang=es\nnothing here\nname=Ana\n", "es", "Ana"},
        {"keys are case-sensitive", "LANG=es\nName=Ana\n", "", ""},
        {"trailing blanks and controls go", "name=Ana \t\x01\n", "", "Ana"},
        {"bytes above 0x7f stay", "name=Jos\xE9\n", "", "Jos\xE9"},
        {"an empty value empties the name", "name=Ana\nname=\n", "", ""},
        {"a zero byte ends the line's text", std::string("name=Ana\0Bea\nlang=es\n", 21), "es", "Ana"},
        {"1023 bytes are still a line", "name=" + std::string(1018, 'n') + "\nlang=es\n", "es", std::string(1018, 'n')},
        {"a longer line ends the reading", "name=Ana\n" + long_line + "\nname=Bea\nlang=es\n", "", "Ana"},
        {"an empty file sets nothing", "", "", ""},
    };
    for (const auto &c : cases) {
        new_run();
        ASSERT_NE(start(c.config), 0) << c.name;
        EXPECT_EQ(exp_state.requested_language, c.language) << c.name;
        EXPECT_EQ(exp_state.loaded_language, c.language) << c.name;
        EXPECT_EQ(exp_get_user_name(), c.user) << c.name;
    }
}

TEST_F(Session, SettingsThatNeverEndStopAtTheirFirstLongLine)
{
    // A settings file that is a device without end: the first 1024 bytes make a line too long to use.
    ASSERT_EQ(symlink("/dev/zero", "exp.cfg"), 0);
    // Started directly, as start() would write exp.cfg through the link. The overlong line ends
    // the settings but not the session, which begins without a name.
    EXPECT_EQ(exp_start_session("Tin Cup", "Night Cards 2"), 1);
    EXPECT_STREQ(exp_get_user_name(), "");
}

TEST_F(Session, AUnreadableConfigIsNoConfig)
{
    make_directory("exp.cfg");
    EXPECT_EQ(exp_start_session("Tin Cup", "Night Cards 2"), 0);
    EXPECT_FALSE(exists(GAME_DIR));
}

TEST_F(Session, TheActiveUserNamesTheUserDirectory)
{
    const std::string root = folder + "/card/";
    make_directory(root);
    const struct {
        const char *name;
        // Only the line feed ends the name, so a blank and a carriage return before it stay part
        // of the directory; a component of two dots leaves user_dir empty.
        std::string activeexp;
        std::string user_dir;  // relative to root; "-" for the working directory
    } cases[] = {
        {"first line only", "ana\nbea\n", "ana/"},         {"no line feed at all", "ana", "ana/"},
        {"nothing is trimmed", "ana \r\n", "ana \r/"},     {"an empty line is the root", "\nana", "/"},
        {"a nested directory", "users/ana", "users/ana/"}, {"a way out of the store names nobody", "../ana", "-"},
        {"also in the middle", "users/../../ana", "-"},
    };
    for (const auto &c : cases) {
        new_run();
        exp_state.root_dir = root;
        write_text(root + "activeexp", c.activeexp);
        // The directories named by these cases have not been made: user_dir is composed from the
        // text alone.
        read_active_user();
        const std::string expected = c.user_dir == "-" ? "" : root + c.user_dir;
        EXPECT_EQ(exp_state.user_dir, expected) << c.name;
    }

    // A whole session lands in the named user's directory, the marker beside the settings.
    new_run();
    exp_state.root_dir = root;
    write_text(root + "activeexp", "ana\n");
    make_directory(root + "ana");
    write_text(root + "ana/exp.cfg", "name=Ana\n");
    ASSERT_EQ(exp_start_session("Tin Cup", "Night Cards 2"), 1);
    EXPECT_EQ(exp_state.game_dir, root + "ana/tincup_nightcards2/");
    EXPECT_TRUE(exists(root + "ana/tincup_nightcards2/exp.summary"));
    EXPECT_TRUE(exists(root + "ana/update"));
    // A GAME_DIR here would mean that the session had used the working directory instead of the
    // user's.
    EXPECT_FALSE(exists(GAME_DIR));
}

TEST_F(Session, AnActiveUserFileLongerThanALineKeepsItsFirst1023Bytes)
{
    const std::string root = folder + "/card/";
    make_directory(root);
    exp_state.root_dir = root;
    write_text(root + "activeexp", std::string(2000, 'u'));
    read_active_user();
    // Unlike an overlong settings line, this one is cut and used: 1023 of the 2000 letters remain.
    EXPECT_EQ(exp_state.user_dir, root + std::string(1023, 'u') + "/");
}

TEST_F(Session, TheIdentityFileIsWrittenOnceAndKeptReadable)
{
    make_directory(GAME_DIR);
    write_text(std::string(GAME_DIR) + "exp.title", "title=Old\r\nauthor=Someone\r\n");
    // The result is 1 although the directory exists, since there is no exp.dat in it.
    ASSERT_EQ(start(), 1);
    EXPECT_EQ(file_text(std::string(GAME_DIR) + "exp.title"), "title=Old\r\nauthor=Someone\r\n");
    // The game directory existed, so its missing saves directory is left missing.
    EXPECT_FALSE(exists(std::string(GAME_DIR) + "saves"));

    // Long texts are cut so that neither line passes 99 bytes; the directory keeps the whole key.
    new_run();
    write_text("exp.cfg", "name=Ana\n");
    const std::string title(120, 'T');
    const std::string author(120, 'A');
    ASSERT_EQ(exp_start_session(author.c_str(), title.c_str()), 1);
    const std::string dir = std::string(120, 'a') + "_" + std::string(120, 't') + "/";
    // Both lines come to 99 bytes with their CR LF: 6 + 91 + 2 for the title and 7 + 90 + 2 for
    // the author.
    EXPECT_EQ(file_text(dir + "exp.title"),
              "title=" + std::string(91, 'T') + "\r\nauthor=" + std::string(90, 'A') + "\r\n");
}

TEST_F(Session, TheLoginGreetingGoesToTheCallbackWhenTheUserHasAName)
{
    const struct {
        const char *name;
        std::string config;
        UnlockCallback callback;
        std::vector<Notice> expected;
    } cases[] = {
        {"named user", "name=Ana\n", record_notice, {{0, 0, "Login... Ana", ""}}},
        {"no name", "lang=es\n", record_notice, {}},
        {"empty name", "name=\n", record_notice, {}},
        {"no callback", "name=Ana\n", nullptr, {}},
    };
    for (const auto &c : cases) {
        new_run();
        notices.clear();
        ASSERT_NE(start(c.config), 0) << c.name;
        // The callback arrives after the start, so the greeting has to come from exp_set_callback
        // itself. It carries id 0 and 0 points, and 0 is no id that can be registered.
        exp_set_callback(c.callback);
        EXPECT_EQ(exp_state.unlock_callback, c.callback) << c.name;
        EXPECT_EQ(notices, c.expected) << c.name;
    }
}
