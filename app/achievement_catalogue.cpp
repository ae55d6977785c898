// The game's twelve achievements and their registration at start-up.
#include "app/achievement_catalogue.h"

#include "app/state/app_state.h"
#include "exp/exp.h"

#include <cstdio>

const AchievementEntry achievement_catalogue[ACHIEVEMENT_COUNT] = {
    {ACH_WIN_ONE, 30, "Solitario.", "Gana una partida contra un jugador."},
    {ACH_WIN_TWO, 30, "Popular.", "Gana una partida contra dos jugadores."},
    {ACH_WIN_TEAM, 40, "Lider.", "Gana una partida jugando en pareja."},
    {ACH_CRUSHING, 70, "Arrasando.", "Has ganado dejando a tus rivales con 5 puntos o menos."},
    {ACH_ALL_SEVENS, 50, "28.", "Has conseguido todos los sietes."},
    {ACH_ALL_COINS, 50, "Soy rico.", "Has conseguido todos los oros."},
    {ACH_FIVE_SWEEPS, 100, "Una manita.", "Has hecho 5 escobas en la misma partida."},
    {ACH_OPENING_SWEEP, 100, "Precoz.", "Has conseguido una escoba de mano."},
    {ACH_SWEEP_LEFT_TO_NEXT, 10, "En bandeja.", "Le has dejado una escoba a tu rival."},
    {ACH_KING_AS_LAST, 10, "Cegato.", "Te has quedado con un rey siendo el postre."},
    {ACH_CLEAN_ROUND, 10, "100 por 100 legal.", "No has robado nada en una ronda."},
    {ACH_MASTER, 100, "Maestro.", "Gana una partida contra el nivel Experto."},
};

void register_achievements(void)
{
    // The service answers 1 or 2 once it has started; the results of the registrations are of no use
    // to the game, since the service refuses repeats of what an earlier run stored.
    if (exp_start_session("Quenvar", "Tolvanda") != 0) {
        for (const AchievementEntry &entry : achievement_catalogue)
            exp_register(entry.id, entry.points, 0);
        for (const AchievementEntry &entry : achievement_catalogue)
            exp_set_description(entry.id, entry.title, entry.description, "Spanish");
        for (const AchievementEntry &entry : achievement_catalogue) {
            char path[32];
            snprintf(path, sizeof path, entry.id < 10 ? "bmps/exp0%i.bmp" : "bmps/exp%i.bmp", entry.id);
            exp_set_icon(entry.id, path);
        }
        exp_set_game_icon("bmps/exp.icon.bmp");
    }
    exp_popup_init(screen);
    exp_set_callback(exp_popup_notify);
}
