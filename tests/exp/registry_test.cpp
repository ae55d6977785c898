// The registry and the counters: registration rules, exp.dat and exp.summary byte for byte, damaged files.
#include "store_fixture.h"

#include <climits>
#include <string>

static const std::string DAT = std::string(GAME_DIR) + "exp.dat";
static const std::string SUMMARY = std::string(GAME_DIR) + "exp.summary";

// A store folder holding dat and summary, started: the summary after the start, and the points earned.
struct CatchUpCase {
    const char *name;
    // Sixteen bytes per record: id, points, the third argument of exp_register and the earned
    // flag, as 32-bit little-endian values.
    Bytes dat;
    // Counters in file order: achievements earned, achievements registered, points earned, points
    // registered, sessions.
    std::vector<std::int32_t> summary;
    std::vector<std::int32_t> after_start;
};

struct Registry : StoreTest {
    void expect_caught_up(const CatchUpCase &c)
    {
        enter_new_folder();
        make_directory(GAME_DIR);
        write_bytes(DAT, c.dat);
        write_bytes(SUMMARY, le32s(c.summary));
        ASSERT_EQ(start(), 2) << c.name;
        EXPECT_EQ(file_bytes(SUMMARY), le32s(c.after_start)) << c.name;
        EXPECT_EQ(exp_state.earned_points, c.after_start[2]) << c.name;
    }
};

TEST_F(Registry, RegistrationsAreCheckedInOrder)
{
    ASSERT_EQ(start(), 1);
    // The cases build on each other. Ids 1 and 50 bring the sum to 990, so 11 more is refused and
    // 10 fits exactly; -20 lowers it to 980 and the last 20 fills it to 1000 again. Five
    // registrations are accepted in all.
    const struct {
        const char *name;
        int id;
        int points;
        int result;
    } cases[] = {
        {"id 0", 0, 10, 0},
        {"negative id", -1, 10, 0},
        {"id 51", 51, 10, 0},
        {"id 1", 1, 500, 1},
        {"id 50", 50, 490, 1},
        {"the same id again", 1, 5, 0},
        {"past the 1000-point cap", 2, 11, 0},
        {"exactly to the cap", 3, 10, 1},
        {"nothing more fits", 4, 1, 0},
        {"negative points are not bounded", 5, -20, 1},
        {"and make room again", 6, 20, 1},
    };
    for (const auto &c : cases)
        EXPECT_EQ(exp_register(c.id, c.points, 0), c.result) << c.name;
    EXPECT_EQ(exp_state.registered_points, 1000);
    EXPECT_EQ(exp_state.registered_count, 5);
    EXPECT_EQ(exp_get_points(50), 490);
    EXPECT_EQ(exp_get_points(2), 0);
    EXPECT_EQ(exp_is_unlocked(2), 0);
}

TEST_F(Registry, FilesHoldTheRecordsAndCountersByteForByte)
{
    ASSERT_EQ(start(), 1);
    ASSERT_EQ(exp_register(7, 15, -2), 1);
    ASSERT_EQ(exp_register(3, 300, 0x01020304), 1);
    EXPECT_EQ(file_bytes(DAT), concat(le32s({7, 15, -2, 0}), le32s({3, 300, 0x01020304, 0})));
    // The third value is -2, stored as FE FF FF FF from byte 8 on; this pins the byte order
    // without relying on le32s.
    EXPECT_EQ(file_bytes(DAT)[8], 0xFE);
    EXPECT_EQ(file_bytes(SUMMARY), le32s({0, 2, 0, 315, 1}));
}

TEST_F(Registry, ARefusedRegistrationWritesNothing)
{
    ASSERT_EQ(start(), 1);
    ASSERT_EQ(exp_register(1, 10, 0), 1);
    const Bytes dat = file_bytes(DAT);
    // The marker's text serves as a detector: a registration that is written empties this file, so
    // unchanged text shows that nothing was written.
    write_text("update", "left by another program");
    EXPECT_EQ(exp_register(1, 99, 5), 0);
    EXPECT_EQ(file_bytes(DAT), dat);
    EXPECT_EQ(file_text("update"), "left by another program");
    // A write that happens empties the marker again.
    ASSERT_EQ(exp_register(2, 10, 0), 1);
    EXPECT_TRUE(exists("update"));
    EXPECT_EQ(file_text("update"), "");
}

