// Writes cut short: a process killed at any moment and a memory card that fills up leave every store
// file whole, in its old or its new version.
#include "exp/bytes.h"
#include "exp/files.h"
#include "store_fixture.h"

#include <algorithm>
#include <cctype>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <random>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

// Runs body in a child process whose files cannot grow past limit bytes, a write past it failing
// instead of killing the child; the child's answer is body's.
static bool in_child_with_file_limit(rlim_t limit, const std::function<bool()> &body)
{
    const pid_t child = fork();
    if (child == 0) {
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit cap = {limit, limit};
        if (setrlimit(RLIMIT_FSIZE, &cap) != 0)
            _exit(2);
        _exit(body() ? 1 : 0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) <= 1) << "child status " << status;
    return WIFEXITED(status) && WEXITSTATUS(status) == 1;
}

static Bytes numbered(std::size_t size, unsigned char seed)
{
    Bytes bytes(size);
    for (std::size_t i = 0; i < size; ++i)
        bytes[i] = static_cast<unsigned char>(seed + i * 13);
    return bytes;
}

using FullCard = StoreTest;

TEST_F(FullCard, AWriteThatRunsOutOfSpaceKeepsTheOldFileAndLeavesNoTemporary)
{
    const struct {
        const char *name;
        std::size_t old_size;
        std::size_t new_size;
        rlim_t limit;
        bool copy;  // through copy_file, as an icon is stored, rather than replace_file
    } cases[] = {
        {"one byte over", 64, 101, 100, false},
        {"twice the limit", 64, 200, 100, false},
        {"nothing fits", 16, 1, 0, false},
        {"past the stream's buffer", 3000, 9000, 5000, false},
        {"an old file larger than the limit", 400, 300, 100, false},
        {"an icon copy", 100, 3000, 1000, true},
        {"a file that just fits is written", 64, 100, 100, false},
        {"an icon that just fits is copied", 100, 1000, 1000, true},
    };
    for (const auto &c : cases) {
        const Bytes old_bytes = numbered(c.old_size, 1);
        const Bytes new_bytes = numbered(c.new_size, 7);
        write_bytes("exp.dat", old_bytes);
        write_bytes("source.bmp", new_bytes);
        const bool fits = c.new_size <= c.limit;
        const bool done = in_child_with_file_limit(c.limit, [&] {
            return c.copy ? copy_file("source.bmp", "exp.dat") : replace_file("exp.dat", new_bytes);
        });
        EXPECT_EQ(done, fits) << c.name;
        EXPECT_EQ(file_bytes("exp.dat"), fits ? new_bytes : old_bytes) << c.name;
        EXPECT_FALSE(exists(temp_path_for("exp.dat"))) << c.name;
    }
}

// The writer killed again and again: one fixed script of sessions, registrations, descriptions in two
// languages, icons and unlocks, which every new process resumes from what the store holds.
namespace {

constexpr int KILLS = 240;
// Kill moments are drawn up to this many microseconds after the writer starts.
constexpr int LONGEST_LIFE_US = 5000;
constexpr const char *GAME_TITLE_TEXT = "title=Night Cards 2\r\nauthor=Tin Cup\r\n";

std::int32_t points_of(int id)
{
    return id % 7 + 1;
}
std::int32_t reserved_of(int id)
{
    return id * 3;
}
bool unlocked_by_script(int id)
{
    return id % 3 != 0;
}
std::string title_of(int id, bool spanish)
{
    return (spanish ? "Logro " : "Feat ") + std::to_string(id);
}
std::string description_of(int id, bool spanish)
{
    return std::string(spanish ? "Descripci\xf3n " : "Description ") + std::string(static_cast<std::size_t>(id), '*');
}
std::string icon_source(int id)
{
    return "icon" + std::to_string(id % 4) + ".bmp";
}
std::string icon_name(int id)
{
    char name[8];
    std::snprintf(name, sizeof name, "%03d", id);
    return name;
}

// The writer: never returns; each pass is one run of the game that resumes the script.
[[noreturn]] void write_for_ever(const std::string &root)
{
    for (;;) {
        exp_reset_state();
        exp_state.root_dir = root;
        if (exp_start_session("Tin Cup", "Night Cards 2") == 0)
            _exit(3);
        // The game icon alternates between two pictures, so that a stored file gets replaced.
        exp_set_game_icon(exp_state.session_count % 2 ? "game0.bmp" : "game1.bmp");
        for (int id = EXP_MIN_ID; id <= EXP_MAX_ID; ++id) {
            exp_register(id, points_of(id), reserved_of(id));
            exp_set_description(id, title_of(id, false).c_str(), description_of(id, false).c_str(), nullptr);
            exp_set_description(id, title_of(id, true).c_str(), description_of(id, true).c_str(), "es");
            if (!exists(GAME_DIR + icon_name(id)))
                exp_set_icon(id, icon_source(id).c_str());
            if (unlocked_by_script(id))
                exp_unlock(id);
        }
    }
}

// The four counters exp.summary keeps beside the session count, as the records imply them.
std::vector<std::int32_t> counters_of(const std::vector<AchievementRecord> &records)
{
    std::vector<std::int32_t> counters(4, 0);
    for (const AchievementRecord &record : records) {
        counters[0] += record.unlocked;
        counters[1] += 1;
        counters[2] += record.unlocked ? record.points : 0;
        counters[3] += record.points;
    }
    return counters;
}

}  // namespace

