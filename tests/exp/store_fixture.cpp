// The per-test temporary store and the file helpers of the store's tests.
#include "store_fixture.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sys/stat.h>
#include <unistd.h>

// Gives a test its own temporary working directory and the means to build and inspect the store's
// files in it. SetUp enters the folder and resets the global state, start and new_run drive
// sessions inside it, and TearDown goes back and deletes it. Calls to record_notice gather in
// notices, which SetUp empties.
std::vector<Notice> notices;

void record_notice(int id, int points, const char *title, const char *description)
{
    notices.push_back({id, points, title, description});
}

void StoreTest::SetUp()
{
    char cwd[4096];
    ASSERT_NE(getcwd(cwd, sizeof cwd), nullptr);
    previous_dir = cwd;
    const char *tmp = std::getenv("TMPDIR");
    // mkdtemp writes the chosen name over the X's, so it needs the string's own buffer; an empty
    // TMPDIR counts as unset.
    std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/exp-store-XXXXXX";
    ASSERT_NE(mkdtemp(&pattern[0]), nullptr);
    folder = pattern;
    ASSERT_EQ(chdir(folder.c_str()), 0);
    exp_reset_state();
    // Keep the card of the machine running the tests out of reach: no activeexp is found here.
    exp_state.root_dir = folder + "/no-card/";
    notices.clear();
}

void StoreTest::TearDown()
{
    // The folder is left before it is deleted, and the error_code overload reports a failed
    // removal there instead of throwing.
    ASSERT_EQ(chdir(previous_dir.c_str()), 0);
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    exp_reset_state();
}

int StoreTest::start(const std::string &config)
{
    write_text("exp.cfg", config);
    return exp_start_session("Tin Cup", "Night Cards 2");
}

void StoreTest::new_run()
{
    // Saved across the reset, which would otherwise bring back the memory card's path.
    const std::string root = exp_state.root_dir;
    exp_reset_state();
    exp_state.root_dir = root;
}

void StoreTest::enter_new_folder()
{
    // The counter keeps names unique within the process; a test's next folder is made inside its
    // current one.
    static int serial = 0;
    const std::string name = "run-" + std::to_string(++serial);
    make_directory(name);
    ASSERT_EQ(chdir(name.c_str()), 0);
    new_run();
}

void write_bytes(const std::string &path, const Bytes &bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char *>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    ASSERT_TRUE(out.good()) << path;
}

void write_text(const std::string &path, const std::string &text)
{
    write_bytes(path, Bytes(text.begin(), text.end()));
}

Bytes file_bytes(const std::string &path)
{
    // A missing file also gives empty bytes, so a test that must tell the two apart asks exists as
    // well.
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string file_text(const std::string &path)
{
    const Bytes bytes = file_bytes(path);
    return std::string(bytes.begin(), bytes.end());
}

bool exists(const std::string &path)
{
    struct stat info;
    return stat(path.c_str(), &info) == 0;
}

bool is_directory(const std::string &path)
{
    struct stat info;
    return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

void make_directory(const std::string &path)
{
    ASSERT_EQ(mkdir(path.c_str(), 0777), 0) << path;
}

Bytes le32s(const std::vector<std::int32_t> &values)
{
    Bytes bytes;
    for (const std::int32_t value : values) {
        // Shifting the unsigned form gives the same bytes on any host: -2 becomes FE FF FF FF.
        const std::uint32_t bits = static_cast<std::uint32_t>(value);
        for (int shift = 0; shift < 32; shift += 8)
            bytes.push_back(static_cast<unsigned char>(bits >> shift));
    }
    return bytes;
}

Bytes concat(Bytes a, const Bytes &b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

Bytes bitmap(std::int32_t width, std::int32_t height)
{
    Bytes bytes = {'B', 'M'};
    // Filler up to byte 18 puts the width at 18 and the height at 22; the whole image is 54 + 40 =
    // 94 bytes.
    bytes.resize(18, 0x11);
    bytes = concat(bytes, le32s({width, height}));
    bytes.resize(54, 0x22);
    for (int i = 0; i < 40; ++i)
        bytes.push_back(static_cast<unsigned char>(i * 7));
    return bytes;
}
