// The file of a recorded session: the dice's seed on the first line, then one input event a line, each
// with the number of the frame that took it. Read whole before a replay; written a line at a time.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

enum ReplayKind { REPLAY_TAP, REPLAY_KEY, REPLAY_BUTTON, REPLAY_QUIT, REPLAY_END };

struct ReplayEvent {
    unsigned long frame;
    ReplayKind kind;
    int a;  // tap: x; key: the key's symbol; button: its number
    int b;  // tap: y; key: the modifiers held
};

struct ReplayScript {
    unsigned int seed = 0;
    std::vector<ReplayEvent> events;  // in file order, frames never decreasing; an end only last
};

// Reads path into *script; on a fault returns false with "PATH:LINE: what is wrong" (or "PATH: ...")
// in *error and leaves *script as it was.
bool read_replay_file(const char *path, ReplayScript *script, std::string *error);
// The file's first line.
void write_replay_seed(std::FILE *file, unsigned int seed);
// One event's line, as read_replay_file reads it back.
void write_replay_event(std::FILE *file, const ReplayEvent &event);
