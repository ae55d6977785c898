#!/usr/bin/python3
"""Lays every generated picture out at 1x and 3x on one PNG for review.

Usage: contact_sheet.py [ROOT [OUTPUT]]   (defaults: the repository root, ROOT/docs/art.png)
"""

import os
import sys

from PIL import Image, ImageDraw, ImageFont

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import menu  # noqa: E402
import pixelfont  # noqa: E402

BACKGROUND = (40, 44, 52)
TABLE = (0, 128, 0)
LABEL = (230, 230, 230)
# The menu's pictures: the title and each option's label, then the options' values as the table of
# options lists them, then the buttons.
OPTION_PICTURES = menu.option_names(os.path.dirname(os.path.dirname(HERE)))
MENU_HEADINGS = ["mtitulo"] + [picture for picture, _, is_label in OPTION_PICTURES if is_label]
MENU_NAMES = (MENU_HEADINGS + [picture for picture, _, is_label in OPTION_PICTURES if not is_label]
              + ["msalir", "mseguir", "mjugar", "mrecords", "mvolver", "msonido", "msilencio"])
ICON_NAMES = ["exp%02d" % i for i in range(1, 14)] + ["exp.icon"]
# Where the menu draws each picture (the title is centred by its width).
MENU_PLACES = {"mjugadores": (100, 75), "mpuntos": (100, 100), "mreglas": (100, 125),
               "mnivel": (100, 150), "m2": (200, 75), "m31": (200, 100), "msencillas": (200, 125),
               "mnormal": (200, 150),
               "msalir": (25, 175), "mseguir": (125, 175), "mjugar": (225, 175),
               "mrecords": (25, 195), "msonido": (225, 195)}


class Sheet:
    def __init__(self, root):
        self.root = root
        self.items = []      # (image, x, y)
        self.labels = []     # (text, x, y)
        self.y = 8
        glyphs = pixelfont.latin1_set(pixelfont.read_glyphs(os.path.join(HERE, "glyphs_regular.txt")))
        self.glyphs = glyphs

    def load(self, name):
        return Image.open(os.path.join(self.root, "bmps", name + ".bmp")).convert("RGB")

    def label(self, text):
        self.labels.append((text, 8, self.y))
        self.y += 14

    def row(self, images, scale, gap=6, ground=None):
        x, tallest = 8, 0
        for image in images:
            w, h = image.width * scale, image.height * scale
            if ground is not None:
                back = Image.new("RGB", (w + 4, h + 4), ground)
                self.items.append((back, x - 2, self.y - 2))
            self.items.append((image.resize((w, h), Image.NEAREST), x, self.y))
            x += w + gap
            tallest = max(tallest, h)
        self.y += tallest + gap + 4

    def render(self, path):
        width = max(x + im.width for im, x, _ in self.items) + 8
        sheet = Image.new("RGB", (width, self.y + 8), BACKGROUND)
        for image, x, y in self.items:
            sheet.paste(image, (x, y))
        for text, x, y in self.labels:
            self.draw_text(sheet, text, x, y)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        sheet.save(path, optimize=True)

    def draw_text(self, sheet, text, x, y):
        for char in text:
            glyph = self.glyphs[char]
            for gx, gy in glyph.ink():
                for dy in range(2):
                    for dx in range(2):
                        sheet.putpixel((x + 2 * gx + dx, y + 2 * (gy) + dy), LABEL)
            x += 2 * (glyph.width + 1)


def shaded(card, shade):
    out = card.copy()
    for y in range(shade.height):
        for x in range(shade.width):
            p = shade.getpixel((x, y))
            if p != (0, 0, 255):
                out.putpixel((x, y), p)
    return out


