#!/usr/bin/python3
"""The menu's pictures: the title, the row labels and values, the buttons and the sound switch."""

import os
import re

from canvas import PALETTE, Canvas

BLACK = (0, 0, 0)
OUTLINE = (20, 12, 8)
GOLD_RAMP = [(255, 244, 170), (255, 226, 110), (246, 196, 44), (236, 160, 28), (214, 120, 20)]
SILVER_RAMP = [(255, 255, 255), (236, 244, 255), (204, 222, 248), (170, 196, 236),
               (140, 170, 220)]
LABEL_HEIGHT = 20   # the rows' tap bands are 21 pixels high
QUIT_SIZE = (66, 11)
START_SIZE = (76, 11)
RESUME_SIZE = (66, 11)
RECORDS_SIZE = (66, 11)

# A C++ string as the tables write it: adjacent literals, with \xNN escapes of Latin-1 bytes.
_LITERALS = r'(?:"(?:[^"\\]|\\.)*"\s*)+'


def _decode(literals):
    text = ""
    for body in re.findall(r'"((?:[^"\\]|\\.)*)"', literals):
        text += re.sub(r'\\(x[0-9a-fA-F]{2}|.)',
                       lambda m: chr(int(m.group(1)[1:], 16)) if m.group(1)[0] == "x" else m.group(1), body)
    return text


def language_folders(root):
    """The folder below bmps/ of each language's menu pictures, in the order of game/options.cpp's table
    of languages ("" for Spanish's own)."""
    with open(os.path.join(root, "game", "options.cpp"), encoding="latin-1") as source:
        table = re.search(r"languages\[LANGUAGE_COUNT\] = \{(.*?)\n\};", source.read(), re.S).group(1)
    return [folder for _, folder in re.findall(r'\{"(\w+)", "([\w/]*)"\}', table)]


def option_names(root):
    """The pictures the options table names, each with its Spanish and English names and whether it is a
    row's label (its picture followed by the count of its values) or a value, from game/options.cpp's
    {"Spanish", "English"}, "picture" entries."""
    with open(os.path.join(root, "game", "options.cpp"), encoding="latin-1") as source:
        table = source.read()
    pattern = r'\{\s*(%s),\s*(%s)\},\s*"(\w+)"(,\s*\d+\s*,)?' % (_LITERALS, _LITERALS)
    return [(picture, [_decode(spanish), _decode(english)], bool(count))
            for spanish, english, picture, count in re.findall(pattern, table)]


def text_names(root, text_id):
    """The Spanish and English names of a text of app/screen/texts.cpp's table, by its TEXT_ name."""
    with open(os.path.join(root, "app", "screen", "texts.cpp"), encoding="latin-1") as source:
        table = source.read()
    found = re.search(r'\{%s,\s*\{(%s),\s*(%s)\}\}' % (text_id, _LITERALS, _LITERALS), table)
    return [_decode(found.group(1)), _decode(found.group(2))]


def text_pixels(glyphs, text, scale):
    """The inked pixels of a line of text at a whole-number scale, rows counted from the
    capital line, and the line's width."""
    pixels, x = set(), 0
    for char in text:
        glyph = glyphs[char]
        for gx, gy in glyph.ink():
            for dy in range(scale):
                for dx in range(scale):
                    pixels.add((x + gx * scale + dx, gy * scale + dy))
        x += (glyph.width + 1) * scale
    return pixels, x - scale


def lettering(glyphs, text, scale, ramp, height, pad_top):
    """Text filled with a vertical colour ramp, a dark outline and a drop shadow, on black."""
    pixels, width = text_pixels(glyphs, text, scale)
    canvas = Canvas(width + 3, height, BLACK)
    top, bottom = pad_top, pad_top + 6 * scale
    ox, oy = 1, pad_top + 1

    def ramp_colour(y):
        t = (y - top) / max(1, bottom - top - 1)
        return ramp[min(len(ramp) - 1, max(0, int(t * (len(ramp) - 1) + 0.5)))]

    outline = set()
    for x, y in pixels:
        for dx in (-1, 0, 1):
            for dy in (-1, 0, 1):
                outline.add((x + dx, y + dy))
    for x, y in outline:
        canvas.put(ox + x + 1, oy + y + 1, (70, 40, 20))   # shadow below right
    for x, y in outline:
        canvas.put(ox + x, oy + y, OUTLINE)
    for x, y in pixels:
        canvas.put(ox + x, oy + y, ramp_colour(oy + y))
    return canvas


