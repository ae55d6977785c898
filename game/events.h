// Small builders for the engine's move events.
#pragma once

#include "game/output.h"

// Sends an event that names only a player.
void emit_event(MoveEventKind kind, int player);
// Sends an event for a move of player with hand card card (if any) onto or from table slot slot.
// Taken cards are those occupied table slots whose marked is set, in slot order.
void emit_move_event(MoveEventKind kind, int player, const Card &card, int slot);
