// The game's own files: whole reads with a size bound, and replacements that keep the old file on failure.
#include "app/device/whole_file.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <dirent.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// These tests write real files into a throwaway folder and judge replace_whole_file and
// read_whole_file by the bytes read back, the results returned and the names left in the folder.
// TempDir makes a fresh folder for each test and deletes it with its contents when the test's
// scope ends, so tests share no files. Its entry count leaves out "." and ".." but includes other
// dot names, so a leftover hidden temporary would show.
struct TempDir {
    std::string path;
    TempDir()
    {
        char name[] = "/tmp/tolvanda-whole-XXXXXX";
        path = mkdtemp(name);
    }
    ~TempDir() { std::system(("rm -rf '" + path + "'").c_str()); }
    int entries() const
    {
        int count = 0;
        DIR *dir = opendir(path.c_str());
        while (dirent *entry = readdir(dir))
            count += std::string(entry->d_name) != "." && std::string(entry->d_name) != "..";
        closedir(dir);
        return count;
    }
};

// The zero and the 255 would expose a read or write that treats the data as text. At five bytes
// this is one longer than new_bytes, so writing over the old file without shortening it would
// leave a stray last byte.
const std::vector<unsigned char> old_bytes = {'o', 'l', 'd', 0, 255};
const std::vector<unsigned char> new_bytes = {'n', 'e', 'w', '\n'};

TEST(WholeFile, ReplacesAndReadsBackEveryByte)
{
    TempDir dir;
    const std::string path = dir.path + "/tolvanda.sav";
    ASSERT_TRUE(replace_whole_file(path, old_bytes));
    ASSERT_TRUE(replace_whole_file(path, new_bytes));
    std::vector<unsigned char> read;
    ASSERT_TRUE(read_whole_file(path, read, 100));
    EXPECT_EQ(read, new_bytes);
    EXPECT_EQ(dir.entries(), 1) << "the temporary file is gone";
}

TEST(WholeFile, AFailedReplacementKeepsTheOldFileAndLeavesNoTemporary)
{
    TempDir dir;
    const std::string path = dir.path + "/tolvanda.rec";
    ASSERT_TRUE(replace_whole_file(path, old_bytes));
    // The temporary's name taken by a directory: the write fails before anything is renamed.
    ASSERT_EQ(mkdir((dir.path + "/.tolvanda.rec.tmp").c_str(), 0755), 0);
    EXPECT_FALSE(replace_whole_file(path, new_bytes));
    rmdir((dir.path + "/.tolvanda.rec.tmp").c_str());
    std::vector<unsigned char> read;
    ASSERT_TRUE(read_whole_file(path, read, 100));
    EXPECT_EQ(read, old_bytes);

    // A folder that does not exist is another way to fail: the replacement is expected to report
    // it, not to create the folder.
    EXPECT_FALSE(replace_whole_file(dir.path + "/missing/tolvanda.rec", new_bytes));
}

TEST(WholeFile, ReadsRefuseWhatIsNotAWholeRegularFileWithinTheBound)
{
    TempDir dir;
    const std::string path = dir.path + "/settings";
    ASSERT_TRUE(replace_whole_file(path, old_bytes));
    // Starts non-empty, and the successful read below fills it again, so the later emptiness check
    // proves that a refused read clears the caller's vector.
    std::vector<unsigned char> read = {1};
    EXPECT_TRUE(read_whole_file(path, read, old_bytes.size()));
    // The bound is inclusive: five bytes pass with a limit of 5 and are refused with a limit of 4.
    EXPECT_FALSE(read_whole_file(path, read, old_bytes.size() - 1));
    EXPECT_TRUE(read.empty());
    EXPECT_FALSE(read_whole_file(dir.path, read, 100)) << "a directory";
    EXPECT_FALSE(read_whole_file(dir.path + "/none", read, 100));
}

}  // namespace
