// The registry of achievements (exp.dat), the five counters (exp.summary) and the update marker.
#include "exp/bytes.h"
#include "exp/files.h"
#include "exp/state.h"

#include <cstdint>
#include <limits>

namespace exp_internal {

static constexpr std::size_t SUMMARY_BYTES = 20;

AchievementRecord *find_achievement(int id)
{
    for (AchievementRecord &record : exp_state.registry) {
        if (record.id == id)
            return &record;
    }
    return nullptr;
}

std::vector<AchievementRecord> parse_registry(const std::vector<unsigned char> &bytes)
{
    // Records are taken as they are; a piece shorter than a record at the end is left out.
    std::vector<AchievementRecord> records;
    for (std::size_t at = 0; at + ACHIEVEMENT_RECORD_BYTES <= bytes.size(); at += ACHIEVEMENT_RECORD_BYTES) {
        const unsigned char *field = &bytes[at];
        records.push_back({get_le32(field), get_le32(field + 4), get_le32(field + 8), get_le32(field + 12)});
    }
    return records;
}

int read_registry()
{
    std::vector<unsigned char> bytes;
    if (!read_file(exp_state.game_dir + "exp.dat", bytes, std::numeric_limits<std::size_t>::max()))
        return 0;
    const std::vector<AchievementRecord> records = parse_registry(bytes);
    exp_state.registry.insert(exp_state.registry.end(), records.begin(), records.end());
    return 1;
}

void write_registry()
{
    std::vector<unsigned char> bytes(exp_state.registry.size() * ACHIEVEMENT_RECORD_BYTES);
    unsigned char *field = bytes.data();
    for (const AchievementRecord &record : exp_state.registry) {
        put_le32(field, record.id);
        put_le32(field + 4, record.points);
        put_le32(field + 8, record.reserved);
        put_le32(field + 12, record.unlocked);
        field += ACHIEVEMENT_RECORD_BYTES;
    }
    replace_file(exp_state.game_dir + "exp.dat", bytes);
}

void apply_summary(const std::vector<unsigned char> &bytes)
{
    // A short file sets the counters it holds whole; the others keep their values.
    std::int32_t *const counters[] = {&exp_state.unlocked_count, &exp_state.registered_count, &exp_state.earned_points,
                                      &exp_state.registered_points, &exp_state.session_count};
    for (std::size_t i = 0; i < SUMMARY_BYTES / 4 && (i + 1) * 4 <= bytes.size(); ++i)
        *counters[i] = get_le32(&bytes[i * 4]);
}

int read_summary()
{
    std::vector<unsigned char> bytes;
    if (!read_file(exp_state.game_dir + "exp.summary", bytes, SUMMARY_BYTES))
        return 0;
    apply_summary(bytes);
    return 1;
}

void write_summary()
{
    std::vector<unsigned char> bytes(SUMMARY_BYTES);
    put_le32(&bytes[0], exp_state.unlocked_count);
    put_le32(&bytes[4], exp_state.registered_count);
    put_le32(&bytes[8], exp_state.earned_points);
    put_le32(&bytes[12], exp_state.registered_points);
    put_le32(&bytes[16], exp_state.session_count);
    replace_file(exp_state.game_dir + "exp.summary", bytes);
    truncate_file(exp_state.user_dir + "update");
}

// Whether lookups read registry[at]: an id in range, and the first record of that id. The others are
// never answered from, so they count for no counter.
static bool read_by_lookups(const std::vector<AchievementRecord> &registry, std::size_t at)
{
    const int id = registry[at].id;
    if (id < EXP_MIN_ID || id > EXP_MAX_ID)
        return false;
    for (std::size_t before = 0; before < at; ++before)
        if (registry[before].id == id)
            return false;
    return true;
}

bool catch_up_summary()
{
    // What exp.dat implies for the four counters, from the records lookups read.
    const ExpState &s = exp_state;
    std::vector<AchievementRecord> read;
    for (std::size_t at = 0; at < s.registry.size(); ++at)
        if (read_by_lookups(s.registry, at))
            read.push_back(s.registry[at]);
    std::int32_t unlocked = 0, registered = 0, earned = 0, points = 0;
    for (const AchievementRecord &record : read) {
        registered = add_wrapping(registered, 1);
        points = add_wrapping(points, record.points);
        if (record.unlocked) {
            unlocked = add_wrapping(unlocked, 1);
            earned = add_wrapping(earned, record.points);
        }
    }
    bool one_step_behind = false;
    if (!read.empty() && !read.back().unlocked) {
        // The last registration reached exp.dat only.
        const std::int32_t last = read.back().points;
        one_step_behind = s.unlocked_count == unlocked && s.earned_points == earned &&
                          s.registered_count == subtract_wrapping(registered, 1) &&
                          s.registered_points == subtract_wrapping(points, last);
    }
    for (const AchievementRecord &record : read) {
        // An unlock reached exp.dat only.
        if (record.unlocked && s.unlocked_count == subtract_wrapping(unlocked, 1) &&
            s.earned_points == subtract_wrapping(earned, record.points) && s.registered_count == registered &&
            s.registered_points == points)
            one_step_behind = true;
    }
    if (!one_step_behind)
        return false;
    exp_state.unlocked_count = unlocked;
    exp_state.registered_count = registered;
    exp_state.earned_points = earned;
    exp_state.registered_points = points;
    return true;
}

}  // namespace exp_internal

using namespace exp_internal;

int exp_register(int id, int points, int reserved)
{
    if (id < EXP_MIN_ID || id > EXP_MAX_ID)
        return 0;
    if (find_achievement(id))
        return 0;
    // Wide arithmetic: the counters may come from a damaged file, and points have no lower bound.
    if (static_cast<std::int64_t>(points) + exp_state.registered_points > EXP_MAX_TOTAL_POINTS)
        return 0;
    exp_state.registry.push_back({id, points, reserved, 0});
    exp_state.registered_points = add_wrapping(exp_state.registered_points, points);
    exp_state.registered_count = add_wrapping(exp_state.registered_count, 1);
    write_registry();
    write_summary();
    return 1;
}

int exp_is_unlocked(int id)
{
    const AchievementRecord *record = find_achievement(id);
    return record ? record->unlocked : 0;
}

int exp_get_points(int id)
{
    const AchievementRecord *record = find_achievement(id);
    return record ? record->points : 0;
}
