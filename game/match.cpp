// The start of a match: the first player drawn, the first hand dealt and the turns due played.
#include "game/dice.h"
#include "game/events.h"
#include "game/rules.h"

Display start_match(void)
{
    reset_turn_sequence();
    game.match_sweeps = 0;
    game.current_player = roll_dice() % settings.player_count;
    emit_event(EVENT_MATCH, game.current_player);
    // The leftovers of a hand nobody captures in go to the last capturer of an earlier hand; one left
    // over from a match with more players would take them out of this match's scoring.
    if (game.last_capturer >= settings.player_count)
        game.last_capturer = 0;
    new_hand();
    for (int p = 0; p < settings.player_count; p++)
        game.sheets[p].points = 0;
    return advance_turns();
}
