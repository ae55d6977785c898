// When the rules report the game's achievements: all sevens or coins, the match wins and the king kept last.
#include "game/achievement_ids.h"
#include "game/output.h"
#include "game/rules.h"

enum { CRUSHED_POINTS = 5 };  // the beaten side ends with this many points or fewer

void check_sevens_and_coins(void)
{
    // Always the human's own sheet, whoever captured; with four players not the team's totals.
    if (game.sheets[0].sevens == 4)
        engine_output.report(ACH_ALL_SEVENS);
    if (game.sheets[0].coins == 10)
        engine_output.report(ACH_ALL_COINS);
}

void check_match_win(void)
{
    // With four players the other team's points live in sheet 1, so one test serves two and four.
    bool crushed = game.sheets[1].points <= CRUSHED_POINTS;
    int win_id = ACH_WIN_ONE;
    if (settings.player_count == 3) {
        win_id = ACH_WIN_TWO;
        crushed = crushed && game.sheets[2].points <= CRUSHED_POINTS;
    } else if (settings.player_count == 4) {
        win_id = ACH_WIN_TEAM;
    }
    engine_output.report(win_id);
    if (crushed)
        engine_output.report(ACH_CRUSHING);
    if (settings.level == LEVEL_EXPERT)
        engine_output.report(ACH_MASTER);
    if (settings.level == LEVEL_MAESTRO)
        engine_output.report(ACH_GRAND_MASTER);
}

void check_king_as_last(void)
{
    // The same test a computer player makes before laying its king last, applied to the human.
    if (king_to_play_last(0) >= 0)
        engine_output.report(ACH_KING_AS_LAST);
}
