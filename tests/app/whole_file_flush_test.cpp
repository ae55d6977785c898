// The flushes of a replaced file, seen in the calls it makes: the program is linked with rename and fsync
// wrapped (-Wl,--wrap), and each call is noted before it is passed on. A power cut after the rename must
// find the new bytes on the disk, and the rename itself there.
#include "app/device/whole_file.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

// One noted call: a rename to target, or an fsync of the open file or folder dev/ino.
struct Call {
    bool rename;
    std::string target;
    dev_t dev;
    ino_t ino;
    bool of_folder;
};

std::vector<Call> calls;

}  // namespace

extern "C" {
int __real_rename(const char *from, const char *to);
int __real_fsync(int handle);

int __wrap_rename(const char *from, const char *to)
{
    calls.push_back({true, to, 0, 0, false});
    return __real_rename(from, to);
}

int __wrap_fsync(int handle)
{
    struct stat st {};
    if (fstat(handle, &st) == 0)
        calls.push_back({false, "", st.st_dev, st.st_ino, S_ISDIR(st.st_mode)});
    return __real_fsync(handle);
}
}

// The new file's bytes are synced before it is renamed into place, and its folder after.
TEST(WholeFileFlush, TheFileBeforeItsRenameAndItsFolderAfter)
{
    char name[] = "/tmp/tolvanda-flush-XXXXXX";
    const std::string dir = mkdtemp(name);
    const std::string path = dir + "/tolvanda.rec";
    for (const char *what : {"a new file", "a file replaced"}) {
        calls.clear();
        ASSERT_TRUE(replace_whole_file(path, {'a', 'b', 'c'})) << what;
        struct stat file {};
        struct stat folder {};
        ASSERT_EQ(stat(path.c_str(), &file), 0) << what;
        ASSERT_EQ(stat(dir.c_str(), &folder), 0) << what;
        std::string order;
        for (const Call &call : calls) {
            if (call.rename)
                order += call.target == path ? "rename " : "rename elsewhere ";
            else if (call.dev == file.st_dev && call.ino == file.st_ino && !call.of_folder)
                order += "file ";
            else if (call.dev == folder.st_dev && call.ino == folder.st_ino && call.of_folder)
                order += "folder ";
            else
                order += "other ";
        }
        EXPECT_EQ(order, "file rename folder ") << what;
    }
    std::system(("rm -rf '" + dir + "'").c_str());
}
