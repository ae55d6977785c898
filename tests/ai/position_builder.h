// Small helpers for writing positions of the computer players' tests as tables of cards.
#pragma once

#include <initializer_list>

#include "ai/ai.h"
#include "game/output.h"
#include "game/state.h"

// A card written as value and suit: C(7, 0) is the seven of coins.
inline Card C(int value, int suit)
{
    return Card{suit, value - 1, 0, 0};
}
inline Card none()
{
    return Card{EMPTY_SUIT, 0, 0, 0};
}

struct TablePlace {
    int slot;
    Card card;
};

// The start of a hand for player_count players, with an empty table and empty hands.
inline void clear_position(int player_count)
{
    reset_game_state();
    reset_ai_state();
    reset_engine_output();
    seat_computer_players(&normal_player);
    settings.player_count = player_count;
    for (Card &card : game.table)
        card = none();
    for (auto &hand : game.hands)
        for (Card &card : hand)
            card = none();
}

inline void put_table(std::initializer_list<TablePlace> places)
{
    for (const TablePlace &place : places)
        game.table[place.slot] = place.card;
}

inline void put_hand(int player, Card slot0, Card slot1, Card slot2)
{
    game.hands[player][0] = slot0;
    game.hands[player][1] = slot1;
    game.hands[player][2] = slot2;
}

// Every card but those in the hands and on the table counted as captured this hand: a last round whose
// every card is known to both players.
inline void capture_all_but_held(void)
{
    for (int i = 0; i < DECK_SIZE; i++)
        game.captured[i] = 1;
    for (const auto &hand : game.hands)
        for (const Card &card : hand)
            if (is_occupied(card))
                game.captured[card_index(card)] = 0;
    for (const Card &card : game.table)
        if (is_occupied(card))
            game.captured[card_index(card)] = 0;
}
