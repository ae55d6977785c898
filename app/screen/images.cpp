// Loading and releasing the pictures of the game.
#include "app/screen/images.h"

#include "app/screen/texts.h"

#include <SDL/SDL.h>

#include <cstdio>
#include <cstring>

ImageSet images;

enum {
    MENU_BUTTONS = 8,  // with the title
    MENU_PICTURES = MATCH_OPTION_COUNT * (1 + MAX_OPTION_VALUES) + MENU_BUTTONS,
    IMAGE_COUNT = 2 + CARD_FACES + MENU_PICTURES,
};

struct ImageFile {
    SDL_Surface **field;
    char path[32];
};

// Every picture with its file, in loading order; releasing walks the same order.
static ImageFile image_files[IMAGE_COUNT];
static int image_file_count;

// The menu's pictures of the languages not shown, in the order list_menu_files gives, kept whole or not
// at all: reading and converting a language's pictures cost the handheld 2 million instructions, more
// than a frame has, in the frame of the tap that switched the language.
static SDL_Surface *kept[LANGUAGE_COUNT][MENU_PICTURES];
static bool kept_whole[LANGUAGE_COUNT];
static Language shown_language = LANGUAGE_SPANISH;  // the language of the menu's pictures in images

// One menu picture's file in language: each language's in its folder below bmps/, under the Spanish
// pictures' names; the title, the game's name, is the same in all.
static void menu_file(ImageFile &file, SDL_Surface **field, const char *name, Language language)
{
    file.field = field;
    const char *folder = field == &images.menu_title ? "" : languages[language].pictures;
    snprintf(file.path, sizeof file.path, "bmps/%s%s.bmp", folder, name);
}

// The menu's pictures in language; returns how many. A menu row's pictures are named by its option in
// the table: a new value is one more picture.
static int list_menu_files(ImageFile files[MENU_PICTURES], Language language)
{
    static const char *const button_names[MENU_BUTTONS] = {
        "mtitulo", "mseguir", "mrecords", "mvolver", "msalir", "mjugar", "msilencio", "msonido",
    };
    SDL_Surface **const button_fields[MENU_BUTTONS] = {
        &images.menu_title,           &images.menu_resume_button,   &images.menu_records_button,
        &images.menu_back_button,     &images.menu_quit_button,     &images.menu_play_button,
        &images.menu_sound_switch[0], &images.menu_sound_switch[1],
    };
    int n = 0;
    for (int o = 0; o < MATCH_OPTION_COUNT; o++) {
        const MatchOption &option = match_options[o];
        menu_file(files[n++], &images.option_label[o], option.picture, language);
        for (int v = 0; v < option.value_count; v++)
            menu_file(files[n++], &images.option_value[o][v], option.values[v].picture, language);
    }
    for (int i = 0; i < MENU_BUTTONS; i++)
        menu_file(files[n++], button_fields[i], button_names[i], language);
    return n;
}

static void list_image_files(void)
{
    int n = 0;
    image_files[n].field = &images.card_back;
    strcpy(image_files[n++].path, "bmps/dorso.bmp");
    image_files[n].field = &images.card_shade;
    strcpy(image_files[n++].path, "bmps/sombra.bmp");
    for (int face = 0; face < CARD_FACES; face++) {
        // The two digits of the template "bmps/00.bmp" become suit + 1 and rank.
        image_files[n].field = &images.card_faces[face];
        strcpy(image_files[n].path, "bmps/00.bmp");
        image_files[n].path[5] = (char)('0' + face / 10 + 1);
        image_files[n].path[6] = (char)('0' + face % 10);
        n++;
    }
    image_file_count = n + list_menu_files(image_files + n, current_language);
}

// Reads a bitmap and keeps only its copy in the screen's format; NULL when either step fails.
static SDL_Surface *load_converted(const char *path)
{
    SDL_Surface *read = SDL_LoadBMP_RW(SDL_RWFromFile(path, "rb"), 1);
    if (!read)
        return NULL;
    SDL_Surface *converted = SDL_DisplayFormat(read);
    SDL_FreeSurface(read);
    return converted;
}

const char *load_images(void)
{
    list_image_files();
    for (int i = 0; i < image_file_count; i++) {
        const ImageFile &file = image_files[i];
        SDL_Surface *picture = load_converted(file.path);
        if (!picture) {
            release_images();
            return file.path;
        }
        *file.field = picture;
        if (file.field == &images.card_shade)
            SDL_SetColorKey(picture, SDL_SRCCOLORKEY, SDL_MapRGB(picture->format, 0, 0, 255));
    }
    shown_language = current_language;
    return NULL;
}

// Reads the menu's pictures in language into loaded; the path of the first that cannot be read, after
// freeing those read, or NULL.
static const char *read_menu_pictures(ImageFile files[MENU_PICTURES], Language language,
                                      SDL_Surface *loaded[MENU_PICTURES])
{
    const int count = list_menu_files(files, language);
    for (int i = 0; i < count; i++) {
        loaded[i] = load_converted(files[i].path);
        if (!loaded[i]) {
            for (int j = 0; j < i; j++)
                SDL_FreeSurface(loaded[j]);
            return files[i].path;
        }
    }
    return NULL;
}

void keep_menu_images(void)
{
    static ImageFile files[MENU_PICTURES];
    for (int language = 0; language < LANGUAGE_COUNT; language++)
        if (language != shown_language && !kept_whole[language])
            kept_whole[language] = read_menu_pictures(files, (Language)language, kept[language]) == NULL;
}

static void free_kept(Language language)
{
    if (!kept_whole[language])
        return;
    for (SDL_Surface *&picture : kept[language]) {
        if (picture)
            SDL_FreeSurface(picture);
        picture = NULL;
    }
    kept_whole[language] = false;
}

const char *load_menu_images(Language language)
{
    // Step 1. Every picture of the language, aside, so that a failure leaves the menu as it was: those
    // kept, or else those read.
    static ImageFile files[MENU_PICTURES];
    const int count = list_menu_files(files, language);
    SDL_Surface *loaded[MENU_PICTURES] = {};
    if (kept_whole[language]) {
        for (int i = 0; i < count; i++) {
            loaded[i] = kept[language][i];
            kept[language][i] = NULL;
        }
        kept_whole[language] = false;
    } else if (const char *missing = read_menu_pictures(files, language, loaded)) {
        return missing;
    }
    // Step 2. They take the old ones' places; the old ones are kept for a switch back.
    const bool keep_old = language != shown_language;
    if (keep_old)
        free_kept(shown_language);
    bool old_whole = keep_old;
    for (int i = 0; i < count; i++) {
        SDL_Surface *old = *files[i].field;
        *files[i].field = loaded[i];
        if (keep_old)
            kept[shown_language][i] = old;
        else if (old)
            SDL_FreeSurface(old);
        old_whole = old_whole && old;
    }
    if (keep_old) {
        kept_whole[shown_language] = true;
        if (!old_whole)
            free_kept(shown_language);
    }
    shown_language = language;
    return NULL;
}

void release_images(void)
{
    for (int language = 0; language < LANGUAGE_COUNT; language++)
        free_kept((Language)language);
    list_image_files();
    for (int i = 0; i < image_file_count; i++) {
        const ImageFile &file = image_files[i];
        if (*file.field)
            SDL_FreeSurface(*file.field);
        *file.field = NULL;
    }
}

void reset_images(void)
{
    images = ImageSet{};
    for (int language = 0; language < LANGUAGE_COUNT; language++) {
        for (SDL_Surface *&picture : kept[language])
            picture = NULL;
        kept_whole[language] = false;
    }
    shown_language = LANGUAGE_SPANISH;
}
