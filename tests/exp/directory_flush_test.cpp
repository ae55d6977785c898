// The flush of a file's folder after its rename, seen in the calls the store makes: the program is linked
// with rename and fsync wrapped (-Wl,--wrap), and each call is recorded before it is passed on.
#include "exp/files.h"
#include "store_fixture.h"

#include <cstdio>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// One recorded call: a rename into the folder of `folder`, or an fsync of an open file or folder.
struct Call {
    bool rename;
    dev_t dev;
    ino_t ino;
    bool of_folder;  // an fsync's handle is a folder
    std::string target;
};

std::vector<Call> calls;

}  // namespace

extern "C" {
int __real_rename(const char *from, const char *to);
int __real_fsync(int handle);

int __wrap_rename(const char *from, const char *to)
{
    const int result = __real_rename(from, to);
    const std::string target = to;
    const std::size_t slash = target.rfind('/');
    const std::string folder = slash == std::string::npos ? "." : target.substr(0, slash + 1);
    struct stat st {};
    if (result == 0 && stat(folder.c_str(), &st) == 0)
        calls.push_back({true, st.st_dev, st.st_ino, true, target});
    return result;
}

int __wrap_fsync(int handle)
{
    struct stat st {};
    if (fstat(handle, &st) == 0)
        calls.push_back({false, st.st_dev, st.st_ino, S_ISDIR(st.st_mode), ""});
    return __real_fsync(handle);
}
}

using DirectoryFlush = StoreTest;

// Every rename recorded must be followed, before anything else is renamed, by an fsync of its folder.
static void expect_each_rename_flushed(const std::string &what)
{
    int renames = 0;
    for (std::size_t i = 0; i < calls.size(); i++) {
        if (!calls[i].rename)
            continue;
        renames++;
        bool flushed = false;
        for (std::size_t j = i + 1; j < calls.size() && !calls[j].rename && !flushed; j++)
            flushed = calls[j].of_folder && calls[j].dev == calls[i].dev && calls[j].ino == calls[i].ino;
        EXPECT_TRUE(flushed) << what << ": the folder of " << calls[i].target << " is not flushed after its rename";
    }
    EXPECT_GT(renames, 0) << what << ": nothing was renamed";
}

TEST_F(DirectoryFlush, FollowsEveryRenameOfAStoreFile)
{
    ASSERT_EQ(start(), 1);
    calls.clear();
    ASSERT_EQ(exp_register(1, 10, 0), 1);
    exp_unlock(1);
    expect_each_rename_flushed("a registration and an unlock");

    // A file in a folder other than the working directory gets its own folder flushed, not ".".
    make_directory("deeper");
    calls.clear();
    ASSERT_TRUE(replace_file("deeper/exp.dat", Bytes{1, 2, 3}));
    expect_each_rename_flushed("a file below the working directory");
    struct stat deeper {};
    ASSERT_EQ(stat("deeper", &deeper), 0);
    for (const Call &call : calls)
        if (call.rename) {
            EXPECT_EQ(call.ino, deeper.st_ino) << "renamed into another folder";
        }
}

TEST_F(DirectoryFlush, FollowsOnlyARenameThatHappened)
{
    // A target that is a folder refuses the rename: the old folder stays, and nothing is flushed for it.
    make_directory("exp.dat");
    calls.clear();
    EXPECT_FALSE(replace_file("exp.dat", Bytes{1}));
    for (const Call &call : calls)
        EXPECT_FALSE(call.of_folder) << "a folder flushed after a refused rename";
}