def button(glyphs, text, size, face, light, dark):
    width, height = size
    canvas = Canvas(width, height, BLACK)
    canvas.fill(1, 0, width - 2, height, dark)
    canvas.fill(0, 1, width, height - 2, dark)
    canvas.fill(1, 1, width - 2, height - 2, face)
    canvas.fill(1, 1, width - 2, 1, light)
    canvas.fill(1, 1, 1, height - 3, light)
    pixels, text_width = text_pixels(glyphs, text, 1)
    x0 = (width - text_width) // 2
    y0 = 2
    for x, y in pixels:
        canvas.put(x0 + x + 1, y0 + y + 1, dark)
    for x, y in pixels:
        canvas.put(x0 + x, y0 + y, (255, 255, 255))
    return canvas


def title(glyphs, sprites):
    text = lettering(glyphs, "Tolvanda", 4, GOLD_RAMP, 30, 1)
    width = text.width + 8
    canvas = Canvas(width, 46, BLACK)
    canvas.blit(text, (width - text.width) // 2, 0)
    # the four suits of the deck strung on a gold rule beneath the name
    middle = 38
    names = ["pip_coin", "pip_cup", "pip_sword", "pip_club"]
    step = 24
    first = width // 2 - step * 3 // 2
    for x in range(6, width - 6):
        if all(abs(x - (first + i * step)) > 7 for i in range(4)):
            canvas.put(x, middle, PALETTE["Y"])
            canvas.put(x, middle + 1, PALETTE["y"])
    for i, name in enumerate(names):
        pip = sprites[name]
        pip.draw(canvas, first + i * step - pip.width // 2, middle - pip.height // 2)
    return canvas


def make_menu(root, regular, bold, sprites, source_root):
    """The menu's pictures, the Spanish ones in bmps/ and the English ones in bmps/en/, their words read
    from the game's own tables below source_root."""
    bmps = os.path.join(root, "bmps")
    title(regular, sprites).write_bmp(os.path.join(bmps, "mtitulo.bmp"))
    buttons = [
        ("msalir", "TEXT_BUTTON_QUIT", QUIT_SIZE, (176, 40, 36), (236, 110, 96), (90, 14, 12)),
        ("mrecords", "TEXT_BUTTON_RECORDS", RECORDS_SIZE, (120, 64, 150), (190, 140, 220), (56, 20, 76)),
        ("mvolver", "TEXT_BUTTON_BACK", RECORDS_SIZE, (96, 96, 104), (170, 170, 180), (40, 40, 46)),
        ("mseguir", "TEXT_BUTTON_RESUME", RESUME_SIZE, (40, 84, 168), (112, 150, 230), (12, 30, 84)),
        ("mjugar", "TEXT_BUTTON_PLAY", START_SIZE, (36, 140, 56), (110, 210, 120), (10, 70, 24)),
        # the sound switch, the start button's size, in its two positions
        ("msonido", "TEXT_BUTTON_SOUND_ON", START_SIZE, (40, 90, 170), (120, 160, 230), (14, 36, 90)),
        ("msilencio", "TEXT_BUTTON_SOUND_OFF", START_SIZE, (84, 84, 92), (150, 150, 160), (36, 36, 42)),
    ]
    options = option_names(source_root)
    for language, folder in enumerate(language_folders(source_root)):
        out = os.path.join(bmps, folder)
        os.makedirs(out, exist_ok=True)
        # a row's label is gold, its values silver
        for picture, names, is_label in options:
            ramp = GOLD_RAMP if is_label else SILVER_RAMP
            lettering(regular, names[language], 2, ramp, LABEL_HEIGHT, 0).write_bmp(
                os.path.join(out, picture + ".bmp"))
        for picture, text_id, size, face, light, dark in buttons:
            word = text_names(source_root, text_id)[language]
            # the taps answer the button's size in every language, so a word must fit inside its edges
            if text_pixels(bold, word, 1)[1] > size[0] - 4:
                raise ValueError("%r does not fit the %d pixels of %s" % (word, size[0], picture))
            button(bold, word, size, face, light, dark).write_bmp(os.path.join(out, picture + ".bmp"))
