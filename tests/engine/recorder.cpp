// Test helpers: a recorder bound to the engine's outputs, and cards written as "06" (suit, rank).
#include "tests/engine/recorder.h"

#include <sstream>

// Writes what the engine does as lines of text in one shared vector, so that a test can compare a
// whole run, order included, with a list of strings. reset_all_and_record goes first: it binds the
// callbacks that append the lines and empties the vector; cards are laid out after it.
std::vector<std::string> recorded;

std::string display_line(const Display &display)
{
    // Indexed by the kind's number, so the names must keep the order of the enum.
    static const char *const kinds[] = {"NONE", "MOVE", "OPENING_SWEEP", "LAST_CARDS", "NEW_HAND", "WINNER"};
    std::string line = "display " + std::string(kinds[display.kind]) + " " + std::to_string(display.frames);
    return display.player >= 0 ? line + " " + std::to_string(display.player) : line;
}

void play_recorded(Display first, Display (*rule)(void))
{
    for (Display shown = first; shown.kind != DISPLAY_NONE; shown = rule())
        recorded.push_back(display_line(shown));
}

std::string report_line(int id)
{
    return "report " + std::to_string(id);
}

static void record_report(int id)
{
    recorded.push_back(report_line(id));
}
static void record_match_over(void)
{
    recorded.push_back("match_over");
}

static void record_event(const MoveEvent *event)
{
    recorded.push_back("event " + std::string(event_name(event->kind)) + " " + std::to_string(event->player));
}

void reset_all_and_record(void)
{
    reset_game_state();
    engine_output = {record_report, record_match_over, record_event, [] {}};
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
    // The text must hold two digits: "39" is suit 3, rank 9.
    return Card{text[0] - '0', text[1] - '0', 0, 0};
}

static void fill(Card *slots, int count, const char *cards)
{
    // Every slot is emptied first, so a short list leaves no earlier card behind and "" empties
    // them all.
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