def menu_screen(sheet):
    screen = Image.new("RGB", (320, 240), (0, 0, 0))
    title = sheet.load("mtitulo")
    screen.paste(title, (160 - title.width // 2, 25))
    for name, place in MENU_PLACES.items():
        screen.paste(sheet.load(name), place)
    return screen


def table_screen(sheet, faces, back, shade):
    """A two-player table as the game lays it out, with one card selected in each place."""
    screen = Image.new("RGB", (320, 240), (0, 0, 0))
    screen.paste(Image.new("RGB", (220, 120), TABLE), (50, 60))
    screen.paste(Image.new("RGB", (270, 55), (32, 64, 32)), (0, 0))
    screen.paste(Image.new("RGB", (270, 55), (128, 32, 32)), (50, 185))
    on_table = [faces[0][6], faces[1][0], faces[2][4], faces[3][9], faces[0][2], faces[1][7],
                faces[3][3], faces[2][8]]
    for i, card in enumerate(on_table):
        if i == 1:
            card = shaded(card, shade)
        screen.paste(card, (62 + 33 * (i % 6), 70 + 51 * (i // 6)))
    for i in range(3):
        screen.paste(back, (123 + 34 * i, 1))
    for i, card in enumerate([faces[2][6], shaded(faces[0][7], shade), faces[3][1]]):
        screen.paste(card, (123 + 34 * i, 190))
    return screen


def font_samples(root):
    """Both fonts as FreeType draws them at 8 pixels per em: the game's lines on the table and
    two achievement lines on the popup's bar."""
    game = ImageFont.truetype(os.path.join(root, "data", "pixelberry.ttf"), 8)
    popup = ImageFont.truetype(os.path.join(root, "exp", "popup_font.ttf"), 8)
    image = Image.new("RGB", (320, 96), (0, 0, 0))
    draw = ImageDraw.Draw(image)
    draw.rectangle((0, 0, 319, 47), fill=TABLE)
    lines = ["Nueva mano. Barajando...  Has ganado la partida.",
             "Cartas: 21  Oros: 6  Sietes: 3  Velos: 1  Escobas: 2",
             "\u00bfQu\u00e9 tal? \u00a1Ol\u00e9! \u00c1\u00c9\u00cd\u00d3\u00da\u00d1 \u00e1\u00e9\u00ed\u00f3\u00fa\u00fc\u00f1 0123456789",
             "ABCDEFGHIJKLMNOPQRSTUVWXYZ abcdefghijklmnopqrstuvwxyz"]
    for i, line in enumerate(lines):
        draw.text((5, 4 + 10 * i), line, font=game, fill=(255, 255, 255))
    draw.rectangle((24, 58, 295, 81), fill=(101, 143, 101))
    draw.text((50, 56), "Has ganado dejando a tus rivales con 5 puntos o", font=popup,
              fill=(255, 255, 0))
    draw.text((50, 66), "menos.  Login... \u00d1and\u00fa", font=popup, fill=(255, 255, 0))
    return image


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.dirname(os.path.dirname(HERE))
    out = sys.argv[2] if len(sys.argv) > 2 else os.path.join(root, "docs", "art.png")
    sheet = Sheet(root)
    faces = [[sheet.load("%d%d" % (s + 1, r)) for r in range(10)] for s in range(4)]
    back, shade = sheet.load("dorso"), sheet.load("sombra")
    extras = [back, shade, shaded(faces[0][6], shade), shaded(faces[2][9], shade)]
    sheet.label("Cartas 1x")
    sheet.row([card for suit in faces for card in suit] + extras, 1, gap=2, ground=TABLE)
    sheet.label("Cartas 3x")
    for suit in faces:
        sheet.row(suit, 3, ground=TABLE)
    sheet.row(extras, 3, ground=TABLE)
    sheet.label("Mesa 2x")
    sheet.row([table_screen(sheet, faces, back, shade)], 2)
    sheet.label("Menu 1x y 3x")
    menu = [sheet.load(n) for n in MENU_NAMES]
    sheet.row(menu, 1)
    sheet.row(menu[:len(MENU_HEADINGS)], 3)
    sheet.row(menu[len(MENU_HEADINGS):], 3)
    sheet.row([menu_screen(sheet)], 2)
    sheet.label("Fuentes 1x y 3x")
    fonts = font_samples(root)
    sheet.row([fonts], 1)
    sheet.row([fonts], 3)
    sheet.label("Logros 1x y 3x")
    icons = [sheet.load(n) for n in ICON_NAMES]
    sheet.row(icons, 1)
    sheet.row(icons, 3)
    sheet.render(out)


if __name__ == "__main__":
    main()
