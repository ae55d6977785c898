// Random but lawful game positions for the computer players: 40 distinct cards spread over the
// table (with gaps), the hands, the score sheets and the deck, drawn from a seeded generator.
#pragma once

#include <cstdint>
#include <random>
#include <vector>

#include "ai/ai.h"
#include "game/output.h"
#include "game/state.h"

struct PositionShape {
    int table_cards;  // 0 to 21
    bool low_cards;   // the table takes the lowest cards first, which makes many fifteens
};

// Fills game and settings; returns the computer player to move.
inline int random_position(std::mt19937 &rng, const PositionShape &shape)
{
    reset_game_state();
    reset_ai_state();
    reset_engine_output();
    auto below = [&rng](int bound) { return static_cast<int>(rng() % static_cast<uint32_t>(bound)); };

    settings.player_count = 2 + below(3);
    settings.rule_set = below(2);

    std::vector<Card> deck;
    for (int suit = 0; suit < 4; suit++)
        for (int rank = 0; rank < 10; rank++)
            deck.push_back(Card{suit, rank, 0, 0});
    for (int i = DECK_SIZE - 1; i > 0; i--)
        std::swap(deck[i], deck[below(i + 1)]);
    if (shape.low_cards)
        for (int i = 1; i < DECK_SIZE; i++)  // insertion sort by rank keeps the shuffled suit order
            for (int j = i; j > 0 && deck[j].rank < deck[j - 1].rank; j--)
                std::swap(deck[j], deck[j - 1]);
    size_t next = 0;

    for (Card &slot : game.table)
        slot.suit = EMPTY_SUIT;
    int placed = 0;
    while (placed < shape.table_cards) {
        Card &slot = game.table[below(TABLE_SLOTS)];
        if (!is_occupied(slot)) {
            slot = deck[next++];
            placed++;
        }
    }

    // Hand cards come from anywhere in what is left, so a low table still meets varied hands.
    auto take_any = [&]() {
        const size_t pick = next + below(static_cast<int>(deck.size() - next));
        std::swap(deck[next], deck[pick]);
        return deck[next++];
    };
    const int mover = 1 + below(settings.player_count - 1);
    for (int p = 0; p < MAX_PLAYERS; p++)
        for (Card &slot : game.hands[p]) {
            slot.suit = EMPTY_SUIT;
            const bool holds = p < settings.player_count && below(4) != 0;
            if (holds && next < deck.size())
                slot = take_any();
        }
    if (!is_occupied(game.hands[mover][0]) && !is_occupied(game.hands[mover][1]) &&
        !is_occupied(game.hands[mover][2]) && next < deck.size())
        game.hands[mover][below(HAND_SLOTS)] = take_any();

    // Some of the rest has been captured, the rest is still in the deck.
    const int captured = below(static_cast<int>(deck.size() - next) + 1);
    for (int i = 0; i < captured; i++)
        credit_card(below(settings.player_count), deck[next++]);
    game.next_card = below(3) == 0 ? DECK_SIZE : below(DECK_SIZE + 1);

    const int laid = below(6);
    if (laid == 0) {
        game.last_laid_slot = NO_SLOT;
    } else if (laid == 1) {
        game.last_laid_slot = below(TABLE_SLOTS);
    } else {
        std::vector<int> occupied;
        for (int slot = 0; slot < TABLE_SLOTS; slot++)
            if (is_occupied(game.table[slot]))
                occupied.push_back(slot);
        game.last_laid_slot = occupied.empty() ? NO_SLOT : occupied[below(static_cast<int>(occupied.size()))];
    }
    game.current_player = mover;
    return mover;
}
