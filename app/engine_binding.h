// Binding the rules engine's output to the screen and the achievement service, and its computer players.
#pragma once

// Points every function of engine_output at the program's own: reports to exp_unlock, the end of a match
// back to the menu, the moves' sounds and the popups' sound; and seats the rules' own computer player at
// every seat.
void bind_engine_output(void);
// Seats the computer player of settings.level; the human's seat 0 never asks it.
void seat_level_players(void);
