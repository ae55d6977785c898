// Little-endian fields and the crash-safe rewrites: a failed write leaves the old file as it was.
#include "exp/bytes.h"
#include "exp/files.h"
#include "store_fixture.h"

#include <algorithm>
#include <dirent.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

// Checks the 32-bit field conversions, then how the store's files behave when a rewrite succeeds
// or is made to fail. Failures are provoked through the file system: a folder placed where the
// temporary file would go, a game folder without write permission, or a target that is itself a
// folder. Each time the bytes on disk must stay as they were. Where memory is checked too, it has
// already moved on, and a later write brings the file level with it.
TEST(Le32, IsTheSameOnEveryHost)
{
    const struct {
        std::int32_t value;
        Bytes bytes;
    } cases[] = {
        {0, {0, 0, 0, 0}},
        {1000, {0xE8, 0x03, 0, 0}},
        {0x01020304, {4, 3, 2, 1}},
        {-1, {0xFF, 0xFF, 0xFF, 0xFF}},
        {-2, {0xFE, 0xFF, 0xFF, 0xFF}},
        {INT32_MIN, {0, 0, 0, 0x80}},
        {INT32_MAX, {0xFF, 0xFF, 0xFF, 0x7F}},
    };
    for (const auto &c : cases) {
        // Each direction is compared with the literal bytes, so matching mistakes in put_le32 and
        // get_le32 cannot cancel out. For example, 1000 is 0x3E8 and is stored as E8 03 00 00.
        unsigned char out[4];
        put_le32(out, c.value);
        EXPECT_EQ(Bytes(out, out + 4), c.bytes) << c.value;
        EXPECT_EQ(get_le32(c.bytes.data()), c.value) << c.value;
    }
}

using Rewrite = StoreTest;

// Every entry of a directory but "." and "..".
static std::vector<std::string> entries(const std::string &path)
{
    std::vector<std::string> names;
    // A folder that cannot be opened gives an empty list, the same as an empty folder.
    if (DIR *dir = opendir(path.c_str())) {
        while (const dirent *entry = readdir(dir)) {
            const std::string name = entry->d_name;
            if (name != "." && name != "..")
                names.push_back(name);
        }
        closedir(dir);
    }
    // readdir promises no order, so the names are sorted to compare with a fixed list.
    std::sort(names.begin(), names.end());
    return names;
}

TEST_F(Rewrite, ASuccessfulRewriteLeavesNoTemporaryFile)
{
    ASSERT_EQ(start(), 1);
    ASSERT_EQ(exp_register(1, 10, 0), 1);
    ASSERT_EQ(exp_set_description(1, "T", "D", "es"), 1);
    exp_unlock(1);
    write_bytes("icon.bmp", bitmap(24, 24));
    ASSERT_EQ(exp_set_icon(1, "icon.bmp"), 1);
    // The list must match exactly and includes names starting with a dot, so a leftover temporary
    // would show up as an extra entry.
    EXPECT_EQ(entries(GAME_DIR), (std::vector<std::string>{"001", "exp.dat", "exp.desc.es", "exp.lang", "exp.summary",
                                                           "exp.title", "saves"}));
}

