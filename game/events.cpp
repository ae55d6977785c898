// The one builder of the engine's move events.
#include "game/events.h"

void emit_event(MoveEventKind kind, int player, const Card &card, int slot)
{
    MoveEvent event{};
    event.kind = kind;
    event.player = player;
    event.card = card;
    event.slot = slot;
    if (kind == EVENT_OPENING || kind == EVENT_STEAL || kind == EVENT_CAPTURE)
        for (const Card &on_table : game.table)
            if (is_occupied(on_table) && on_table.marked)
                event.cards[event.count++] = on_table;
    engine_output.move_event(&event);
}
