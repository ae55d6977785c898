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
OPTIONS_SOURCE = os.path.join(os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__)))),
                              "game", "options.cpp")
# In the table of options: {"Spanish", "English"}, "picture" then "," for a row's label, "}" for a value.
NAMED_PICTURE = re.compile(r'\{("(?:[^"\\]|\\.)*"),\s*"(?:[^"\\]|\\.)*"\},\s*"(\w+)"\s*([,}])')


def c_string(literal):
    """The text of a C string literal of the table, its \\xNN escapes read as Latin-1."""
    return re.sub(r"\\x([0-9a-fA-F]+)", lambda m: chr(int(m.group(1), 16)), literal[1:-1])


def option_pictures(source=OPTIONS_SOURCE):
    """The menu's row labels and values as the table of options names them: two lists of
    (picture, Spanish text)."""
    with open(source, encoding="latin-1") as table:
        text = table.read()
    labels, values = [], []
    for literal, picture, after in NAMED_PICTURE.findall(text):
        (labels if after == "," else values).append((picture, c_string(literal)))
    return labels, values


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


def make_menu(root, regular, bold, sprites):
    bmps = os.path.join(root, "bmps")
    title(regular, sprites).write_bmp(os.path.join(bmps, "mtitulo.bmp"))
    labels, values = option_pictures()
    for name, text in labels:
        lettering(regular, text, 2, GOLD_RAMP, LABEL_HEIGHT, 0).write_bmp(
            os.path.join(bmps, name + ".bmp"))
    for name, text in values:
        lettering(regular, text, 2, SILVER_RAMP, LABEL_HEIGHT, 0).write_bmp(
            os.path.join(bmps, name + ".bmp"))
    button(bold, "Salir", QUIT_SIZE, (176, 40, 36), (236, 110, 96), (90, 14, 12)).write_bmp(
        os.path.join(bmps, "msalir.bmp"))
    button(bold, "R\u00e9cords", RECORDS_SIZE, (120, 64, 150), (190, 140, 220), (56, 20, 76)).write_bmp(
        os.path.join(bmps, "mrecords.bmp"))
    button(bold, "Volver", RECORDS_SIZE, (96, 96, 104), (170, 170, 180), (40, 40, 46)).write_bmp(
        os.path.join(bmps, "mvolver.bmp"))
    button(bold, "Seguir", RESUME_SIZE, (40, 84, 168), (112, 150, 230), (12, 30, 84)).write_bmp(
        os.path.join(bmps, "mseguir.bmp"))
    button(bold, "Jugar", START_SIZE, (36, 140, 56), (110, 210, 120), (10, 70, 24)).write_bmp(
        os.path.join(bmps, "mjugar.bmp"))
    # the sound switch, the start button's size, in its two positions
    button(bold, "Sonido: s\u00ed", START_SIZE, (40, 90, 170), (120, 160, 230), (14, 36, 90)).write_bmp(
        os.path.join(bmps, "msonido.bmp"))
    button(bold, "Sonido: no", START_SIZE, (84, 84, 92), (150, 150, 160), (36, 36, 42)).write_bmp(
        os.path.join(bmps, "msilencio.bmp"))
