// The simulator's log: one line per engine event, in the order the engine makes them.
#pragma once

#include <cstdio>

// Binds the engine's move events and reports to lines written to out; the other outputs stay silent.
void bind_event_log(FILE *out);
// Counts matches for the MATCH lines from 1 again.
void reset_event_log(void);
