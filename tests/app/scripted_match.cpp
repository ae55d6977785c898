// The script of a match for the sound's run in a real window: the rules alone play the opening of a
// match from the menu's defaults as the game does, with the human laying the leftmost card of its hand
// every turn, and print what a player must hear.
//
// usage: scripted_match MOVES
// Searches the dice's seeds from 1 up for a match in which the human's first MOVES moves bring a
// capture, a sweep and an achievement; prints "seed N", then in order: "wait FRAMES" (the frames of
// displays before the human is to move), "tap SLOT" (the hand slot the human taps) and "expect NAME"
// (the effect the move plays, or "logro" for an achievement earned then, which sounds with its popup).
#include "ai/expert.h"
#include "game/dice.h"
#include "game/layout.h"
#include "game/output.h"
#include "game/players.h"
#include "game/rules.h"

#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

static std::vector<std::string> script;
static std::set<int> earned;
static int held_frames;

static void note_event(const MoveEvent *event)
{
    // Independent of the game's own choice of effects: what a player should hear for each move.
    switch (event->kind) {
    case EVENT_LAY:
        if (event->slot >= 0)
            script.push_back("expect carta");
        break;
    case EVENT_CAPTURE:
    case EVENT_STEAL:
        if (event->count == table_count())
            script.push_back("expect escoba");
        else
            script.push_back(event->kind == EVENT_CAPTURE ? "expect captura" : "expect robo");
        break;
    case EVENT_OPENING:
        script.push_back("expect escobamano");
        break;
    case EVENT_WIN:
        script.push_back(event->player == 0 ? "expect victoria" : "expect derrota");
        break;
    default:
        break;
    }
}

static void note_report(int id)
{
    if (earned.insert(id).second)
        script.push_back("expect logro");
}

// The frames of every display up to the human's turn, as the frame loop counts them out.
static void note_displays(Display shown)
{
    for (; shown.kind != DISPLAY_NONE; shown = advance_turns())
        held_frames += shown.frames;
}

static void flush_wait(void)
{
    if (held_frames > 0)
        script.push_back("wait " + std::to_string(held_frames));
    held_frames = 0;
}

// Plays the opening of the match of seed; false when the human's hand is empty before moves moves.
static bool play(unsigned seed, int moves)
{
    reset_game_state();
    reset_engine_output();
    engine_output.move_event = note_event;
    engine_output.report = note_report;
    seat_computer_players(level_player(settings.level));
    script.clear();
    earned.clear();
    held_frames = 0;
    seed_dice(seed);
    note_displays(start_match());
    for (int move = 0; move < moves; move++) {
        flush_wait();
        int slot = 0;
        while (slot < HAND_SLOTS && !is_occupied(game.hands[0][slot]))
            slot++;
        if (game.current_player != 0 || slot == HAND_SLOTS)
            return false;
        script.push_back("tap " + std::to_string(slot));
        const SlotRect r = hand_slot_tap(slot);
        handle_game_tap(r.x + r.w / 2, r.y + r.h / 2);
        note_displays(advance_turns());
    }
    flush_wait();
    return true;
}

static bool holds(const char *line)
{
    for (const std::string &s : script)
        if (s == line)
            return true;
    return false;
}

int main(int argc, char **argv)
{
    const int moves = argc == 2 ? atoi(argv[1]) : 0;
    if (moves < 1 || moves > 20) {
        fprintf(stderr, "usage: scripted_match MOVES (1 to 20)\n");
        return 2;
    }
    for (unsigned seed = 1; seed < 100000; seed++) {
        if (!play(seed, moves) || !holds("expect captura") || !holds("expect escoba") || !holds("expect logro"))
            continue;
        printf("seed %u\n", seed);
        for (const std::string &line : script)
            printf("%s\n", line.c_str());
        return 0;
    }
    fprintf(stderr, "scripted_match: no seed gives such a match\n");
    return 1;
}
