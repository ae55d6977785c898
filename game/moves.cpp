// Every move carried out, for the human and the computer players alike: the opening sweep, a steal, a
// capture and a lay-down, each checked, credited, counted and announced here and nowhere else; and a
// computer player's turn, each of its moves shown before it is carried out.
#include "game/achievement_ids.h"
#include "game/events.h"
#include "game/seen_moves.h"
#include "game/sequence.h"

const ComputerPlayer *seat_players[MAX_PLAYERS];

void seat_computer_players(const ComputerPlayer *player)
{
    for (const ComputerPlayer *&seat : seat_players)
        seat = player;
}

void mark_take(const TableTake &take)
{
    for (Card &card : game.table)
        card.marked = 0;
    for (int i = 0; i < take.count; i++)
        game.table[take.slots[i]].marked = 1;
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

bool move_is_lawful(int player, const MoveChoice &move)
{
    if (player < 0 || player >= MAX_PLAYERS)
        return false;
    if (move.kind == MOVE_OPENING)
        return take_makes_fifteen(move.take, 0) && move.take.count == table_count();
    if (move.kind == MOVE_STEAL) {
        bool holds_laid = false;
        for (int i = 0; i < move.take.count && i < TABLE_SLOTS; i++)
            holds_laid = holds_laid || move.take.slots[i] == game.last_laid_slot;
        return holds_laid && take_makes_fifteen(move.take, 0);
    }
    if (move.kind != MOVE_HAND_CARD || move.hand_slot < 0 || move.hand_slot >= HAND_SLOTS)
        return false;
    const Card &card = game.hands[player][move.hand_slot];
    return is_occupied(card) && (move.take.count == 0 || take_makes_fifteen(move.take, card_value(card)));
}

// Credits the table cards of take to player, in slot order, and empties their slots.
static void take_cards(int player, const TableTake &take)
{
    for (int i = 0; i < take.count; i++) {
        Card &card = game.table[take.slots[i]];
        credit_card(player, card);
        card.suit = EMPTY_SUIT;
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

bool play_move(int player, const MoveChoice &move)
{
    if (!move_is_lawful(player, move))
        return false;
    if (move.kind == MOVE_OPENING) {
        // Always a sweep, and not one a computer player left to the next: its own achievement.
        take_cards(player, move.take);
        game.sheets[player].sweeps++;
        if (player == 0)
            engine_output.report(ACH_OPENING_SWEEP);
        check_sevens_and_coins();
        return true;
    }
    if (move.kind == MOVE_STEAL) {
        // A steal makes nobody the last capturer.
        take_cards(player, move.take);
        check_sevens_and_coins();
        count_sweep(player);
        return true;
    }
    Card &card = game.hands[player][move.hand_slot];
    if (move.take.count == 0) {
        // The lowest empty table slot; a full table takes nothing and the card stays in the hand.
        const int slot = first_empty_table_slot();
        if (slot < 0)
            return false;
        note_seen_move(player, move);
        game.table[slot] = card;
        game.table[slot].extra_mark = 0;
        card.suit = EMPTY_SUIT;
        game.last_laid_slot = slot;
        return true;
    }
    // The played card leaves its slot marked, as it is shown face up while its capture is on screen; a
    // saved match keeps that mark in the empty slot until the next deal.
    note_seen_move(player, move);
    card.marked = 1;
    game.last_capturer = player;
    take_cards(player, move.take);
    check_sevens_and_coins();
    credit_card(player, card);
    card.suit = EMPTY_SUIT;
    check_sevens_and_coins();
    count_sweep(player);
    return true;
}

enum OpeningStage { OPENING_BEGINS, OPENING_SHOWN };

Display play_opening_sweep(void)
{
    // The deal ended with the player after the dealer to move.
    const int dealer = game.current_player > 0 ? game.current_player - 1 : settings.player_count - 1;
    MoveChoice &sweep = sequence.shown;
    if (sequence.stage == OPENING_BEGINS) {
        if (table_sum() != FIFTEEN)
            return rule_over();
        // The dealt cards are shaded while the sweep is shown.
        sweep = MoveChoice{-1, TableTake{}, MOVE_OPENING};
        for (int slot = 0; slot < OPENING_TABLE; slot++) {
            if (is_occupied(game.table[slot])) {
                game.table[slot].marked = 1;
                sweep.take.slots[sweep.take.count++] = slot;
            }
        }
        announce_move(dealer, sweep);
        return stop_to_show(OPENING_SHOWN, DISPLAY_OPENING_SWEEP, NOTICE_FRAMES, dealer);
    }
    play_move(dealer, sweep);
    return rule_over();
}

enum TurnStage {
    TURN_BEGINS,
    TURN_STEAL_SHOWN,
    TURN_CAPTURE_SHOWN,
    TURN_LAY_SHOWN,
    TURN_STEAL_THOUGHT,  // the steal is being chosen, a slice a call
    TURN_MOVE_THOUGHT,   // the hand card is being chosen, a slice a call
    TURN_MOVE_BEGINS,    // the hand card's choice is due; a stage within a call, never one stopped at
};

// The shown move's cards are shaded on the table, a capture's hand card face up in the mover's seat;
// its event goes out as it is shown.
static Display show_move(int player, TurnStage stage)
{
    const MoveChoice &move = sequence.shown;
    mark_take(move.take);
    if (move.kind == MOVE_HAND_CARD)
        game.hands[player][move.hand_slot].marked = 1;
    announce_move(player, move);
    return stop_to_show(stage, DISPLAY_MOVE, SHOW_FRAMES, player);
}

// A choice of the player seated begins: a player that chooses at once makes it here, into sequence.shown;
// true when one that thinks in slices has begun instead, to go on from the next call.
static bool begin_choice(const ComputerPlayer *seated, int player, bool steal)
{
    MoveChoice &move = sequence.shown;
    move = MoveChoice{-1, TableTake{}, steal ? MOVE_STEAL : MOVE_HAND_CARD};
    if (seated->think != nullptr) {
        seated->begin_choice(player, steal);
        return true;
    }
    if (steal) {
        sequence.found = seated->choose_steal(player, &move.take);
    } else {
        seated->choose_move(player, &move);
        sequence.found = 1;
    }
    return false;
}

// The choice begun goes on for a slice; true once it is made and in sequence.shown.
static bool choice_made(const ComputerPlayer *seated)
{
    if (seated->think == nullptr)
        return true;
    if (!seated->think(THINK_WORK))
        return false;
    const int32_t kind = sequence.shown.kind;
    sequence.found = seated->chosen(&sequence.shown);
    sequence.shown.kind = kind;
    return true;
}

Display play_computer_turn(int player)
{
    const ComputerPlayer *seated = seat_players[player];
    MoveChoice &move = sequence.shown;
    int stage = sequence.stage;
    if (stage == TURN_BEGINS) {
        if (seated == nullptr)
            return rule_over();
        // Step 1. A fifteen that holds the card laid last is taken first, without playing a hand card;
        // without steals the laid card waits for a capture with a hand card.
        const bool something_laid = game.last_laid_slot >= 0 && game.last_laid_slot < TABLE_SLOTS;
        const bool steals = settings.rule_set != RULES_NO_STEALS;
        stage = steals && something_laid ? TURN_STEAL_THOUGHT : TURN_MOVE_BEGINS;
        // A player that thinks in slices shows the table as it is, a frame a slice, until it has chosen;
        // the first frame, which draws the table anew, only begins.
        if (stage == TURN_STEAL_THOUGHT && begin_choice(seated, player, true))
            return stop_to_show(TURN_STEAL_THOUGHT, DISPLAY_THINKING, 1, player);
    }
    if (stage == TURN_STEAL_THOUGHT) {
        if (!choice_made(seated))
            return stop_to_show(TURN_STEAL_THOUGHT, DISPLAY_THINKING, 1, player);
        if (sequence.found && move_is_lawful(player, move))
            return show_move(player, TURN_STEAL_SHOWN);
        stage = TURN_MOVE_BEGINS;
    }
    if (stage == TURN_STEAL_SHOWN) {
        play_move(player, move);
        stage = TURN_MOVE_BEGINS;
    }
    if (stage == TURN_MOVE_BEGINS) {
        stage = TURN_MOVE_THOUGHT;
        if (begin_choice(seated, player, false))
            return stop_to_show(TURN_MOVE_THOUGHT, DISPLAY_THINKING, 1, player);
    }
    if (stage == TURN_MOVE_THOUGHT) {
        if (!choice_made(seated))
            return stop_to_show(TURN_MOVE_THOUGHT, DISPLAY_THINKING, 1, player);
        // Step 2. The hand card: a choice the rules refuse is laid; an empty hand plays nothing.
        move.kind = MOVE_HAND_CARD;  // whatever kind a player writes, its move plays a hand card
        const int slot = move.hand_slot;
        if (slot >= 0 && slot < HAND_SLOTS && is_occupied(game.hands[player][slot])) {
            if (move.take.count > 0 && move_is_lawful(player, move))
                return show_move(player, TURN_CAPTURE_SHOWN);
            move.take = TableTake{};
            announce_move(player, move);
            // A laid card is shown shaded where it lies.
            if (play_move(player, move)) {
                game.table[game.last_laid_slot].marked = 1;
                return stop_to_show(TURN_LAY_SHOWN, DISPLAY_MOVE, SHOW_FRAMES, player);
            }
        }
    }

    // Step 3. The move shown is carried out, and the turn passes.
    if (stage == TURN_CAPTURE_SHOWN)
        play_move(player, move);
    else if (stage == TURN_LAY_SHOWN)
        game.table[game.last_laid_slot].marked = 0;
    pass_turn();
    return rule_over();
}
