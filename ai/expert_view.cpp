// The view of a seated player, built from the game without reading another hand or the deck order, and
// the Experto player that chooses from it.
#include "ai/ai.h"
#include "ai/expert.h"
#include "ai/maestro.h"

void build_player_view(int player, PlayerView *view)
{
    *view = PlayerView{};
    view->player = player;
    view->player_count = settings.player_count;
    view->target_points = settings.target_points;
    view->rule_set = settings.rule_set;
    // Every card of the hand starts unseen; what this player holds, sees on the table or saw captured is not.
    for (int32_t &flag : view->unseen)
        flag = 1;
    for (int slot = 0; slot < HAND_SLOTS; slot++) {
        const Card &card = game.hands[player][slot];
        view->hand[slot] = is_occupied(card) ? card_index(card) : NO_CARD;
        if (is_occupied(card))
            view->unseen[card_index(card)] = 0;
    }
    for (int slot = 0; slot < TABLE_SLOTS; slot++) {
        const Card &card = game.table[slot];
        view->table[slot] = is_occupied(card) ? card_index(card) : NO_CARD;
        if (is_occupied(card))
            view->unseen[card_index(card)] = 0;
    }
    for (int i = 0; i < DECK_SIZE; i++)
        if (game.captured[i])
            view->unseen[i] = 0;
    view->last_laid_slot = game.last_laid_slot;
    for (int p = 0; p < settings.player_count && p < MAX_PLAYERS; p++)
        view->hand_counts[p] = hand_count(p);
    view->deck_left = game.next_card < DECK_SIZE ? DECK_SIZE - game.next_card : 0;
    view->last_capturer = game.last_capturer;
    for (int p = 0; p < MAX_PLAYERS; p++)
        view->sheets[p] = game.sheets[p];
}

static bool expert_choose_steal(int player, TableTake *take)
{
    PlayerView view;
    build_player_view(player, &view);
    return expert_choose_steal_from(view, take);
}

static void expert_choose_move(int player, MoveChoice *choice)
{
    PlayerView view;
    build_player_view(player, &view);
    expert_choose_move_from(view, choice);
}

static void expert_begin_choice(int player, bool steal)
{
    PlayerView view;
    build_player_view(player, &view);
    expert_begin(view, steal);
}

const ComputerPlayer expert_player = {expert_choose_steal, expert_choose_move, expert_begin_choice, expert_think,
                                      expert_chosen};

const ComputerPlayer *level_player(int level)
{
    if (level == LEVEL_MAESTRO)
        return &maestro_player;
    return level == LEVEL_EXPERT ? &expert_player : &normal_player;
}
