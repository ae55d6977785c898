// The one builder of the engine's move events.
#pragma once

#include "game/output.h"

// Sends an event of player with hand card card (none by default) onto table slot slot (-1: none). An
// opening sweep, a steal or a capture takes the occupied table cards whose marked is set, in slot order.
void emit_event(MoveEventKind kind, int player, const Card &card = Card{EMPTY_SUIT, 0, 0, 0}, int slot = -1);
