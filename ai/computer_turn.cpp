// The whole turn of a computer player: steal, capture or discard, each shown, then the turn passed.
#include "ai/ai.h"
#include "game/output.h"
#include "game/rules.h"

enum { SHOW_FRAMES = 150, SWEEP_LEFT_TO_NEXT = 9 };

// The event of a steal or capture: no table slot, the selected cards in table slot order (the order of
// table_list), and no hand card until the caller names one.
static MoveEvent taking_event(MoveEventKind kind, int player)
{
    MoveEvent event{};
    event.kind = kind;
    event.player = player;
    event.card.suit = EMPTY_SUIT;
    event.slot = -1;
    for (int k = 0; k < table_list_count; k++)
        if (selection[k])
            event.cards[event.count++] = table_list[k];
    return event;
}

static void set_selection_marks(void)
{
    for (int k = 0; k < table_list_count; k++) {
        const int slot = selection[k] ? table_slot_of(table_list[k]) : -1;
        if (slot >= 0)
            game.table[slot].marked = 1;
    }
}

static void credit_selection(int player)
{
    for (int k = 0; k < table_list_count; k++) {
        const int slot = selection[k] ? table_slot_of(table_list[k]) : -1;
        if (slot < 0)
            continue;
        credit_card(player, game.table[slot]);
        game.table[slot].suit = EMPTY_SUIT;
    }
}

static void count_sweep(int player)
{
    if (table_count() != 0)
        return;
    game.sheets[player].sweeps++;
    if (player == 1)
        engine_output.report(SWEEP_LEFT_TO_NEXT);
}

static void apply_steal(int player)
{
    const MoveEvent event = taking_event(EVENT_STEAL, player);
    engine_output.move_event(&event);
    set_selection_marks();
    engine_output.show_notice(nullptr, 0, 0, SHOW_FRAMES);
    credit_selection(player);
    check_sevens_and_coins();
    count_sweep(player);
}

static void apply_capture(int player)
{
    const CaptureCandidate &chosen = candidates[best_candidate];
    Card &hand_card = game.hands[player][chosen.hand_slot];

    MoveEvent event = taking_event(EVENT_CAPTURE, player);
    event.card = hand_card;
    engine_output.move_event(&event);

    game.last_capturer = player;
    // The played card is drawn face up in the player's seat while marked.
    hand_card.marked = 1;
    set_selection_marks();
    engine_output.show_notice(nullptr, 0, 0, SHOW_FRAMES);
    credit_selection(player);
    check_sevens_and_coins();
    credit_card(player, hand_card);
    hand_card.suit = EMPTY_SUIT;
    check_sevens_and_coins();
    count_sweep(player);
}

void computer_move(int player)
{
    // Step 1. A fifteen that holds the card laid last is taken first, without playing a hand card.
    const bool something_laid = game.last_laid_slot >= 0 && game.last_laid_slot < TABLE_SLOTS;
    if (something_laid && find_steal())
        apply_steal(player);

    // Step 2. The best capture, or failing one the discard.
    if (find_best_capture(player))
        apply_capture(player);
    else
        lay_card(player, choose_discard(player));

    pass_turn();
}
