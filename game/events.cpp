// The one builder of the engine's move events.
#include "game/events.h"

// The taken cards are read from game.table, so this must run while they still lie there.
static void send(MoveEventKind kind, int player, const Card &card, int slot, const TableTake &take)
{
    MoveEvent event{};
    event.kind = kind;
    event.player = player;
    event.card = card;
    event.slot = slot;
    for (int i = 0; i < take.count; i++)
        event.cards[event.count++] = game.table[take.slots[i]];
    // The event is a local, so its address holds only during this call.
    engine_output.move_event(&event);
}

void emit_event(MoveEventKind kind, int player, const Card &card, int slot)
{
    send(kind, player, card, slot, TableTake{});
}

// Opening and steal are tested first because their events carry no hand card; for the other kinds
// the take count alone decides, so a move taking nothing is sent as a lay.
void announce_move(int player, const MoveChoice &move)
{
    const Card none = {EMPTY_SUIT, 0, 0, 0};
    if (move.kind == MOVE_OPENING)
        send(EVENT_OPENING, player, none, -1, move.take);
    else if (move.kind == MOVE_STEAL)
        send(EVENT_STEAL, player, none, -1, move.take);
    else if (move.take.count > 0)
        send(EVENT_CAPTURE, player, game.hands[player][move.hand_slot], -1, move.take);
    else
        send(EVENT_LAY, player, game.hands[player][move.hand_slot], first_empty_table_slot(), TableTake{});
}
