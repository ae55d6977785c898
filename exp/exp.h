/* The achievement service: a per-user store of achievements, counters, texts per language and icons,
 * with an animated unlock popup. Everything is kept in one process-wide state; texts are zero-terminated
 * 8-bit strings. Results: 1 done or accepted, 0 refused. Compiles as C and as C++. */
#ifndef EXP_EXP_H
#define EXP_EXP_H

#ifdef __cplusplus
extern "C" {
#endif

struct SDL_Surface;

/* Announces an unlock (or, with id 0, a message of the service). The texts are valid only during the call. */
typedef void (*UnlockCallback)(int id, int points, const char *title, const char *description);

/* Opens the store of the active user for this game: 0 no session (also for a second call in one run),
 * 1 started without a stored registry, 2 started with the registry and descriptions loaded. */
int exp_start_session(const char *author, const char *title);
/* The game's own save directory, or NULL before a session start; owned by the service. */
const char *exp_get_save_dir(void);
/* The path of the user's settings file (exp.cfg) that the session start read, or NULL before a session
 * start; owned by the service. */
const char *exp_get_settings_path(void);
/* The user's display name from the settings, empty when none; owned by the service. */
const char *exp_get_user_name(void);

/* Registers achievement id (1 to 50) with its points; reserved is stored, never interpreted. */
int exp_register(int id, int points, int reserved);
/* 1 when achievement id is registered and earned, else 0. */
int exp_is_unlocked(int id);
/* The points of achievement id, 0 when it is not registered. */
int exp_get_points(int id);

/* Stores the title (20 bytes at most) and description (100 at most) of id in language (NULL: "default");
 * 0 for an id out of range or already described there, and for a language with '/' or a new base over 99 bytes. */
int exp_set_description(int id, const char *title, const char *description, const char *language);
/* Chooses the language of the texts (NULL: "default"); always 1. */
int exp_set_language(const char *language);
/* The requested language, empty when never set; owned by the service. */
const char *exp_get_language(void);
/* The title of id in the loaded language, or NULL; valid until descriptions are next loaded or added. */
const char *exp_get_title(int id);
/* The description of id in the loaded language, or NULL; valid as exp_get_title's result. */
const char *exp_get_description(int id);

/* Marks id earned (once), stores it and announces it through the callback. */
void exp_unlock(int id);
/* Copies a bitmap 24 pixels wide or high into the store as the icon of id; 0 when refused or before a session. */
int exp_set_icon(int id, const char *bmp_path);
/* Copies a bitmap 24 pixels wide or high into the store as the game's icon; NULL is accepted and ignored,
 * anything else is refused (0) before a session. */
int exp_set_game_icon(const char *bmp_path);

/* Installs the unlock callback (or none) and greets a user who has a name. */
void exp_set_callback(UnlockCallback callback);
/* The service's own callback: queues a popup for the notification. */
void exp_popup_notify(int id, int points, const char *title, const char *description);
/* Prepares the popup to draw on screen (not owned). */
void exp_popup_init(struct SDL_Surface *screen);
/* Loads the popup font's glyphs for text, which a popup may show later, so that its first frame with
 * that text does not pay for them; each glyph is loaded once. A game calls it at start-up with every
 * title and description it describes its achievements with; a queued popup's texts get it too. */
void exp_popup_prepare_text(const char *text);
/* Draws the front popup, if any, and moves the queue on; call once per frame before the flip. */
void exp_popup_draw(void);
/* 1 while a notification is queued: the next exp_popup_draw may draw or move the queue on; 0 when it
 * would leave the screen as it is. */
int exp_popup_pending(void);
/* 1 when the next exp_popup_draw would draw exactly what the last one drew (the front popup resting), so
 * a picture redrawn under it would come out the same; 0 otherwise. */
int exp_popup_unchanged(void);
/* Frees the popup's pictures; the queue keeps running without drawing. */
void exp_popup_release(void);
/* 0 drops queued popups without drawing them, one per frame; non-zero draws them. */
void exp_popup_enable(int flag);
/* Replaces the milliseconds the popup's animation reads (NULL: SDL's clock), for a game whose frames keep
 * a clock of their own. */
void exp_popup_set_clock(unsigned int (*clock)(void));
/* Installs a function called with the id of each popup in the frame it is first drawn (NULL: none). */
void exp_popup_set_start_hook(void (*hook)(int id));

#ifdef __cplusplus
}
#endif

#endif
