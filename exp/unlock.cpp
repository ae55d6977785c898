// Unlocking an achievement: mark it once, count it, store it, and announce it in the user's language.
#include "exp/state.h"

#include <string>

using namespace exp_internal;

void exp_unlock(int id)
{
    if (!exp_state.session_active || id < EXP_MIN_ID || id > EXP_MAX_ID)
        return;

    // Step 1. The user's language may have changed since the texts were loaded (the game stores its
    // own texts after the session start); without a file for it the game's base language serves.
    if (exp_state.requested_language != exp_state.loaded_language) {
        exp_state.loaded_language = exp_state.requested_language;
        if (!load_descriptions())
            exp_set_language(exp_state.base_language.c_str());
    }

    // Step 2. An achievement is earned and reported once.
    AchievementRecord *record = find_achievement(id);
    if (!record || record->unlocked)
        return;
    record->unlocked = 1;
    exp_state.unlocked_count = add_wrapping(exp_state.unlocked_count, 1);
    exp_state.earned_points = add_wrapping(exp_state.earned_points, record->points);
    const int points = record->points;
    write_registry();
    write_summary();

    // Step 3. Announce it; the texts are copied, since the callback may load other descriptions.
    if (!exp_state.unlock_callback)
        return;
    const DescriptionRecord *texts = find_description(id);
    if (!texts)
        return;
    const std::string title = texts->title;
    const std::string description = texts->description;
    exp_state.unlock_callback(id, points, title.c_str(), description.c_str());
}