TEST_F(Registry, StoredFilesLoadAsTheyAre)
{
    const Bytes two = concat(le32s({4, 40, 0, 1}), le32s({9, 90, 0, 0}));
    // Whole records are counted: 39 bytes give two and 15 give none. The result is 2 even then,
    // since it tells that exp.dat exists and not that it holds anything.
    const struct {
        const char *name;
        Bytes dat;
        int result;
        size_t records;
    } cases[] = {
        {"whole records", two, 2, 2},
        {"a trailing piece is left out", concat(two, Bytes(7, 0xAB)), 2, 2},
        {"shorter than one record", Bytes(15, 0x01), 2, 0},
        {"empty", Bytes(), 2, 0},
        {"the same id twice", concat(two, le32s({4, 1, 0, 0})), 2, 3},
        {"ids out of range are kept", le32s({77, 5, 0, 0}), 2, 1},
    };
    for (const auto &c : cases) {
        enter_new_folder();
        make_directory(GAME_DIR);
        write_bytes(DAT, c.dat);
        EXPECT_EQ(start(), c.result) << c.name;
        EXPECT_EQ(exp_state.registry.size(), c.records) << c.name;
        EXPECT_EQ(exp_state.registered_count, 0) << c.name;  // counters come only from exp.summary
    }
}

TEST_F(Registry, LookupsAnswerFromTheFirstRecordOfAnId)
{
    make_directory(GAME_DIR);
    write_bytes(DAT, concat(le32s({4, 40, 0, 1}), le32s({4, 1, 0, 0})));
    ASSERT_EQ(start(), 2);
    EXPECT_EQ(exp_get_points(4), 40);
    EXPECT_EQ(exp_is_unlocked(4), 1);
}

TEST_F(Registry, ADirectoryInPlaceOfTheRegistryIsNoRegistry)
{
    make_directory(GAME_DIR);
    make_directory(DAT);
    EXPECT_EQ(start(), 1);
    EXPECT_TRUE(exp_state.registry.empty());
}

TEST_F(Registry, TheSummaryIsReadAsFarAsItGoes)
{
    // Complete counters are kept and the others become 0: ten bytes give 7 and 8, and the two odd
    // bytes are dropped. The start then adds its session, which takes INT_MAX to INT_MIN.
    const struct {
        const char *name;
        Bytes summary;
        std::vector<std::int32_t> after_start;  // the five counters once the session is counted
    } cases[] = {
        {"whole", le32s({1, 2, 3, 4, 5}), {1, 2, 3, 4, 6}},
        {"longer than 20 bytes", concat(le32s({1, 2, 3, 4, 5}), Bytes(9, 0xFF)), {1, 2, 3, 4, 6}},
        {"two counters", le32s({7, 8}), {7, 8, 0, 0, 1}},
        {"a broken third counter", concat(le32s({7, 8}), Bytes{0x09, 0x09}), {7, 8, 0, 0, 1}},
        {"empty", Bytes(), {0, 0, 0, 0, 1}},
        {"session count at its limit wraps", le32s({0, 0, 0, 0, INT_MAX}), {0, 0, 0, 0, INT_MIN}},
    };
    for (const auto &c : cases) {
        enter_new_folder();
        make_directory(GAME_DIR);
        write_bytes(SUMMARY, c.summary);
        ASSERT_EQ(start(), 1) << c.name;
        EXPECT_EQ(file_bytes(SUMMARY), le32s(c.after_start)) << c.name;
    }
}

TEST_F(Registry, CountersFromADamagedSummaryWrapInsteadOfOverflowing)
{
    make_directory(GAME_DIR);
    write_bytes(SUMMARY, le32s({INT_MAX, INT_MAX, INT_MAX, INT_MIN, 0}));
    ASSERT_EQ(start(), 1);
    ASSERT_EQ(exp_register(1, -5, 0), 1);
    exp_unlock(1);
    // Registering -5 points takes INT_MIN to INT_MAX - 4 and the unlock takes INT_MAX to INT_MAX -
    // 5; both counts wrap from INT_MAX to INT_MIN.
    EXPECT_EQ(file_bytes(SUMMARY), le32s({INT_MIN, INT_MIN, INT_MAX - 5, INT_MAX - 4, 1}));
    // A 32-bit sum of INT_MAX - 4 and INT_MAX would wrap to -6 and seem to fit under the cap, so
    // the cap check must not rely on the wrapped sum.
    EXPECT_EQ(exp_register(2, INT_MAX, 0), 0);
}

