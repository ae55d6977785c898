// The simulator's log: one line per engine event, in the order the engine makes them.
#include "tools/sim/event_log.h"

#include <string>

#include "game/output.h"
#include "game/state.h"

// Turns the engine's callbacks into text lines that start with the event's name. bind_event_log
// puts log_event and log_report into engine_output; when the engine calls them, they write to the
// shared log_out. Some lines take their data from the event and others from game as it stands at
// the call, so those events must come after the state they report is in place. Binding leaves the
// match count alone; reset_event_log sets it back to zero.
static FILE *log_out = stdout;
static int matches_started = 0;

void reset_event_log(void)
{
    // The bound hooks stay in place and write to stdout from here on. The previous file is not
    // closed; that is left to whoever opened it.
    log_out = stdout;
    matches_started = 0;
}

// Suit then rank, so "06" is the seven of coins.
static std::string card_text(const Card &card)
{
    return std::to_string(card.suit) + std::to_string(card.rank);
}

static std::string list_text(const Card *cards, int count)
{
    std::string text;
    for (int i = 0; i < count; i++) {
        // Empty slots are skipped, so positions are lost: 06, an empty slot and 13 give "06,13".
        if (!is_occupied(cards[i]))
            continue;
        if (!text.empty())
            text += ',';
        text += card_text(cards[i]);
    }
    // A dash keeps the field from being blank when there is no card to list.
    return text.empty() ? "-" : text;
}

// One counter of every sheet in play, comma separated.
static std::string sheet_list(int32_t ScoreSheet::*field)
{
    std::string text;
    for (int p = 0; p < settings.player_count; p++) {
        if (p > 0)
            text += ',';
        text += std::to_string(game.sheets[p].*field);
    }
    return text;
}

static void log_hand(const MoveEvent &event)
{
    std::string hands;
    for (int p = 0; p < settings.player_count; p++) {
        if (p > 0)
            hands += '|';
        // Commas separate the cards and | the players, and an empty hand gives a dash, as in
        // 06,13|-.
        hands += list_text(game.hands[p], HAND_SLOTS);
    }
    fprintf(log_out, "HAND from=%d table=%s hands=%s\n", event.player, list_text(game.table, 4).c_str(), hands.c_str());
}

static void log_event(const MoveEvent *event)
{
    const std::string taken = list_text(event->cards, event->count);
    switch (event->kind) {
    case EVENT_MATCH:
        // The count goes up before it is printed, so the first match after a reset is 1.
        fprintf(log_out, "MATCH %d first=%d\n", ++matches_started, event->player);
        break;
    case EVENT_HAND:
        log_hand(*event);
        break;
    case EVENT_OPENING:
        fprintf(log_out, "OPENING dealer=%d cards=%s\n", event->player, taken.c_str());
        break;
    case EVENT_STEAL:
        fprintf(log_out, "STEAL %d cards=%s\n", event->player, taken.c_str());
        break;
    case EVENT_CAPTURE:
        fprintf(log_out, "CAPTURE %d card=%s cards=%s\n", event->player, card_text(event->card).c_str(), taken.c_str());
        break;
    case EVENT_LAY:
        fprintf(log_out, "LAY %d card=%s slot=%d\n", event->player, card_text(event->card).c_str(), event->slot);
        break;
    case EVENT_ROUND:
        fprintf(log_out, "ROUND next=%d\n", game.next_card);
        break;
    case EVENT_SCORE:
        fprintf(log_out, "SCORE points=%s cards=%s coins=%s sevens=%s velo=%s sweeps=%s\n",
                sheet_list(&ScoreSheet::points).c_str(), sheet_list(&ScoreSheet::cards).c_str(),
                sheet_list(&ScoreSheet::coins).c_str(), sheet_list(&ScoreSheet::sevens).c_str(),
                sheet_list(&ScoreSheet::seven_of_coins).c_str(), sheet_list(&ScoreSheet::sweeps).c_str());
        break;
    case EVENT_WIN:
        fprintf(log_out, "WIN %d\n", event->player);
        break;
    }
}

static void log_report(int id)
{
    fprintf(log_out, "REPORT %d\n", id);
}

void bind_event_log(FILE *out)
{
    log_out = out;
    // This comes before the assignments so that it cannot undo them.
    reset_engine_output();
    engine_output.move_event = log_event;
    engine_output.report = log_report;
}
