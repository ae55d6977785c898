// The program's own records: the screen, the font, which screen is shown and the pointer of the frame.
#pragma once

struct SDL_Surface;
typedef struct _TTF_Font TTF_Font;

extern SDL_Surface *screen;  // the 320 x 240 16-bit video surface; everything is drawn into it
extern TTF_Font *font;       // the one font of the game, 8 points
extern int screen_mode;      // 0 menu, 1 game, 2 records
extern int quit_requested;   // 1 ends the frame loop after the current frame
extern int show_details;     // 1 adds the panel of counts to the game screen
extern int pointer_x;        // the pointer as read at the start of the frame; every tap test uses it
extern int pointer_y;

enum {
    SCREEN_WIDTH = 320,
    SCREEN_HEIGHT = 240,
    SCREEN_DEPTH = 16,
    MENU_SCREEN = 0,
    GAME_SCREEN = 1,
    RECORDS_SCREEN = 2,
};

// Sets the records above back to their program-start values (the surface and font are not freed).
void reset_app_state(void);