TEST_F(Rewrite, AFailedWriteKeepsTheOldFile)
{
    // Each row breaks the write of one file, then runs an operation that rewrites it.
    const struct {
        const char *name;
        const char *file;
        // The operations capture nothing, so they become plain function pointers and act on
        // whichever store is current when the row runs.
        void (*operation)();
    } cases[] = {
        {"registry on registration", "exp.dat", [] { exp_register(9, 1, 0); }},
        {"registry on unlock", "exp.dat", [] { exp_unlock(1); }},
        {"summary on unlock", "exp.summary", [] { exp_unlock(1); }},
        {"descriptions", "exp.desc.es", [] { exp_set_description(9, "Nueve", "", "es"); }},
        {"icon", "001", [] { exp_set_icon(1, "other.bmp"); }},
    };
    for (const auto &c : cases) {
        enter_new_folder();
        ASSERT_EQ(start(), 1) << c.name;
        ASSERT_EQ(exp_register(1, 10, 0), 1) << c.name;
        ASSERT_EQ(exp_set_description(1, "Uno", "", "es"), 1) << c.name;
        write_bytes("icon.bmp", bitmap(24, 24));
        // The second picture has another height, so an icon that was replaced after all would
        // differ from the bytes saved before.
        write_bytes("other.bmp", bitmap(24, 16));
        ASSERT_EQ(exp_set_icon(1, "icon.bmp"), 1) << c.name;
        const std::string path = std::string(GAME_DIR) + c.file;
        const Bytes before = file_bytes(path);
        // Without this check, a file that was never written would compare as empty before and
        // after, and the row would pass without testing anything.
        ASSERT_FALSE(before.empty()) << c.name;

        // Something in the way of the temporary file makes the write fail whatever the privileges.
        make_directory(temp_path_for(path));
        c.operation();
        EXPECT_EQ(file_bytes(path), before) << c.name;
        rmdir(temp_path_for(path).c_str());
    }
}

TEST_F(Rewrite, AFailedWriteKeepsMemoryAndTheNextWriteCatchesUp)
{
    ASSERT_EQ(start(), 1);
    ASSERT_EQ(exp_register(1, 10, 0), 1);
    const std::string dat = std::string(GAME_DIR) + "exp.dat";
    make_directory(temp_path_for(dat));
    // The registration succeeds although exp.dat could not be rewritten: the new record is held in
    // memory only.
    ASSERT_EQ(exp_register(2, 20, 0), 1);
    EXPECT_EQ(file_bytes(dat), le32s({1, 10, 0, 0}));
    rmdir(temp_path_for(dat).c_str());
    // The unlock writes the whole registry, not just its own change, so record 2 reaches the file
    // for the first time, already unlocked.
    exp_unlock(2);
    EXPECT_EQ(file_bytes(dat), concat(le32s({1, 10, 0, 0}), le32s({2, 20, 0, 1})));
}

TEST_F(Rewrite, ADirectoryThatRefusesNewFilesKeepsEveryFile)
{
    // Root may create files in a read-only folder, so the writes would succeed and the comparison
    // would fail.
    if (geteuid() == 0)
        GTEST_SKIP() << "permissions do not hold back the superuser";
    ASSERT_EQ(start(), 1);
    ASSERT_EQ(exp_register(1, 10, 0), 1);
    ASSERT_EQ(exp_set_description(1, "Uno", "", "es"), 1);
    const std::vector<std::string> names = {"exp.dat", "exp.summary", "exp.desc.es", "exp.lang"};
    std::vector<Bytes> before;
    for (const std::string &name : names)
        before.push_back(file_bytes(GAME_DIR + name));
    // This changes the folder's mode, not that of the files in it. No temporary can be created,
    // while a rewrite done in place could still alter the old bytes and be noticed.
    ASSERT_EQ(chmod(GAME_DIR, 0555), 0);
    exp_unlock(1);
    EXPECT_EQ(exp_set_description(2, "Dos", "", "es"), 1);
    chmod(GAME_DIR, 0755);
    for (size_t i = 0; i < names.size(); ++i)
        EXPECT_EQ(file_bytes(GAME_DIR + names[i]), before[i]) << names[i];
    EXPECT_EQ(exp_is_unlocked(1), 1);
    EXPECT_STREQ(exp_get_title(2), "Dos");
}

TEST_F(Rewrite, ATargetThatIsADirectoryStaysOne)
{
    make_directory("target");
    EXPECT_FALSE(replace_file("target", Bytes{1, 2, 3}));
    EXPECT_TRUE(is_directory("target"));
    EXPECT_FALSE(exists(temp_path_for("target")));
    // The output starts out filled to show that a failed read clears it instead of leaving old
    // contents, as with the line below.
    Bytes bytes{9};
    EXPECT_FALSE(read_file("target", bytes, 100));
    EXPECT_TRUE(bytes.empty());
    std::string line = "x";
    EXPECT_FALSE(read_first_line("target", line, 100));
    EXPECT_EQ(line, "");
}
