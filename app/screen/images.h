// Every picture the game draws, read from bmps/ once and converted to the screen's format; the menu's
// in every language, those of the language spoken in use.
#pragma once

#include "game/options.h"

struct SDL_Surface;

enum { CARD_FACES = 40 };

struct ImageSet {
    SDL_Surface *card_faces[CARD_FACES];  // suit x 10 + rank
    SDL_Surface *card_back;
    SDL_Surface *card_shade;  // pure blue is see-through
    SDL_Surface *menu_title;
    SDL_Surface *option_label[MATCH_OPTION_COUNT];                     // the menu row of each option
    SDL_Surface *option_value[MATCH_OPTION_COUNT][MAX_OPTION_VALUES];  // [option][index of the value]
    SDL_Surface *menu_quit_button;
    SDL_Surface *menu_resume_button;
    SDL_Surface *menu_records_button;
    SDL_Surface *menu_back_button;  // on the records screen
    SDL_Surface *menu_play_button;
    SDL_Surface *menu_sound_switch[2];  // sound_on
};

extern ImageSet images;

// Loads every picture relative to the working directory; needs the video mode set. Returns NULL when
// all loaded, otherwise the path of the first that could not be read or converted (static storage),
// after freeing those already loaded, so the set is then empty again.
const char *load_images(void);
// Loads the menu's pictures in language in place of those loaded (the card pictures stay), taking those
// kept when there are; the ones replaced are kept. Returns NULL when all loaded, otherwise the path of
// the first that could not be (static storage), the menu's pictures then as they were.
const char *load_menu_images(Language language);
// Reads and keeps the menu's pictures of every language but the one shown, at start-up, for
// load_menu_images; a language whose pictures cannot all be read is not kept, and a switch to it reads
// them again and fails as it would have.
void keep_menu_images(void);
// Frees every picture, in loading order, and empties the set.
void release_images(void);
// Empties the set without freeing anything, for tests.
void reset_images(void);
