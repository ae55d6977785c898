// Icons: the size test on the bitmap header, the three-digit names and the exact copies.
#include "store_fixture.h"

#include <string>

using Icons = StoreTest;

// Stored sides are compared with 24 exactly, sign included: 24 x -16 passes by its width, while 16
// x -24 has no side equal to 24 and is refused like 32 x 32.
TEST_F(Icons, ABitmapNeeds24PixelsOnOneSide)
{
    ASSERT_EQ(start(), 1);
    const struct {
        const char *name;
        std::int32_t width;
        std::int32_t height;
        int result;
    } cases[] = {
        {"24 x 24", 24, 24, 1},
        {"24 wide", 24, 16, 1},
        {"24 high", 16, 24, 1},
        {"24 wide, top-down", 24, -16, 1},
        {"32 x 32", 32, 32, 0},
        {"-24 is not 24", 16, -24, 0},
        {"negative both ways", -24, -24, 0},
    };
    for (const auto &c : cases) {
        write_bytes("icon.bmp", bitmap(c.width, c.height));
        // Copies accepted in an earlier case must go first, or the exists checks below would find
        // them after a refusal.
        std::remove((std::string(GAME_DIR) + "007").c_str());
        std::remove((std::string(GAME_DIR) + "exp.icon").c_str());
        EXPECT_EQ(exp_set_icon(7, "icon.bmp"), c.result) << c.name;
        EXPECT_EQ(exp_set_game_icon("icon.bmp"), c.result) << c.name;
        EXPECT_EQ(exists(std::string(GAME_DIR) + "007"), c.result == 1) << c.name;
        EXPECT_EQ(exists(std::string(GAME_DIR) + "exp.icon"), c.result == 1) << c.name;
    }
}

TEST_F(Icons, IconsAreExactCopiesUnderThreeDigitNames)
{
    ASSERT_EQ(start(), 1);
    const Bytes icon = bitmap(24, 24);
    write_bytes("icon.bmp", icon);
    // Ids 1 to 50 are accepted and padded with zeros to three digits, so 7 becomes 007; 0, 51 and
    // -7 lie outside that range.
    const struct {
        int id;
        const char *file;  // nullptr: refused
    } cases[] = {{1, "001"}, {7, "007"}, {10, "010"}, {50, "050"}, {0, nullptr}, {51, nullptr}, {-7, nullptr}};
    for (const auto &c : cases) {
        EXPECT_EQ(exp_set_icon(c.id, "icon.bmp"), c.file ? 1 : 0) << c.id;
        if (c.file) {
            EXPECT_EQ(file_bytes(std::string(GAME_DIR) + c.file), icon) << c.id;
        }
    }
    EXPECT_FALSE(exists(std::string(GAME_DIR) + "000"));
    EXPECT_FALSE(exists(std::string(GAME_DIR) + "051"));
    EXPECT_EQ(exp_set_game_icon("icon.bmp"), 1);
    EXPECT_EQ(file_bytes(std::string(GAME_DIR) + "exp.icon"), icon);

    // A second icon replaces the first completely, also when it is shorter.
    Bytes smaller = bitmap(16, 24);
    // Thirty bytes still hold both size fields, which end at byte 26, and the height of 24
    // satisfies the size test. The previous copy had 94 bytes, so a tail left behind by it would
    // break the comparison below.
    smaller.resize(30);
    write_bytes("small.bmp", smaller);
    EXPECT_EQ(exp_set_icon(7, "small.bmp"), 1);
    EXPECT_EQ(file_bytes(std::string(GAME_DIR) + "007"), smaller);
}

TEST_F(Icons, MissingOrUnreadableSourcesAreRefused)
{
    ASSERT_EQ(start(), 1);
    make_directory("folder.bmp");
    write_bytes("short.bmp", Bytes(20, 24));  // ends before the size fields
    for (const char *path : {"missing.bmp", "folder.bmp", "short.bmp", ""}) {
        EXPECT_EQ(exp_set_icon(5, path), 0) << path;
        EXPECT_EQ(exp_set_game_icon(path), 0) << path;
    }
    EXPECT_EQ(exp_set_icon(5, nullptr), 0);
    // A null path is accepted for the game icon, unlike for an achievement's icon, but it creates
    // nothing: exp.icon must still be absent below.
    EXPECT_EQ(exp_set_game_icon(nullptr), 1);
    EXPECT_FALSE(exists(std::string(GAME_DIR) + "005"));
    EXPECT_FALSE(exists(std::string(GAME_DIR) + "exp.icon"));
}

TEST_F(Icons, WithoutASessionThereIsNoPlaceForIcons)
{
    write_bytes("icon.bmp", bitmap(24, 24));
    EXPECT_EQ(exp_set_icon(1, "icon.bmp"), 0);
    EXPECT_EQ(exp_set_game_icon("icon.bmp"), 0);
    // An empty directory prefix would put the copies straight into the working folder, so the bare
    // names are looked for there.
    EXPECT_FALSE(exists("001"));
    EXPECT_FALSE(exists("exp.icon"));
}

TEST_F(Icons, TheSizeFieldsAreReadAsStoredAndLeftAloneWhenTheFileIsMissing)
{
    write_bytes("icon.bmp", bitmap(300, -2));
    // Both start values differ from the stored ones, so the first read has to set them; the second
    // must then leave 300 and -2 in place.
    int width = 1;
    int height = 1;
    read_bmp_size("icon.bmp", width, height);
    EXPECT_EQ(width, 300);
    EXPECT_EQ(height, -2);
    read_bmp_size("missing.bmp", width, height);
    EXPECT_EQ(width, 300);
    EXPECT_EQ(height, -2);
}

TEST_F(Icons, TruncatedOrMalformedBitmapsAreRefusedWithoutHarm)
{
    ASSERT_EQ(start(), 1);
    auto cut = [](Bytes bytes, std::size_t size) {
        bytes.resize(size);
        return bytes;
    };
    const Bytes good = bitmap(24, 24);
    // The width fills bytes 18 to 21 and the height bytes 22 to 25, so 26 bytes are the shortest
    // file that can pass. At 22 bytes a complete width of 24 is not enough without the height.
    const struct {
        const char *name;
        Bytes bytes;
        int result;
    } cases[] = {
        {"empty", {}, 0},
        {"the signature alone", {'B', 'M'}, 0},
        {"cut inside the width", cut(good, 20), 0},
        {"a whole width of 24 and no height", cut(good, 22), 0},
        {"cut inside the height", cut(good, 25), 0},
        {"cut right after the size fields", cut(good, 26), 1},
        {"bytes that are no bitmap at all", Bytes(300, 0xFF), 0},
        {"the widest sizes", concat(cut(good, 18), le32s({INT32_MIN, INT32_MAX})), 0},
    };
    for (const auto &c : cases) {
        write_bytes("icon.bmp", c.bytes);
        std::remove((std::string(GAME_DIR) + "007").c_str());
        std::remove((std::string(GAME_DIR) + "exp.icon").c_str());
        EXPECT_EQ(exp_set_icon(7, "icon.bmp"), c.result) << c.name;
        EXPECT_EQ(exp_set_game_icon("icon.bmp"), c.result) << c.name;
        // file_bytes returns an empty vector for a file that does not exist, which is what a
        // refused case expects.
        EXPECT_EQ(file_bytes(std::string(GAME_DIR) + "007"), c.result ? c.bytes : Bytes{}) << c.name;
        EXPECT_EQ(exists(std::string(GAME_DIR) + "exp.icon"), c.result == 1) << c.name;
    }
}
