// The chance of winning a two-sided match from its score (ai/match_chance.h).
#include "ai/match_chance.h"

#include "ai/look_ahead.h"
#include "game/rules.h"

namespace {

// The points two rules' players score in a hand of two, in 4,096ths of 400,000 hands played out from
// random deals, made even between the sides (the dealer's edge is small and changes with each hand).
struct HandScore {
    int8_t mine, theirs;
    int16_t weight;
};

const HandScore hand_scores[] = {
    {0, 1, 1},   {0, 2, 12},  {0, 3, 55},  {0, 4, 120}, {0, 5, 111}, {0, 6, 65},  {0, 7, 27},  {0, 8, 9},
    {0, 9, 2},   {1, 0, 1},   {1, 1, 24},  {1, 2, 81},  {1, 3, 146}, {1, 4, 183}, {1, 5, 147}, {1, 6, 79},
    {1, 7, 30},  {1, 8, 9},   {1, 9, 2},   {2, 0, 12},  {2, 1, 81},  {2, 2, 177}, {2, 3, 200}, {2, 4, 167},
    {2, 5, 103}, {2, 6, 48},  {2, 7, 17},  {2, 8, 4},   {2, 9, 1},   {3, 0, 55},  {3, 1, 146}, {3, 2, 200},
    {3, 3, 173}, {3, 4, 105}, {3, 5, 51},  {3, 6, 20},  {3, 7, 6},   {3, 8, 2},   {4, 0, 120}, {4, 1, 183},
    {4, 2, 167}, {4, 3, 105}, {4, 4, 52},  {4, 5, 19},  {4, 6, 6},   {4, 7, 1},   {5, 0, 111}, {5, 1, 147},
    {5, 2, 103}, {5, 3, 51},  {5, 4, 19},  {5, 5, 6},   {5, 6, 1},   {6, 0, 65},  {6, 1, 79},  {6, 2, 48},
    {6, 3, 20},  {6, 4, 6},   {6, 5, 1},   {7, 0, 27},  {7, 1, 30},  {7, 2, 17},  {7, 3, 6},   {7, 4, 1},
    {8, 0, 9},   {8, 1, 9},   {8, 2, 4},   {8, 3, 2},   {9, 0, 2},   {9, 1, 2},   {9, 2, 1},
};

// The chances of every score below the target, worked out for the last target asked: a decision asks
// for one target thousands of times, and the table is the same for every match to it.
struct MatchChances {
    int32_t target;  // 0: none worked out yet
    int32_t chance[MAX_CHANCE_TARGET][MAX_CHANCE_TARGET];
};

MatchChances chances;

int decided_chance(int mine, int theirs, int target)
{
    if (mine >= target && mine > theirs)
        return CHANCE_SCALE;
    if (theirs >= target && theirs > mine)
        return 0;
    return CHANCE_SCALE / 2;
}

int chance_at(int mine, int theirs, int target)
{
    if (mine >= target || theirs >= target)
        return decided_chance(mine, theirs, target);
    return chances.chance[mine][theirs];
}

// Each score from the highest down: every hand adds points, so the scores it leads to are worked out
// before it.
void work_out_chances(int target)
{
    chances.target = target;
    for (int mine = target - 1; mine >= 0; mine--)
        for (int theirs = target - 1; theirs >= 0; theirs--) {
            int64_t sum = 0;
            int64_t weights = 0;
            for (const HandScore &score : hand_scores) {
                sum += static_cast<int64_t>(score.weight) * chance_at(mine + score.mine, theirs + score.theirs, target);
                weights += score.weight;
            }
            chances.chance[mine][theirs] = static_cast<int32_t>(sum / weights);
        }
}

}  // namespace

int match_chance(int mine, int theirs, int target)
{
    if (target < 1 || target >= MAX_CHANCE_TARGET)
        return decided_chance(mine, theirs, target);
    if (chances.target != target)
        work_out_chances(target);
    return chance_at(mine < 0 ? 0 : mine, theirs < 0 ? 0 : theirs, target);
}

int hand_value(const PlayerView &view, const int points[MAX_PLAYERS], bool by_chance)
{
    if (!by_chance || view.player_count != 2)
        return outcome_value(view, points);
    const int mine = side_of(view.player, 2);
    return match_chance(view.sheets[mine].points + points[mine], view.sheets[1 - mine].points + points[1 - mine],
                        view.target_points);
}
