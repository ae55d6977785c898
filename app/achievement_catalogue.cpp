// The game's thirteen achievements and their registration at start-up.
#include "app/achievement_catalogue.h"

#include "app/screen/texts.h"
#include "app/state/app_state.h"
#include "app/store/language_file.h"
#include "exp/exp.h"

#include <cstdio>
#include <string>

const AchievementEntry achievement_catalogue[ACHIEVEMENT_COUNT] = {
    {ACH_WIN_ONE, 30, TEXT_ACH_WIN_ONE_TITLE, TEXT_ACH_WIN_ONE},
    {ACH_WIN_TWO, 30, TEXT_ACH_WIN_TWO_TITLE, TEXT_ACH_WIN_TWO},
    {ACH_WIN_TEAM, 40, TEXT_ACH_WIN_TEAM_TITLE, TEXT_ACH_WIN_TEAM},
    {ACH_CRUSHING, 70, TEXT_ACH_CRUSHING_TITLE, TEXT_ACH_CRUSHING},
    {ACH_ALL_SEVENS, 50, TEXT_ACH_ALL_SEVENS_TITLE, TEXT_ACH_ALL_SEVENS},
    {ACH_ALL_COINS, 50, TEXT_ACH_ALL_COINS_TITLE, TEXT_ACH_ALL_COINS},
    {ACH_FIVE_SWEEPS, 100, TEXT_ACH_FIVE_SWEEPS_TITLE, TEXT_ACH_FIVE_SWEEPS},
    {ACH_OPENING_SWEEP, 100, TEXT_ACH_OPENING_SWEEP_TITLE, TEXT_ACH_OPENING_SWEEP},
    {ACH_SWEEP_LEFT_TO_NEXT, 10, TEXT_ACH_SWEEP_LEFT_TO_NEXT_TITLE, TEXT_ACH_SWEEP_LEFT_TO_NEXT},
    {ACH_KING_AS_LAST, 10, TEXT_ACH_KING_AS_LAST_TITLE, TEXT_ACH_KING_AS_LAST},
    {ACH_CLEAN_ROUND, 10, TEXT_ACH_CLEAN_ROUND_TITLE, TEXT_ACH_CLEAN_ROUND},
    {ACH_MASTER, 100, TEXT_ACH_MASTER_TITLE, TEXT_ACH_MASTER},
    {ACH_GRAND_MASTER, 150, TEXT_ACH_GRAND_MASTER_TITLE, TEXT_ACH_GRAND_MASTER},
};

void register_achievements(void)
{
    // The service answers 1 or 2 once it has started; the results of the registrations are of no use
    // to the game, since the service refuses repeats of what an earlier run stored.
    if (exp_start_session("Quenvar", "Tolvanda") != 0) {
        for (const AchievementEntry &entry : achievement_catalogue)
            exp_register(entry.id, entry.points, 0);
        // Spanish first: the first language a game describes itself in is the service's fallback.
        for (int language = 0; language < LANGUAGE_COUNT; language++)
            for (const AchievementEntry &entry : achievement_catalogue)
                exp_set_description(entry.id, text_in(entry.title, (Language)language),
                                    text_in(entry.description, (Language)language), language_name((Language)language));
        for (const AchievementEntry &entry : achievement_catalogue) {
            char path[32];
            snprintf(path, sizeof path, entry.id < 10 ? "bmps/exp0%i.bmp" : "bmps/exp%i.bmp", entry.id);
            exp_set_icon(entry.id, path);
        }
        exp_set_game_icon("bmps/exp.icon.bmp");
        // Describing the achievements loaded the last language's texts; the user's come back.
        const std::string language = exp_get_language();
        exp_set_language(language.c_str());
    }
    exp_popup_init(screen);
    // An unlock's popup shows its texts in the language of that moment, which the menu can change.
    for (int language = 0; language < LANGUAGE_COUNT; language++)
        for (const AchievementEntry &entry : achievement_catalogue) {
            exp_popup_prepare_text(text_in(entry.title, (Language)language));
            exp_popup_prepare_text(text_in(entry.description, (Language)language));
        }
    exp_set_callback(exp_popup_notify);
}
