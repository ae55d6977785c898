// The table of every text the game shows, in Spanish and English, and the placing of a line by its width.
#include "app/screen/texts.h"

#include "app/state/app_state.h"

#include <SDL/SDL_ttf.h>

// One row a text, in the order of TextId; tools/art/menu.py reads the buttons' words from here.
const TextEntry texts[TEXT_COUNT] = {
    {TEXT_OPENING_SWEEP, {"Escoba de mano.", "Opening sweep."}},
    {TEXT_LAST_CARDS, {"Ultimas cartas.", "Last cards."}},
    {TEXT_NEW_HAND, {"Nueva mano. Barajando...", "New hand. Shuffling..."}},
    {TEXT_YOU_WON, {"Has ganado la partida.", "You have won the match."}},
    {TEXT_PLAYER_WON, {"Ha ganado el jugador %i.", "Player %i has won the match."}},
    {TEXT_COUNT_CARDS, {"Cartas: %i", "Cards: %i"}},
    {TEXT_COUNT_COINS, {"Oros: %i", "Coins: %i"}},
    {TEXT_COUNT_SEVENS, {"Sietes: %i", "Sevens: %i"}},
    {TEXT_COUNT_SEVEN_OF_COINS, {"Velos: %i", "7 of coins: %i"}},
    {TEXT_COUNT_SWEEPS, {"Escobas: %i", "Sweeps: %i"}},
    {TEXT_TOTAL, {"Total: %i", "Total: %i"}},
    {TEXT_RECORDS_TITLE,
     {"R\xe9"
      "cords",
      "Records"}},
    {TEXT_RECORDS_PLAYERS, {"%i jug.", "%i pl."}},
    {TEXT_RECORDS_PLAYED, {"Partidas", "Played"}},
    {TEXT_RECORDS_WON, {"Ganadas", "Won"}},
    {TEXT_RECORDS_LOST, {"Perdidas", "Lost"}},
    {TEXT_RECORDS_ABANDONED, {"Abandonadas", "Abandoned"}},
    {TEXT_RECORDS_POINTS_MADE, {"Puntos a favor", "Points made"}},
    {TEXT_RECORDS_POINTS_CONCEDED, {"Puntos en contra", "Points conceded"}},
    {TEXT_RECORDS_SWEEPS, {"Escobas", "Sweeps"}},
    {TEXT_RECORDS_BEST_RUN, {"Mejor racha", "Best run"}},
    {TEXT_RECORDS_CURRENT_RUN, {"Racha actual", "Current run"}},
    {TEXT_FOOTER, {"Tolvanda, por Quenvar.", "Tolvanda, by Quenvar."}},
    {TEXT_BUTTON_QUIT, {"Salir", "Quit"}},
    {TEXT_BUTTON_RECORDS,
     {"R\xe9"
      "cords",
      "Records"}},
    {TEXT_BUTTON_BACK, {"Volver", "Back"}},
    {TEXT_BUTTON_RESUME, {"Seguir", "Resume"}},
    {TEXT_BUTTON_PLAY, {"Jugar", "Play"}},
    {TEXT_BUTTON_SOUND_ON, {"Sonido: s\xed", "Sound: on"}},
    {TEXT_BUTTON_SOUND_OFF, {"Sonido: no", "Sound: off"}},
    {TEXT_ACH_WIN_ONE_TITLE, {"Solitario.", "Loner."}},
    {TEXT_ACH_WIN_ONE, {"Gana una partida contra un jugador.", "Win a match against one player."}},
    {TEXT_ACH_WIN_TWO_TITLE, {"Popular.", "Popular."}},
    {TEXT_ACH_WIN_TWO, {"Gana una partida contra dos jugadores.", "Win a match against two players."}},
    {TEXT_ACH_WIN_TEAM_TITLE, {"Lider.", "Leader."}},
    {TEXT_ACH_WIN_TEAM, {"Gana una partida jugando en pareja.", "Win a match playing in a pair."}},
    {TEXT_ACH_CRUSHING_TITLE, {"Arrasando.", "Landslide."}},
    {TEXT_ACH_CRUSHING,
     {"Has ganado dejando a tus rivales con 5 puntos o menos.", "You won leaving your rivals on 5 points or fewer."}},
    {TEXT_ACH_ALL_SEVENS_TITLE, {"28.", "28."}},
    {TEXT_ACH_ALL_SEVENS, {"Has conseguido todos los sietes.", "You took all the sevens."}},
    {TEXT_ACH_ALL_COINS_TITLE, {"Soy rico.", "I am rich."}},
    {TEXT_ACH_ALL_COINS, {"Has conseguido todos los oros.", "You took all the coins."}},
    {TEXT_ACH_FIVE_SWEEPS_TITLE, {"Una manita.", "A handful."}},
    {TEXT_ACH_FIVE_SWEEPS, {"Has hecho 5 escobas en la misma partida.", "You made 5 sweeps in one match."}},
    {TEXT_ACH_OPENING_SWEEP_TITLE, {"Precoz.", "Early bird."}},
    {TEXT_ACH_OPENING_SWEEP, {"Has conseguido una escoba de mano.", "You made an opening sweep."}},
    {TEXT_ACH_SWEEP_LEFT_TO_NEXT_TITLE, {"En bandeja.", "On a plate."}},
    {TEXT_ACH_SWEEP_LEFT_TO_NEXT, {"Le has dejado una escoba a tu rival.", "You left a sweep to your rival."}},
    {TEXT_ACH_KING_AS_LAST_TITLE, {"Cegato.", "Blind as a bat."}},
    {TEXT_ACH_KING_AS_LAST,
     {"Te has quedado con un rey siendo el postre.", "You were left holding a king, playing last."}},
    {TEXT_ACH_CLEAN_ROUND_TITLE, {"100 por 100 legal.", "Clean as a whistle."}},
    {TEXT_ACH_CLEAN_ROUND, {"No has robado nada en una ronda.", "You stole nothing in a round."}},
    {TEXT_ACH_MASTER_TITLE, {"Maestro.", "Master."}},
    {TEXT_ACH_MASTER, {"Gana una partida contra el nivel Experto.", "Win a match against the Expert level."}},
    {TEXT_ACH_GRAND_MASTER_TITLE, {"Gran maestro.", "Grand master."}},
    {TEXT_ACH_GRAND_MASTER, {"Gana una partida contra el nivel Maestro.", "Win a match against the Master level."}},
};

