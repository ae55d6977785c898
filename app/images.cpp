// Loading and releasing the pictures of the game.
#include "app/images.h"

#include <SDL/SDL.h>

#include <cstdio>
#include <cstring>

ImageSet images;

enum {
    MENU_BUTTONS = 8,  // with the title
    IMAGE_COUNT = 2 + CARD_FACES + MATCH_OPTION_COUNT * (1 + MAX_OPTION_VALUES) + MENU_BUTTONS,
};

struct ImageFile {
    SDL_Surface **field;
    char path[32];
};

// Every picture with its file, in loading order; releasing walks the same order.
static ImageFile image_files[IMAGE_COUNT];
static int image_file_count;

static void list_image_files(void)
{
    static const char *const button_paths[MENU_BUTTONS] = {
        "bmps/mtitulo.bmp", "bmps/mseguir.bmp", "bmps/mrecords.bmp",  "bmps/mvolver.bmp",
        "bmps/msalir.bmp",  "bmps/mjugar.bmp",  "bmps/msilencio.bmp", "bmps/msonido.bmp",
    };
    SDL_Surface **const button_fields[MENU_BUTTONS] = {
        &images.menu_title,           &images.menu_resume_button,   &images.menu_records_button,
        &images.menu_back_button,     &images.menu_quit_button,     &images.menu_play_button,
        &images.menu_sound_switch[0], &images.menu_sound_switch[1],
    };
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
    // A menu row's pictures are named by its option in the table: a new value is one more picture.
    for (int o = 0; o < MATCH_OPTION_COUNT; o++) {
        const MatchOption &option = match_options[o];
        image_files[n].field = &images.option_label[o];
        snprintf(image_files[n++].path, sizeof image_files[0].path, "bmps/%s.bmp", option.picture);
        for (int v = 0; v < option.value_count; v++) {
            image_files[n].field = &images.option_value[o][v];
            snprintf(image_files[n++].path, sizeof image_files[0].path, "bmps/%s.bmp", option.values[v].picture);
        }
    }
    for (int i = 0; i < MENU_BUTTONS; i++) {
        image_files[n].field = button_fields[i];
        strcpy(image_files[n++].path, button_paths[i]);
    }
    image_file_count = n;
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
    return NULL;
}

void release_images(void)
{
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
}
