// Every move carried out, for the human and the computer players alike: the opening sweep, a steal, a
// capture and a lay-down, each credited, counted, checked and announced here and nowhere else.
#include "game/achievement_ids.h"
#include "game/events.h"
#include "game/players.h"
#include "game/rules.h"

const ComputerPlayer *seat_players[MAX_PLAYERS];

void seat_computer_players(const ComputerPlayer *player)
{
    for (const ComputerPlayer *&seat : seat_players)
        seat = player;
}

// A computer player's move stays on the screen a while so that the human can follow it.
static void show_move(int player)
{
    if (player != 0)
        engine_output.show_notice(nullptr, 0, 0, SHOW_FRAMES);
}

// Credits every marked table card to player and empties its slot.
static void take_marked(int player)
{
    for (Card &card : game.table) {
        if (is_occupied(card) && card.marked) {
            credit_card(player, card);
            card.suit = EMPTY_SUIT;
        }
    }
}

static void count_sweep(int player)
{
    if (table_count() != 0)
        return;
    game.sheets[player].sweeps++;
    if (player == 1)
        engine_output.report(ACH_SWEEP_LEFT_TO_NEXT);
}

// Whether take names distinct occupied table slots in ascending order that make fifteen with value.
static bool take_makes_fifteen(const TableTake &take, int value)
{
    if (take.count < 1 || take.count > TABLE_SLOTS)
        return false;
    int previous = -1;
    for (int i = 0; i < take.count; i++) {
        const int slot = take.slots[i];
        if (slot <= previous || slot >= TABLE_SLOTS || !is_occupied(game.table[slot]))
            return false;
        value += card_value(game.table[slot]);
        previous = slot;
    }
    return value == FIFTEEN;
}

void mark_take(const TableTake &take)
{
    for (Card &card : game.table)
        card.marked = 0;
    for (int i = 0; i < take.count; i++)
        game.table[take.slots[i]].marked = 1;
}

void play_opening_sweep(void)
{
    if (table_sum() != FIFTEEN)
        return;
    for (int slot = 0; slot < OPENING_TABLE; slot++)
        if (is_occupied(game.table[slot]))
            game.table[slot].marked = 1;
    // The deal ended with the player after the dealer to move.
    const int dealer = game.current_player > 0 ? game.current_player - 1 : settings.player_count - 1;
    emit_event(EVENT_OPENING, dealer);
    engine_output.show_notice("Escoba de mano.", 110, 120, NOTICE_FRAMES);
    take_marked(dealer);
    game.sheets[dealer].sweeps++;
    if (dealer == 0)
        engine_output.report(ACH_OPENING_SWEEP);
    check_sevens_and_coins();
}

// A steal takes a fifteen holding the card laid last, without a hand card; it makes nobody the last capturer.
static void steal(int player, const TableTake &take)
{
    bool holds_laid = false;
    for (int i = 0; i < take.count && i < TABLE_SLOTS; i++)
        holds_laid = holds_laid || take.slots[i] == game.last_laid_slot;
    if (!holds_laid || !take_makes_fifteen(take, 0))
        return;
    mark_take(take);
    emit_event(EVENT_STEAL, player);
    show_move(player);
    take_marked(player);
    check_sevens_and_coins();
    count_sweep(player);
}

// The marked table cards and the hand card go to the mover's sheet.
static void capture(int player, int hand_slot)
{
    Card &card = game.hands[player][hand_slot];
    // The played card is drawn face up in the player's seat while marked.
    card.marked = 1;
    emit_event(EVENT_CAPTURE, player, card);
    game.last_capturer = player;
    show_move(player);
    take_marked(player);
    check_sevens_and_coins();
    credit_card(player, card);
    card.suit = EMPTY_SUIT;
    check_sevens_and_coins();
    count_sweep(player);
}

// The hand card goes to the lowest empty table slot; a full table takes nothing and it stays in the hand.
static bool lay(int player, int hand_slot)
{
    Card &card = game.hands[player][hand_slot];
    const int slot = first_empty_table_slot();
    emit_event(EVENT_LAY, player, card, slot);
    if (slot < 0)
        return false;
    game.table[slot] = card;
    game.table[slot].extra_mark = 0;
    card.suit = EMPTY_SUIT;
    game.last_laid_slot = slot;
    game.table[slot].marked = 1;
    show_move(player);
    game.table[slot].marked = 0;
    return true;
}

void play_human_card(int hand_slot)
{
    if (game.current_player != 0 || hand_slot < 0 || hand_slot >= HAND_SLOTS ||
        !is_occupied(game.hands[0][hand_slot]))
        return;
    int sum = card_value(game.hands[0][hand_slot]);
    int selected = 0;
    for (const Card &card : game.table) {
        if (is_occupied(card) && card.marked) {
            sum += card_value(card);
            selected++;
        }
    }
    if (selected == 0) {
        if (lay(0, hand_slot))
            pass_turn();
        return;
    }
    // A refusal keeps the selection, so the human can change it and try again.
    if (sum != FIFTEEN)
        return;
    capture(0, hand_slot);
    pass_turn();
}

bool play_computer_turn(int player)
{
    const ComputerPlayer *seated = seat_players[player];
    if (seated == nullptr)
        return false;
    // A fifteen that holds the card laid last is taken first, without playing a hand card.
    TableTake take{};
    const bool something_laid = game.last_laid_slot >= 0 && game.last_laid_slot < TABLE_SLOTS;
    if (something_laid && seated->choose_steal(player, &take))
        steal(player, take);

    MoveChoice choice{};
    choice.hand_slot = -1;
    seated->choose_move(player, &choice);
    const int slot = choice.hand_slot;
    // A choice the rules refuse lays the hand card; an empty hand plays nothing.
    if (slot >= 0 && slot < HAND_SLOTS && is_occupied(game.hands[player][slot])) {
        if (choice.take.count > 0 && take_makes_fifteen(choice.take, card_value(game.hands[player][slot]))) {
            mark_take(choice.take);
            capture(player, slot);
        } else {
            lay(player, slot);
        }
    }
    pass_turn();
    return true;
}
