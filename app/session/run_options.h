// The program's command line: a session recorded to a file or replayed from one.
#pragma once

struct RunOptions {
    const char *record_path = nullptr;  // --record FILE: the session's input is written there
    const char *replay_path = nullptr;  // --replay FILE: the input comes from there, not the device
    const char *dump_dir = nullptr;     // --dump-frames DIR: every flipped screen as a BMP there
    bool seed_given = false;            // --seed N: the dice's seed for a recording
    unsigned int seed = 0;
    bool fast = false;  // --fast: a replay's frames do not wait out their 10 ms
};

// Reads argv into *options; false after printing the fault and the usage on stderr (exit status 2).
bool parse_run_options(int argc, char **argv, RunOptions *options);
