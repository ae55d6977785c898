// Test helpers: a recorder bound to the engine's outputs, and cards written as "06" (suit, rank).
#include "tests/engine/recorder.h"

#include <sstream>

std::vector<std::string> recorded;

static void record_notice(const char *text, int x, int y, int frames)
{
    recorded.push_back("notice " + std::string(text ? text : "") + " " + std::to_string(x) + " " +
                       std::to_string(y) + " " + std::to_string(frames));
}

static void record_winner(const char *text, int x, int y)
{
    recorded.push_back("winner " + std::string(text) + " " + std::to_string(x) + " " + std::to_string(y));
}

static void record_hold(int frames) { recorded.push_back("hold " + std::to_string(frames)); }
std::string report_line(int id) { return "report " + std::to_string(id); }

static void record_report(int id) { recorded.push_back(report_line(id)); }
static void record_match_over(void) { recorded.push_back("match_over"); }

static void record_event(const MoveEvent *event)
{
    recorded.push_back("event " + std::string(event_name(event->kind)) + " " + std::to_string(event->player));
}

void reset_all_and_record(void)
{
    reset_game_state();
    engine_output = {record_notice, record_winner, record_hold, record_report, record_match_over, record_event, [] {}};
    recorded.clear();
}

std::vector<std::string> recorded_with(const std::string &prefix)
{
    std::vector<std::string> lines;
    for (const std::string &line : recorded)
        if (line.compare(0, prefix.size(), prefix) == 0)
            lines.push_back(line);
    return lines;
}

Card card_of(const char *text)
{
    return Card{text[0] - '0', text[1] - '0', 0, 0};
}

static void fill(Card *slots, int count, const char *cards)
{
    for (int i = 0; i < count; i++)
        slots[i].suit = EMPTY_SUIT;
    std::istringstream in(cards);
    std::string word;
    for (int i = 0; in >> word && i < count; i++)
        slots[i] = card_of(word.c_str());
}

void set_table(const char *cards)
{
    fill(game.table, TABLE_SLOTS, cards);
}

void set_hand(int player, const char *cards)
{
    fill(game.hands[player], HAND_SLOTS, cards);
}
