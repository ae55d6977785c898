// A fresh store for every test: an empty temporary folder as working directory and the store's state
// back at program start, with helpers to lay out and read back real files.
#pragma once

#include "exp/exp.h"
#include "exp/state.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

using namespace exp_internal;

using Bytes = std::vector<unsigned char>;

// The game directory of the author and title every test uses, relative to the working directory.
constexpr const char *GAME_DIR = "tincup_nightcards2/";

class StoreTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Writes exp.cfg in the working directory and starts a session of Tin Cup / Night Cards 2.
    int start(const std::string &config = "name=Ana\n");
    // Forgets everything in memory, as a new run of the program does; the files stay.
    void new_run();
    // new_run in a new empty folder below the working directory, which becomes the working directory.
    void enter_new_folder();

    std::string folder;  // the temporary working directory, without a trailing slash

private:
    std::string previous_dir;
};

// One call of the unlock callback.
struct Notice {
    int id;
    int points;
    std::string title;
    std::string description;
    bool operator==(const Notice &other) const
    {
        return id == other.id && points == other.points && title == other.title && description == other.description;
    }
};
// Calls recorded by record_notice, emptied by StoreTest::SetUp.
extern std::vector<Notice> notices;
void record_notice(int id, int points, const char *title, const char *description);

void write_bytes(const std::string &path, const Bytes &bytes);
void write_text(const std::string &path, const std::string &text);
// The bytes of a file; an empty result also for a missing file, so tests check exists first.
Bytes file_bytes(const std::string &path);
std::string file_text(const std::string &path);
bool exists(const std::string &path);
bool is_directory(const std::string &path);
void make_directory(const std::string &path);
// The little-endian bytes of a sequence of 32-bit values.
Bytes le32s(const std::vector<std::int32_t> &values);
Bytes concat(Bytes a, const Bytes &b);
// A bitmap header with the given size fields and a few pixel bytes after it.
Bytes bitmap(std::int32_t width, std::int32_t height);
