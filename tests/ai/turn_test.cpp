// A computer player's whole turn: what it shows, reports and credits for a steal, a capture and a lay-down.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ai/ai.h"
#include "ai/expert.h"
#include "ai/maestro.h"
#include "game/achievement_ids.h"
#include "game/output.h"
#include "game/rules.h"
#include "tests/ai/position_builder.h"

namespace {

// What the turn sent out and showed, in order, and what the table and the mover's hand looked like at
// each display.
struct Recording {
    std::vector<std::string> log;
    std::vector<MoveEvent> events;
    std::vector<int> reports;
    struct Picture {
        std::vector<int> marked_table_slots;
        std::vector<int> marked_hand_slots;
    };
    std::vector<Picture> displays;
};

Recording recording;
int recorded_player = 1;

void record_display(const Display &display)
{
    // A computer turn shows nothing but its moves, each by its mover.
    const bool own_move = display.kind == DISPLAY_MOVE && display.player == recorded_player;
    const bool own_thinking = display.kind == DISPLAY_THINKING && display.player == recorded_player;
    recording.log.push_back((own_move       ? "move shown "
                             : own_thinking ? "thinking shown "
                                            : "something else shown ") +
                            std::to_string(display.frames));
    Recording::Picture picture;
    for (int slot = 0; slot < TABLE_SLOTS; slot++)
        if (is_occupied(game.table[slot]) && game.table[slot].marked)
            picture.marked_table_slots.push_back(slot);
    for (int slot = 0; slot < HAND_SLOTS; slot++)
        if (is_occupied(game.hands[recorded_player][slot]) && game.hands[recorded_player][slot].marked)
            picture.marked_hand_slots.push_back(slot);
    recording.displays.push_back(picture);
}

void record_report(int id)
{
    recording.log.push_back("report " + std::to_string(id));
    recording.reports.push_back(id);
}

void record_event(const MoveEvent *event)
{
    recording.log.push_back(std::string("event ") + event_name(event->kind));
    recording.events.push_back(*event);
}

void start_recording(int player)
{
    recording = Recording{};
    recorded_player = player;
    engine_output.report = record_report;
    engine_output.move_event = record_event;
    game.current_player = player;
}

// The events of the recording's log, in order.
std::vector<std::string> logged_events()
{
    std::vector<std::string> events;
    for (const std::string &line : recording.log)
        if (line.rfind("event ", 0) == 0)
            events.push_back(line);
    return events;
}

// The whole turn, each display recorded as the screen would show it before the turn goes on.
void play_turn(int player)
{
    for (Display shown = play_computer_turn(player); shown.kind != DISPLAY_NONE; shown = play_computer_turn(player))
        record_display(shown);
}

std::vector<std::string> cards_of(const MoveEvent &event)
{
    std::vector<std::string> cards;
    for (int i = 0; i < event.count; i++)
        cards.push_back(std::to_string(event.cards[i].rank + 1) + "/" + std::to_string(event.cards[i].suit));
    return cards;
}

TEST(ComputerMove, StealThenCaptureThenPass)
{
    // The human laid a 5 on a king and a 3; player 1 steals the 5 and the king, then its 2 takes the 3
    // and the other king, which sweeps the table.
    clear_position(2);
    put_table({{0, C(10, 1)}, {1, C(3, 2)}, {2, C(5, 3)}, {4, C(10, 3)}});
    game.last_laid_slot = 2;
    game.last_capturer = 0;
    put_hand(1, none(), C(2, 1), none());
    start_recording(1);

    play_turn(1);

    const std::vector<std::string> expected_log = {"event STEAL", "move shown 150", "event CAPTURE", "move shown 150",
                                                   "report " + std::to_string(ACH_SWEEP_LEFT_TO_NEXT)};
    EXPECT_EQ(expected_log, recording.log);
    ASSERT_EQ(2u, recording.events.size());
    EXPECT_EQ((std::vector<std::string>{"10/1", "5/3"}), cards_of(recording.events[0]));
    EXPECT_EQ((std::vector<std::string>{"3/2", "10/3"}), cards_of(recording.events[1]));
    EXPECT_EQ(-1, recording.events[0].slot);
    EXPECT_FALSE(is_occupied(recording.events[0].card));
    EXPECT_EQ(1, recording.events[1].card.suit);
    EXPECT_EQ(2 - 1, recording.events[1].card.rank);
    // The steal's cards shaded; then the capture's cards shaded with the played card face up.
    EXPECT_EQ((std::vector<int>{0, 2}), recording.displays[0].marked_table_slots);
    EXPECT_EQ((std::vector<int>{1, 4}), recording.displays[1].marked_table_slots);
    EXPECT_EQ(std::vector<int>{1}, recording.displays[1].marked_hand_slots);

    EXPECT_EQ(0, table_count());
    EXPECT_FALSE(is_occupied(game.hands[1][1]));
    EXPECT_EQ(5, game.sheets[1].cards);
    EXPECT_EQ(1, game.sheets[1].sweeps);  // the capture emptied the table
    EXPECT_EQ(1, game.last_capturer);
    EXPECT_EQ(std::vector<int>{ACH_SWEEP_LEFT_TO_NEXT}, recording.reports);
    EXPECT_EQ(2, game.last_laid_slot);  // captures leave it alone
    EXPECT_EQ(0, game.current_player);
}

struct SweepCase {
    const char *name;
    int players;
    int player;
    bool by_steal;  // otherwise by a capture
    std::vector<int> reports;
};

TEST(ComputerMove, SweepsAreCountedAndPlayerOnesReported)
{
    const SweepCase cases[] = {
        {"player 1 steals the whole table", 2, 1, true, {ACH_SWEEP_LEFT_TO_NEXT}},
        {"player 1 captures the whole table", 3, 1, false, {ACH_SWEEP_LEFT_TO_NEXT}},
        {"player 2 steals the whole table", 3, 2, true, {}},
        {"player 3 captures the whole table", 4, 3, false, {}},
    };
    for (const SweepCase &c : cases) {
        SCOPED_TRACE(c.name);
        clear_position(c.players);
        game.last_capturer = 0;
        if (c.by_steal) {
            put_table({{0, C(6, 1)}, {1, C(9, 2)}});
            game.last_laid_slot = 1;
            put_hand(c.player, C(1, 3), none(), none());  // leaves a lone ace: nothing to capture
        } else {
            put_table({{0, C(6, 1)}, {1, C(4, 2)}});
            put_hand(c.player, none(), none(), C(5, 3));
        }
        start_recording(c.player);
        play_turn(c.player);
        EXPECT_EQ(1, game.sheets[c.player].sweeps);
        EXPECT_EQ(c.reports, recording.reports);
        // A steal makes nobody the last capturer.
        EXPECT_EQ(c.by_steal ? 0 : c.player, game.last_capturer);
        EXPECT_EQ((c.player + 1) % c.players, game.current_player);
    }
}

TEST(ComputerMove, SevensAndCoinsAreCheckedAfterEachCrediting)
{
    // The checks look at the human's sheet whoever captures: with all four sevens already there,
    // a steal reports once and a capture twice (after the table cards and after the hand card).
    clear_position(2);
    game.sheets[0].sevens = 4;
    put_table({{0, C(6, 1)}, {1, C(9, 2)}, {2, C(8, 3)}});
    game.last_laid_slot = 1;
    put_hand(1, C(7, 2), none(), none());
    start_recording(1);
    play_turn(1);
    EXPECT_EQ((std::vector<int>{ACH_ALL_SEVENS, ACH_ALL_SEVENS, ACH_ALL_SEVENS, ACH_SWEEP_LEFT_TO_NEXT}),
              recording.reports);
    EXPECT_EQ(4, game.sheets[1].cards);
}

TEST(ComputerMove, LayDownIsShownShadedThenCleared)
{
    clear_position(2);
    put_table({{0, C(8, 1)}, {2, C(1, 2)}});
    put_hand(1, C(2, 1), none(), none());
    start_recording(1);
    play_turn(1);

    ASSERT_EQ(1u, recording.events.size());
    EXPECT_EQ(EVENT_LAY, recording.events[0].kind);
    EXPECT_EQ(1, recording.events[0].slot);
    EXPECT_EQ((std::vector<std::string>{"event LAY", "move shown 150"}), recording.log);
    EXPECT_EQ(std::vector<int>{1}, recording.displays[0].marked_table_slots);
    EXPECT_EQ(1, game.table[1].rank);
    EXPECT_EQ(0, game.table[1].marked);
    EXPECT_EQ(1, game.last_laid_slot);
    EXPECT_FALSE(is_occupied(game.hands[1][0]));
    EXPECT_EQ(0, game.current_player);
}

TEST(ComputerMove, FullTableLaysNothingAndPasses)
{
    // Twenty-one cards that a hand card of value 10 can make no fifteen with: no 5, no 1.
    clear_position(3);
    int slot = 0;
    for (int suit = 0; suit < 4; suit++)
        for (int value : {6, 7, 8, 9, 10})
            if (slot < TABLE_SLOTS && !(suit == 3 && value == 10))
                game.table[slot++] = C(value, suit);
    game.table[slot++] = C(4, 0);
    game.table[slot++] = C(4, 1);
    ASSERT_EQ(TABLE_SLOTS, slot);
    put_hand(2, C(10, 3), none(), none());
    start_recording(2);
    play_turn(2);

    ASSERT_EQ(1u, recording.events.size());
    EXPECT_EQ(EVENT_LAY, recording.events[0].kind);
    EXPECT_EQ(-1, recording.events[0].slot);
    EXPECT_TRUE(recording.displays.empty());
    EXPECT_TRUE(is_occupied(game.hands[2][0]));
    EXPECT_EQ(TABLE_SLOTS, table_count());
    EXPECT_EQ(NO_SLOT, game.last_laid_slot);
    EXPECT_EQ(0, game.current_player);
}

// A player that thinks in slices shows the table as it is, a frame a slice, and then the move it would
// have chosen at once: four players early in a hand, where a search takes many slices.
TEST(ComputerMove, ASearchInSlicesShowsTheTableUntilItsMoveIsChosen)
{
    for (const ComputerPlayer *player : {&expert_player, &maestro_player}) {
        SCOPED_TRACE(player == &expert_player ? "Experto" : "Maestro");
        clear_position(4);
        game.next_card = 16;
        put_table({{0, C(10, 0)}, {1, C(10, 1)}, {2, C(10, 2)}, {3, C(1, 3)}});
        put_hand(1, C(1, 0), C(2, 1), C(3, 2));
        for (int other : {0, 2, 3})
            put_hand(other, C(4 + other, 0), C(4 + other, 1), C(4 + other, 2));
        MoveChoice whole{-1, TableTake{}, MOVE_HAND_CARD};
        player->choose_move(1, &whole);
        const Card chosen = game.hands[1][whole.hand_slot];
        seat_computer_players(player);
        start_recording(1);

        play_turn(1);

        ASSERT_GE(recording.log.size(), 4u);
        size_t thinking = 0;
        while (recording.log[thinking] == "thinking shown 1") {
            EXPECT_TRUE(recording.displays[thinking].marked_table_slots.empty());
            EXPECT_TRUE(recording.displays[thinking].marked_hand_slots.empty());
            thinking++;
        }
        EXPECT_GT(thinking, 2u);
        ASSERT_EQ("event LAY", recording.log[thinking]);
        EXPECT_EQ("move shown 150", recording.log[thinking + 1]);
        EXPECT_EQ(chosen.suit, recording.events[0].card.suit);
        EXPECT_EQ(chosen.rank, recording.events[0].card.rank);
        EXPECT_EQ(2, game.current_player);
    }
    seat_computer_players(&normal_player);
}

// The steal, thought in slices too: both searching levels take the 5 and a king laid on the table, then
// sweep with the 2, as the rules' player does.
TEST(ComputerMove, ASlicedSearchStealsAndThenMoves)
{
    for (const ComputerPlayer *player : {&expert_player, &maestro_player}) {
        SCOPED_TRACE(player == &expert_player ? "Experto" : "Maestro");
        clear_position(2);
        put_table({{0, C(10, 1)}, {1, C(3, 2)}, {2, C(5, 3)}, {4, C(10, 3)}});
        game.last_laid_slot = 2;
        game.last_capturer = 0;
        put_hand(1, none(), C(2, 1), none());
        seat_computer_players(player);
        start_recording(1);

        play_turn(1);

        const std::vector<std::string> events = logged_events();
        EXPECT_EQ((std::vector<std::string>{"event STEAL", "event CAPTURE"}), events);
        EXPECT_EQ(0, table_count());
        EXPECT_EQ(1, game.sheets[1].sweeps);
    }
    seat_computer_players(&normal_player);
}

// The player seated for the next test, and how often the sequencer asked it for a steal.
const ComputerPlayer *asked_player;
int steals_asked;

bool counted_steal(int player, TableTake *take)
{
    steals_asked++;
    return asked_player->choose_steal(player, take);
}

void counted_move(int player, MoveChoice *choice)
{
    asked_player->choose_move(player, choice);
}

const ComputerPlayer counted_player = {counted_steal, counted_move, nullptr, nullptr, nullptr};

// Without steals the card laid last waits for a capture with a hand card: the sequencer asks neither
// level for a steal, and the turn that steals the 5 and a king first under the other rule sets takes
// the 3 and a king with its 2 alone, leaving the 5 and the other king on the table.
TEST(ComputerMove, WithoutStealsTheCardLaidLastWaitsForAHandCard)
{
    const struct {
        int rule_set;
        const ComputerPlayer *player;
        std::vector<std::string> events;
        int table_left, steals_asked;
    } cases[] = {
        {RULES_SIMPLE, &normal_player, {"event STEAL", "event CAPTURE"}, 0, 1},
        {RULES_COMPLETE, &normal_player, {"event STEAL", "event CAPTURE"}, 0, 1},
        {RULES_SIMPLE, &expert_player, {"event STEAL", "event CAPTURE"}, 0, 1},
        {RULES_NO_STEALS, &normal_player, {"event CAPTURE"}, 2, 0},
        {RULES_NO_STEALS, &expert_player, {"event CAPTURE"}, 2, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE("rule set " + std::to_string(c.rule_set) +
                     (c.player == &expert_player ? ", Experto" : ", Normal"));
        clear_position(2);
        settings.rule_set = c.rule_set;
        asked_player = c.player;
        steals_asked = 0;
        seat_computer_players(&counted_player);
        put_table({{0, C(10, 1)}, {1, C(3, 2)}, {2, C(5, 3)}, {4, C(10, 3)}});
        game.last_laid_slot = 2;
        game.last_capturer = 0;
        put_hand(1, none(), C(2, 1), none());
        start_recording(1);

        play_turn(1);

        const std::vector<std::string> events = logged_events();
        EXPECT_EQ(c.events, events);
        EXPECT_EQ(c.steals_asked, steals_asked);
        EXPECT_EQ(c.table_left, table_count());
        EXPECT_EQ(c.table_left == 0 ? 1 : 0, game.sheets[1].sweeps);
        if (c.table_left > 0) {
            EXPECT_EQ(card_index(C(5, 3)), card_index(game.table[2]));
        }
        EXPECT_EQ(1, game.last_capturer);
        EXPECT_EQ(0, game.current_player);
    }
}

}  // namespace