TEST_F(Registry, ACutBetweenRegistryAndSummaryIsCaughtUpAtTheNextStart)
{
    // Mostly achievement 1 (10 points, earned) and 2 (20 points, not earned).
    const Bytes dat = concat(le32s({1, 10, 0, 1}), le32s({2, 20, 0, 0}));
    // The same two with 2 registered first: the last record is the earned one.
    const Bytes unlock_last = concat(le32s({2, 20, 0, 0}), le32s({1, 10, 0, 1}));
    // A damaged exp.dat with points at the ends of their range: the sums wrap as the counters do.
    const Bytes extreme = concat(le32s({1, INT_MIN, 0, 1}), le32s({2, INT_MIN, 0, 0}));
    // A summary is corrected only if one registration or one unlock explains the gap in both count
    // and points. For {1, 1, 10, 10} the last record adds 1 and 20, giving {1, 2, 10, 30}; for {0,
    // 2, 0, 30} the earned record adds 1 and 10 to the earned pair. In the extreme cases INT_MIN +
    // INT_MIN wraps to 0. The session count goes from 4 to 5 with or without a correction.
    const CatchUpCase cases[] = {
        {"in step", dat, {1, 2, 10, 30, 4}, {1, 2, 10, 30, 5}},
        {"the registration of 2 cut", dat, {1, 1, 10, 10, 4}, {1, 2, 10, 30, 5}},
        {"the unlock of 1 cut", dat, {0, 2, 0, 30, 4}, {1, 2, 10, 30, 5}},
        {"two steps behind is the summary's own", dat, {0, 1, 0, 10, 4}, {0, 1, 0, 10, 5}},
        {"ahead is the summary's own", dat, {2, 3, 40, 60, 4}, {2, 3, 40, 60, 5}},
        {"the last record's points but not its count", dat, {1, 2, 10, 10, 4}, {1, 2, 10, 10, 5}},
        {"the last record earned, its unlock cut", unlock_last, {0, 2, 0, 30, 4}, {1, 2, 10, 30, 5}},
        // Its registration and unlock are two steps: a registration alone cannot leave it earned.
        {"the last record earned, one registration short", unlock_last, {1, 1, 10, 20, 4}, {1, 1, 10, 20, 5}},
        {"extreme points, the registration cut", extreme, {1, 1, INT_MIN, INT_MIN, 4}, {1, 2, INT_MIN, 0, 5}},
        {"extreme points, the unlock cut", extreme, {0, 2, 0, 0, 4}, {1, 2, INT_MIN, 0, 5}},
    };
    for (const CatchUpCase &c : cases)
        expect_caught_up(c);
}

// Lookups answer from the first record of an id in range; a record of an id out of range or a later
// duplicate is never read, so the catch-up counts neither: a right summary stays, a cut one is caught up.
TEST_F(Registry, TheCatchUpCountsOnlyTheRecordsLookupsRead)
{
    // In the case with the unlocked id 60, only ids 1 and 2 count, which makes {0, 2, 0, 30}: one
    // registration of 20 points beyond the stored counters. In the next one the earned record of 1
    // adds 10 points, and the duplicate's 99 never enter.
    const CatchUpCase cases[] = {
        {"a locked record of id 60 last",
         concat(le32s({1, 10, 0, 0}), le32s({60, 5, 0, 0})),
         {0, 1, 0, 10, 4},
         {0, 1, 0, 10, 5}},
        {"a locked record of id 0 last",
         concat(le32s({1, 10, 0, 0}), le32s({0, 5, 0, 0})),
         {0, 1, 0, 10, 4},
         {0, 1, 0, 10, 5}},
        {"a later duplicate of 1",
         concat(le32s({1, 10, 0, 0}), le32s({1, 5, 0, 0})),
         {0, 1, 0, 10, 4},
         {0, 1, 0, 10, 5}},
        {"an unlocked record of id 60 among them, the registration of 2 cut",
         concat(concat(le32s({1, 10, 0, 0}), le32s({60, 5, 0, 1})), le32s({2, 20, 0, 0})),
         {0, 1, 0, 10, 4},
         {0, 2, 0, 30, 5}},
        {"a later locked duplicate of 1, the unlock of 1 cut",
         concat(le32s({1, 10, 0, 1}), le32s({1, 99, 0, 0})),
         {0, 1, 0, 10, 4},
         {1, 1, 10, 10, 5}},
        {"a later unlocked duplicate of 1, in step",
         concat(concat(le32s({1, 10, 0, 0}), le32s({2, 5, 0, 0})), le32s({1, 10, 0, 1})),
         {0, 2, 0, 15, 4},
         {0, 2, 0, 15, 5}},
    };
    for (const CatchUpCase &c : cases)
        expect_caught_up(c);
}