class KilledWriter : public StoreTest {
protected:
    void SetUp() override
    {
        // The kills try the renames, not the disk: in a memory-backed folder, where flushes cost nothing,
        // a few milliseconds reach every kind of write of the script.
        const char *tmp = std::getenv("TMPDIR");
        const std::string saved = tmp ? tmp : "";
        if (access("/dev/shm", W_OK) == 0)
            setenv("TMPDIR", "/dev/shm", 1);
        StoreTest::SetUp();
        if (tmp)
            setenv("TMPDIR", saved.c_str(), 1);
        else
            unsetenv("TMPDIR");
    }

    // Checks that every file of the store is a version the script writes; returns the registry's size.
    std::size_t check_files(const std::string &when);
    void check_descriptions(const std::string &file, std::size_t most, bool spanish, const std::string &when);
    std::int32_t last_session_count = 0;
};

void KilledWriter::check_descriptions(const std::string &file, std::size_t most, bool spanish, const std::string &when)
{
    const std::string path = GAME_DIR + file;
    if (!exists(path))
        return;
    const Bytes bytes = file_bytes(path);
    ASSERT_EQ(bytes.size() % DESCRIPTION_RECORD_BYTES, 0u) << when << file;
    const std::vector<DescriptionRecord> records = parse_descriptions(bytes);
    ASSERT_LE(records.size(), most) << when << file;
    for (std::size_t i = 0; i < records.size(); ++i) {
        const int id = static_cast<int>(i) + 1;
        EXPECT_EQ(records[i].id, id) << when << file;
        EXPECT_EQ(records[i].title, title_of(id, spanish)) << when << file;
        EXPECT_EQ(records[i].description, description_of(id, spanish)) << when << file;
    }
}

std::size_t KilledWriter::check_files(const std::string &when)
{
    if (!is_directory(GAME_DIR))
        return 0;  // killed before the session start made it
    // Nothing but the store's own files and the temporaries a killed write can leave behind.
    for (const auto &entry : std::filesystem::directory_iterator(GAME_DIR)) {
        const std::string name = entry.path().filename().string();
        const bool temporary = name[0] == '.' && name.size() > 4 && name.compare(name.size() - 4, 4, ".tmp") == 0;
        const bool icon = name.size() == 3 && std::isdigit(static_cast<unsigned char>(name[0]));
        const bool known = name == "exp.dat" || name == "exp.summary" || name == "exp.title" || name == "exp.lang" ||
                           name == "exp.desc.default" || name == "exp.desc.es" || name == "exp.icon" || name == "saves";
        EXPECT_TRUE(temporary || icon || known) << when << "a stray file " << name;
    }
    if (exists(GAME_DIR + std::string("exp.title"))) {
        EXPECT_EQ(file_text(GAME_DIR + std::string("exp.title")), GAME_TITLE_TEXT) << when;
    }
    if (exists(GAME_DIR + std::string("exp.lang"))) {
        EXPECT_EQ(file_text(GAME_DIR + std::string("exp.lang")), "default") << when;
    }
    if (exists(GAME_DIR + std::string("exp.icon"))) {
        const Bytes icon = file_bytes(GAME_DIR + std::string("exp.icon"));
        EXPECT_TRUE(icon == file_bytes("game0.bmp") || icon == file_bytes("game1.bmp")) << when << "exp.icon";
    }
    EXPECT_TRUE(file_bytes("update").empty()) << when;

    // exp.dat: the script's records in order, each unlocked only where the script unlocks it, and all
    // but the last already as the script leaves them.
    const Bytes dat = file_bytes(GAME_DIR + std::string("exp.dat"));
    EXPECT_EQ(dat.size() % ACHIEVEMENT_RECORD_BYTES, 0u) << when << "exp.dat";
    const std::vector<AchievementRecord> records = parse_registry(dat);
    for (std::size_t i = 0; i < records.size(); ++i) {
        const int id = static_cast<int>(i) + 1;
        const AchievementRecord &record = records[i];
        EXPECT_EQ(record.id, id) << when;
        EXPECT_EQ(record.points, points_of(id)) << when;
        EXPECT_EQ(record.reserved, reserved_of(id)) << when;
        const bool last = i + 1 == records.size();
        EXPECT_TRUE(record.unlocked == (unlocked_by_script(id) ? 1 : 0) || (last && record.unlocked == 0)) << when;
    }

    // exp.summary follows exp.dat: its counters are those of exp.dat, or of exp.dat before its last step.
    if (exists(GAME_DIR + std::string("exp.summary"))) {
        const Bytes summary = file_bytes(GAME_DIR + std::string("exp.summary"));
        EXPECT_EQ(summary.size(), 20u) << when;
        if (summary.size() == 20) {
            std::vector<std::int32_t> counters;
            for (std::size_t at = 0; at < 16; at += 4)
                counters.push_back(get_le32(&summary[at]));
            std::vector<AchievementRecord> before = records;
            if (!before.empty()) {
                if (before.back().unlocked)
                    before.back().unlocked = 0;
                else
                    before.pop_back();
            }
            EXPECT_TRUE(counters == counters_of(records) || counters == counters_of(before)) << when << "counters";
            const std::int32_t sessions = get_le32(&summary[16]);
            EXPECT_GE(sessions, std::max<std::int32_t>(last_session_count, 1)) << when << "session count";
            last_session_count = sessions;
        }
    } else {
        EXPECT_TRUE(records.empty()) << when << "exp.dat without exp.summary";
    }

    check_descriptions("exp.desc.default", records.size(), false, when);
    const std::size_t described = parse_descriptions(file_bytes(GAME_DIR + std::string("exp.desc.default"))).size();
    check_descriptions("exp.desc.es", described, true, when);
    for (int id = EXP_MIN_ID; id <= EXP_MAX_ID; ++id) {
        const std::string icon = GAME_DIR + icon_name(id);
        if (exists(icon)) {
            EXPECT_LE(static_cast<std::size_t>(id), records.size()) << when << icon;
            EXPECT_EQ(file_bytes(icon), file_bytes(icon_source(id))) << when << icon;
        }
    }
    return records.size();
}

