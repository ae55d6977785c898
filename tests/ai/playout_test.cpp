// Experto's playouts move as the rules' player does: on positions of real matches every seat's steal and
// move in a playout are the rules' player's (none of its steals without steals), and a whole hand played
// out from its deal ends as the game's own hand ended whenever the game drew no random discard. Maestro's
// wary seats give up the rules' heavier capture when it leaves the next seat a sweep.
#include <vector>

#include <gtest/gtest.h>

#include "ai/playout.h"
#include "game/dice.h"
#include "game/rules.h"
#include "tests/ai/position_builder.h"
#include "tools/sim/play_loop.h"

namespace {

struct Taken {
    GameState state;
    MatchSettings match;
    int mover;
    uint64_t draws;  // the dice's draws so far
};

std::vector<Taken> turns;  // before each steal and each move of a hand card
std::vector<Taken> deals;  // each hand as dealt, before its opening sweep; mover: the first to move
std::vector<Taken> ends;   // each hand's end, paired with deals
bool first_move_due;

void keep(const MoveEvent *event)
{
    const Taken taken{game, settings, event->player, dice.draws};
    if (event->kind == EVENT_STEAL || event->kind == EVENT_CAPTURE || event->kind == EVENT_LAY) {
        turns.push_back(taken);
        // The turn passes to the first mover only after the deal has been announced.
        if (first_move_due)
            deals.back().mover = event->player;
        first_move_due = false;
    } else if (event->kind == EVENT_HAND) {
        deals.push_back(taken);
        first_move_due = true;
    } else if (event->kind == EVENT_SCORE) {
        ends.push_back(taken);
    }
}

// Matches of 2, 3 and 4 Normal players under every rule set, seat 0 a Normal player too: enough of them
// that a good many hands go without a random discard.
void play_matches(void)
{
    if (!turns.empty())
        return;
    for (int players = 2; players <= 4; players++)
        for (int rules = RULES_SIMPLE; rules <= RULES_NO_STEALS; rules++)
            for (uint32_t seed = 0; seed < 6; seed++) {
                reset_game_state();
                reset_ai_state();
                reset_engine_output();
                engine_output.move_event = keep;
                settings = MatchSettings{players, 21, rules, 0};
                seat_computer_players(&normal_player);
                seed_dice(900 + 100 * players + 10 * rules + seed);
                const size_t hands = deals.size();
                play_match(SEAT0_NORMAL);
                // A match ends inside its last hand's scoring, so every deal has its end.
                ASSERT_EQ(deals.size() - hands, ends.size() - hands);
            }
    reset_engine_output();
}

Playout playout_of_game(void)
{
    Playout g{};
    position_of_game(&g.at);
    g.rule_set = settings.rule_set;
    for (int i = game.next_card; i < DECK_SIZE; i++)
        g.deck[i - game.next_card] = static_cast<int8_t>(card_index(game.deck[i]));
    g.deck_next = 0;
    g.to_move = game.current_player;
    return g;
}

// The table slots whose cards are gone from before to after, ascending, as a TableTake names them.
std::vector<int> slots_gone(const Playout &before, const Playout &after)
{
    std::vector<int> slots;
    for (int slot = 0; slot < TABLE_SLOTS; slot++)
        if (before.at.table[slot] != NO_CARD && after.at.table[slot] == NO_CARD)
            slots.push_back(slot);
    return slots;
}

std::vector<int> slots_of_take(const TableTake &take)
{
    return std::vector<int>(take.slots, take.slots + take.count);
}

TEST(Playout, EverySeatStealsAndMovesAsTheRulesPlayer)
{
    play_matches();
    Random random{12345};
    int random_picks = 0;
    for (const Taken &turn : turns) {
        game = turn.state;
        settings = turn.match;
        const int mover = turn.mover;
        const Playout before = playout_of_game();

        // Without steals the sequencer asks for none.
        TableTake take{};
        const bool steals = settings.rule_set != RULES_NO_STEALS && normal_player.choose_steal(mover, &take);
        Playout stolen = before;
        ASSERT_EQ(greedy_steal(stolen, mover), steals);
        EXPECT_EQ(slots_gone(before, stolen), slots_of_take(steals ? take : TableTake{}));

        MoveChoice choice{};
        normal_player.choose_move(mover, &choice);
        Playout moved = before;
        ASSERT_TRUE(greedy_move(moved, mover, random));
        EXPECT_EQ(slots_gone(before, moved), slots_of_take(choice.take));
        if (choice.take.count == 0 && discard_by_rules(before.at, mover) < 0) {
            // Both drew the card at random, each from its own numbers: both laid one of the hand.
            random_picks++;
            continue;
        }
        ASSERT_GE(choice.hand_slot, 0);
        EXPECT_EQ(moved.at.hands[mover][choice.hand_slot], NO_CARD);
        for (int slot = 0; slot < HAND_SLOTS; slot++) {
            if (slot != choice.hand_slot) {
                EXPECT_EQ(moved.at.hands[mover][slot], before.at.hands[mover][slot]);
            }
        }
        if (choice.take.count == 0) {
            // Laid in the lowest empty slot, which becomes the slot of the card laid last.
            const int slot = first_empty_table_slot();
            ASSERT_GE(slot, 0);
            EXPECT_EQ(moved.at.table[slot], before.at.hands[mover][choice.hand_slot]);
            EXPECT_EQ(moved.at.last_laid_slot, slot);
        } else {
            EXPECT_EQ(moved.at.last_capturer, mover);
        }
    }
    EXPECT_GT(random_picks, 0) << "the matches should have met the random pick too";
}

TEST(Playout, AHandPlayedOutFromItsDealEndsAsTheGamesDid)
{
    play_matches();
    int compared = 0;
    for (size_t i = 0; i < deals.size(); i++) {
        const Taken &dealt = deals[i];
        const Taken &end = ends[i];
        game = dealt.state;
        settings = dealt.match;
        // The opening sweep is the sequencer's, not a player's; a random discard draws other numbers.
        if (table_sum() == FIFTEEN || end.draws != dealt.draws)
            continue;
        Playout g = playout_of_game();
        g.to_move = dealt.mover;
        Random random{1};
        play_to_hand_end(g, random);
        int points[MAX_PLAYERS];
        score_playout(g, points);
        for (int p = 0; p < settings.player_count; p++) {
            const ScoreSheet &real = end.state.sheets[p];
            const ScoreSheet &played = g.at.sheets[p];
            EXPECT_EQ(played.cards, real.cards) << "hand " << i << " player " << p;
            EXPECT_EQ(played.coins, real.coins) << "hand " << i << " player " << p;
            EXPECT_EQ(played.sevens, real.sevens) << "hand " << i << " player " << p;
            EXPECT_EQ(played.seven_of_coins, real.seven_of_coins) << "hand " << i << " player " << p;
            EXPECT_EQ(played.sweeps, real.sweeps) << "hand " << i << " player " << p;
            EXPECT_EQ(points[p], real.points - dealt.state.sheets[p].points) << "hand " << i << " player " << p;
        }
        EXPECT_EQ(g.at.last_capturer, end.state.last_capturer) << "hand " << i;
        compared++;
    }
    EXPECT_GT(compared, 0) << "some hands should go without a random discard";
}

// A hand played out carries the wary seats' counts of the cards still out from turn to turn; wary_move
// alone counts them afresh. Both must play every hand alike, whichever seats are wary.
TEST(Playout, AWaryHandPlayedOutIsTheHandPlayedATurnAtATime)
{
    play_matches();
    for (uint32_t wary : {0xfu, 0x5u, 0x2u}) {
        for (size_t i = 0; i < deals.size(); i += 1) {
            game = deals[i].state;
            settings = deals[i].match;
            Playout whole = playout_of_game();
            whole.to_move = deals[i].mover;
            Playout turns = whole;
            Random whole_draws{77}, turn_draws{77};
            play_to_hand_end(whole, whole_draws, wary);
            for (int stalled = 0; stalled < turns.at.players;) {
                bool empty = true;
                for (int card : turns.at.hands[turns.to_move])
                    empty = empty && card == NO_CARD;
                if (empty && turns.at.deck_left == 0)
                    break;
                if (empty)
                    deal_playout_round(turns);
                const bool stole = greedy_steal(turns, turns.to_move);
                const bool played = wary >> turns.to_move & 1 ? wary_move(turns, turns.to_move, turn_draws)
                                                              : greedy_move(turns, turns.to_move, turn_draws);
                pass(turns);
                stalled = stole || played ? 0 : stalled + 1;
            }
            ASSERT_EQ(whole_draws.state, turn_draws.state) << "hand " << i << ", wary " << wary;
            for (int p = 0; p < whole.at.players; p++) {
                EXPECT_EQ(whole.at.sheets[p].cards, turns.at.sheets[p].cards) << "hand " << i << ", wary " << wary;
                EXPECT_EQ(whole.at.sheets[p].coins, turns.at.sheets[p].coins) << "hand " << i << ", wary " << wary;
                EXPECT_EQ(whole.at.sheets[p].sweeps, turns.at.sheets[p].sweeps) << "hand " << i << ", wary " << wary;
            }
            EXPECT_EQ(whole.at.table_held, turns.at.table_held) << "hand " << i << ", wary " << wary;
            EXPECT_EQ(whole.at.last_capturer, turns.at.last_capturer) << "hand " << i << ", wary " << wary;
        }
    }
}

// A steal open to player 1, the last card of each hand to play: the king of cups and the 5 of clubs laid
// last. Under the simple and complete rules player 1 steals both, sweeping, and lays its 2 of cups, which
// player 0's king of coins cannot take. Without steals the 2 is laid beside them and the king of coins
// takes the 5.
TEST(Playout, WithoutStealsTheCardLaidLastWaitsForAHandCard)
{
    struct Case {
        int rule_set;
        int stealer_cards, stealer_sweeps, other_cards;
    } cases[] = {
        {RULES_SIMPLE, 2, 1, 0},
        {RULES_COMPLETE, 2, 1, 0},
        {RULES_NO_STEALS, 0, 0, 2},
    };
    for (const Case &c : cases) {
        clear_position(2);
        settings.rule_set = c.rule_set;
        put_table({{0, C(10, 1)}, {1, C(5, 3)}});
        game.last_laid_slot = 1;
        game.next_card = DECK_SIZE;
        put_hand(1, C(2, 1), none(), none());
        put_hand(0, C(10, 0), none(), none());
        Playout g = playout_of_game();
        g.to_move = 1;
        Random random{1};
        ASSERT_EQ(greedy_steal(g, 1), c.rule_set != RULES_NO_STEALS) << c.rule_set;
        g = playout_of_game();
        g.to_move = 1;
        play_to_hand_end(g, random);
        EXPECT_EQ(g.at.sheets[1].cards, c.stealer_cards) << c.rule_set;
        EXPECT_EQ(g.at.sheets[1].sweeps, c.stealer_sweeps) << c.rule_set;
        EXPECT_EQ(g.at.sheets[0].cards, c.other_cards) << c.rule_set;
    }
}

// Player 1's five of coins takes the king, the rules' heavier capture, and leaves 3 and 2 for player 0's
// king to sweep; its two takes king and 3 and leaves a 2 that nothing sweeps.
TEST(Playout, AWarySeatLeavesNoSweepWhereTheRulesPlayerWould)
{
    clear_position(2);
    put_table({{0, C(10, 1)}, {1, C(3, 1)}, {2, C(2, 1)}});
    game.next_card = DECK_SIZE;
    put_hand(1, C(5, 0), C(2, 2), none());
    put_hand(0, C(10, 2), C(4, 3), C(6, 3));
    Playout g = playout_of_game();
    g.to_move = 1;
    Playout rules = g;
    Random random{1};
    ASSERT_TRUE(greedy_move(rules, 1, random));
    EXPECT_EQ(rules.at.hands[1][0], NO_CARD);
    EXPECT_EQ(rules.at.table_held, 0b110u);
    Playout wary = g;
    ASSERT_TRUE(wary_move(wary, 1, random));
    EXPECT_EQ(wary.at.hands[1][1], NO_CARD);
    EXPECT_EQ(wary.at.table_held, 0b100u);
}

}  // namespace
