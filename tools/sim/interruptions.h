// --interrupt-every N: the match is saved, everything in memory dropped and the match loaded from the
// saved bytes again, after every N moves; the log must not show it.
#pragma once

// Binds the interruptions into the engine's outputs as they are bound now; every 0 binds nothing.
void bind_interruptions(long every);
// How many times a match was dropped and loaded since the program started.
long interruptions_done(void);
