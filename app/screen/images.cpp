// Loading and releasing the pictures of the game.
#include "app/screen/images.h"

#include <SDL/SDL.h>

#include <cstring>

ImageSet images;

enum { MENU_PICTURES = 22, IMAGE_COUNT = 2 + CARD_FACES + MENU_PICTURES };

struct ImageFile {
    SDL_Surface **field;
    char path[24];
};

// Every picture with its file, in loading order; releasing walks the same order.
static ImageFile image_files[IMAGE_COUNT];

static void list_image_files(void)
{
    static const char *const menu_paths[] = {
        "bmps/mtitulo.bmp",    "bmps/mjugadores.bmp", "bmps/mpuntos.bmp", "bmps/mreglas.bmp", "bmps/m2.bmp",
        "bmps/m3.bmp",         "bmps/m4.bmp",         "bmps/m11.bmp",     "bmps/m21.bmp",     "bmps/m31.bmp",
        "bmps/msencillas.bmp", "bmps/mcompletas.bmp", "bmps/mnivel.bmp",  "bmps/mnormal.bmp", "bmps/mexperto.bmp",
        "bmps/mseguir.bmp",    "bmps/mrecords.bmp",   "bmps/mvolver.bmp", "bmps/msalir.bmp",  "bmps/mjugar.bmp",
        "bmps/msilencio.bmp",  "bmps/msonido.bmp",
    };
    SDL_Surface **const menu_fields[] = {
        &images.menu_title,
        &images.menu_players_label,
        &images.menu_points_label,
        &images.menu_rules_label,
        &images.menu_players_value[0],
        &images.menu_players_value[1],
        &images.menu_players_value[2],
        &images.menu_points_value[0],
        &images.menu_points_value[1],
        &images.menu_points_value[2],
        &images.menu_rules_value[0],
        &images.menu_rules_value[1],
        &images.menu_level_label,
        &images.menu_level_value[0],
        &images.menu_level_value[1],
        &images.menu_resume_button,
        &images.menu_records_button,
        &images.menu_back_button,
        &images.menu_quit_button,
        &images.menu_play_button,
        &images.menu_sound_switch[0],
        &images.menu_sound_switch[1],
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
    for (int i = 0; i < MENU_PICTURES; i++) {
        image_files[n].field = menu_fields[i];
        strcpy(image_files[n++].path, menu_paths[i]);
    }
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
    for (ImageFile &file : image_files) {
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
    for (ImageFile &file : image_files) {
        if (*file.field)
            SDL_FreeSurface(*file.field);
        *file.field = NULL;
    }
}

void reset_images(void)
{
    images = ImageSet{};
}