TEST_F(KilledWriter, EveryFileIsOldOrNewAfterAKillAtAnyMoment)
{
    write_text("exp.cfg", "name=Ana\n");
    for (int i = 0; i < 4; ++i)
        write_bytes("icon" + std::to_string(i) + ".bmp", concat(bitmap(24, 24 + i), numbered(2000, i)));
    write_bytes("game0.bmp", concat(bitmap(24, 24), numbered(3000, 50)));
    write_bytes("game1.bmp", concat(bitmap(24, 16), numbered(1000, 60)));

    std::mt19937 moments(20261216);
    std::uniform_int_distribution<int> life_us(0, LONGEST_LIFE_US);
    int complete_stores = 0;
    std::size_t registered = 0;
    for (int kill_number = 1; kill_number <= KILLS; ++kill_number) {
        const std::string root = exp_state.root_dir;
        const pid_t writer = fork();
        ASSERT_GE(writer, 0);
        if (writer == 0)
            write_for_ever(root);
        usleep(static_cast<useconds_t>(life_us(moments)));
        ASSERT_EQ(kill(writer, SIGKILL), 0);
        int status = 0;
        ASSERT_EQ(waitpid(writer, &status, 0), writer);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped on its own, status " << status;

        const std::string when = "after kill " + std::to_string(kill_number) + ": ";
        registered = check_files(when);
        if (HasFailure())
            return;

        // A new run opens what the killed one left and finds in memory what the files hold.
        const Bytes summary = file_bytes(GAME_DIR + std::string("exp.summary"));
        new_run();
        EXPECT_EQ(exp_start_session("Tin Cup", "Night Cards 2"), exists(GAME_DIR + std::string("exp.dat")) ? 2 : 1)
            << when;
        EXPECT_EQ(exp_state.registry.size(), registered) << when;
        const std::vector<std::int32_t> in_memory = {exp_state.unlocked_count, exp_state.registered_count,
                                                     exp_state.earned_points, exp_state.registered_points};
        EXPECT_EQ(in_memory, counters_of(exp_state.registry)) << when << "counters against exp.dat";
        if (summary.size() == 20) {
            EXPECT_EQ(exp_state.session_count, get_le32(&summary[16]) + 1) << when;
        }
        if (exp_get_title(1)) {
            EXPECT_EQ(exp_get_title(1), title_of(1, false)) << when;
        }
        last_session_count = exp_state.session_count;
        new_run();

        // A finished store starts over, so that the kills keep landing on every kind of write.
        if (registered == static_cast<std::size_t>(EXP_MAX_ID) && exists(GAME_DIR + icon_name(EXP_MAX_ID))) {
            std::filesystem::remove_all(GAME_DIR);
            last_session_count = 0;
            ++complete_stores;
        }
    }
    // How far the kills got through the script, for whoever tunes the moments.
    RecordProperty("complete_stores", complete_stores);
    RecordProperty("registered_at_the_end", static_cast<int>(registered));
}
