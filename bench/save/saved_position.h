// A match of four players at the Experto level, some thirty checkpoints in, as the benchmarks save it.
#pragma once

// Puts that match in play (game, settings, dice).
void play_to_a_saved_position(void);
