// The store's internal records and steps, shared by its source files and its tests; not public.
#pragma once

#include "exp/exp.h"

#include <cstdint>
#include <string>
#include <vector>

namespace exp_internal {

// Where the store lives on the memory card.
constexpr const char *EXP_ROOT_DIR = "/mnt/sd/exp/";

constexpr int EXP_MIN_ID = 1;
constexpr int EXP_MAX_ID = 50;
constexpr int EXP_MAX_TOTAL_POINTS = 1000;
constexpr std::size_t EXP_TITLE_BYTES = 20;
constexpr std::size_t EXP_DESCRIPTION_BYTES = 100;
// Lines of activeexp, exp.cfg and exp.lang are read up to this many bytes.
constexpr std::size_t EXP_LINE_BYTES = 1023;
// Longest base language that still fits the readers of exp.lang.
constexpr std::size_t EXP_BASE_LANGUAGE_BYTES = 99;

// One registered achievement; also the 16-byte record of exp.dat.
struct AchievementRecord {
    std::int32_t id;
    std::int32_t points;
    std::int32_t reserved;  // the game's value, stored and never interpreted
    std::int32_t unlocked;  // 0 or 1
};

// One achievement's texts in one language; also the 128-byte record of the description files.
struct DescriptionRecord {
    std::int32_t id;
    char title[EXP_TITLE_BYTES + 1];              // zero-terminated in memory
    char description[EXP_DESCRIPTION_BYTES + 1];  // zero-terminated in memory
    unsigned char reserved[2];                    // written as zero, never read
};
static_assert(sizeof(DescriptionRecord) == 128, "a description record is 128 bytes in memory and on file");

constexpr std::size_t ACHIEVEMENT_RECORD_BYTES = 16;
constexpr std::size_t DESCRIPTION_RECORD_BYTES = 128;

// The service's one state record; it lives for the whole run.
struct ExpState {
    std::string root_dir = EXP_ROOT_DIR;  // never changes in the game; tests point it at a temporary folder
    std::string user_dir;                 // ends in "/", or empty for the working directory
    std::string game_dir;                 // user_dir + author_key + "_" + title_key + "/"
    std::string saves_dir;                // game_dir + "/saves/"
    std::string settings_path;            // user_dir + "exp.cfg" once a session start read it
    std::string game_author;
    std::string game_title;
    std::string author_key;
    std::string title_key;
    std::string user_name;
    std::string requested_language;
    std::string loaded_language;  // the language whose records are in descriptions
    std::string base_language;    // the game's first description language, from exp.lang
    std::vector<AchievementRecord> registry;
    std::vector<DescriptionRecord> descriptions;
    std::int32_t unlocked_count = 0;
    std::int32_t registered_count = 0;
    std::int32_t earned_points = 0;
    std::int32_t registered_points = 0;
    std::int32_t session_count = 0;
    int session_active = 0;  // 1 from the first successful session start to the end of the run
    UnlockCallback unlock_callback = nullptr;
};

}  // namespace exp_internal

extern exp_internal::ExpState exp_state;

// Sets the store back to its program-start values; for tests.
void exp_reset_state();

namespace exp_internal {

// Counter arithmetic as the 32-bit fields hold it: a damaged exp.summary can bring a counter to its
// limit, and the next step wraps instead of being undefined.
inline std::int32_t add_wrapping(std::int32_t a, std::int32_t b)
{
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}
inline std::int32_t subtract_wrapping(std::int32_t a, std::int32_t b)
{
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
}

// Session start.
std::string make_key(const std::string &text);
// True when the game's directory name keeps to the user's directory: not empty, "." or "..", no ".."
// component and no leading '/'.
bool stays_in_store(const std::string &directory_name);
void read_active_user();
// Applies the settings of an exp.cfg read whole.
void apply_user_config(const std::vector<unsigned char> &bytes);
int read_user_config();
void write_title_file();

// Registry and counters.
AchievementRecord *find_achievement(int id);
// The records of an exp.dat read whole.
std::vector<AchievementRecord> parse_registry(const std::vector<unsigned char> &bytes);
int read_registry();
void write_registry();
// Sets the counters from the first bytes of an exp.summary.
void apply_summary(const std::vector<unsigned char> &bytes);
int read_summary();
void write_summary();
// Brings the four counters up to exp.dat when they trail it by exactly one registration or one unlock,
// the gap a write cut between exp.dat and exp.summary leaves; true when they changed.
bool catch_up_summary();

// Descriptions and language.
std::string description_path(const std::string &language);  // empty when the language names no file
DescriptionRecord *find_description(int id);
// The records of a description file read whole, texts in the clear and terminated.
std::vector<DescriptionRecord> parse_descriptions(const std::vector<unsigned char> &bytes);
int load_descriptions();
void save_descriptions(const std::string &language);
int read_base_language();
void write_base_language();
void invert_text_fields(std::vector<DescriptionRecord> &records);

// Icons.
// Reads the size fields from the first bytes of a bitmap; false, leaving both alone, when they are cut.
bool parse_bmp_size(const std::vector<unsigned char> &bytes, int &width, int &height);
void read_bmp_size(const char *path, int &width, int &height);

}  // namespace exp_internal
