// The one builder of the engine's move events.
#pragma once

#include "game/output.h"
#include "game/players.h"

// Sends an event of player with hand card card (none by default) onto table slot slot (-1: none).
void emit_event(MoveEventKind kind, int player, const Card &card = Card{EMPTY_SUIT, 0, 0, 0}, int slot = -1);
// Sends the event of player's move as it is about to be carried out: the table cards it takes, in slot
// order, and for a lay-down the slot the card goes to (-1: the table is full).
void announce_move(int player, const MoveChoice &move);