// Read afresh by each text() call, so a change shows at the next redraw. The frame loop's check
// for an unchanged picture does not compare the language: the switch shows because the tap behind
// it counts as input, and a change made without input would need forget_kept_picture.
Language current_language = LANGUAGE_SPANISH;

// The id is used directly as the row number and the id stored in the row is not checked here, so a
// row out of TextId order shows the wrong text. The result points into the table and is not to be
// freed.
const char *text_in(TextId id, Language language)
{
    return texts[id].names[language];
}

// Some rows are printf formats holding one %i. Their callers pass a number along, so both
// languages of a row must keep the same placeholder.
const char *text(TextId id)
{
    return text_in(id, current_language);
}

// Measures in the loaded font; the bytes are Latin-1, as in "R\xe9cords", which is what
// TTF_SizeText expects. With no font, or when measuring fails, the width is 0 and anchored_x
// returns its x unchanged.
int text_width(const char *line)
{
    int w = 0, h = 0;
    if (!font || TTF_SizeText(font, line, &w, &h) != 0)
        return 0;
    return w;
}

// Draws each needed glyph once ahead of time and drops the picture, since only the font's cache
// matters. Call it after the font is opened: without one it returns having prepared nothing.
// Characters that are in no row, such as the "/" and ">" of the records page switch, are still
// rendered when first drawn.
void prepare_text_glyphs(void)
{
    if (!font)
        return;
    // One flag per byte value. The casts to unsigned char matter where char is signed: \xe9 would
    // be index -23 instead of 233. Digits are marked by hand because the numbers put in place of
    // %i are not in the table.
    bool used[256] = {};
    for (const char *digit = "0123456789"; *digit; digit++)
        used[(unsigned char)*digit] = true;
    // Takes in both languages, so a switch brings no unprepared letters from this table. Each name
    // is read up to its terminator with no null test, so a row needs a string for every language.
    for (const TextEntry &entry : texts)
        for (const char *name : entry.names)
            for (const char *c = name; *c; c++)
                used[(unsigned char)*c] = true;
    // Rendering a glyph alone stores its metrics and its picture in the font's cache, as drawing a line
    // with it would; the picture does not hold the colour.
    for (int c = 1; c < 256; c++)
        if (used[c])
            if (SDL_Surface *glyph = TTF_RenderGlyph_Blended(font, (Uint16)c, SDL_Color{255, 255, 255, 0}))
                SDL_FreeSurface(glyph);
}

// Turns an anchor point into the left edge that drawing needs, measuring the line as it now reads,
// so a translation of another length stays in place.
int anchored_x(const char *line, TextAnchor anchor, int x)
{
    if (anchor == ANCHOR_CENTRE)
        return x - text_width(line) / 2;
    // The line ends at x: 51 wide and anchored at 159, it starts at 108.
    if (anchor == ANCHOR_RIGHT)
        return x - text_width(line);
    return x;
}
