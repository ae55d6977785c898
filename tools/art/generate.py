#!/usr/bin/python3
"""Builds every picture, font and sound of the game from the sources beside this file.

Usage: generate.py [OUTPUT_ROOT]   (default: the repository root)
Writes bmps/, sounds/, data/pixelberry.ttf, exp/popup_font.ttf and dist/icons/ below OUTPUT_ROOT.
"""

import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import cards  # noqa: E402
import canvas  # noqa: E402
import desktop_icons  # noqa: E402
import icons  # noqa: E402
import menu  # noqa: E402
import pixelfont  # noqa: E402
import sounds  # noqa: E402


def glyph_sets():
    regular = pixelfont.read_glyphs(os.path.join(HERE, "glyphs_regular.txt"))
    bold = pixelfont.bold_set(regular, pixelfont.read_glyphs(os.path.join(HERE, "glyphs_bold.txt")))
    return regular, bold


def make_fonts(root, regular, bold):
    os.makedirs(os.path.join(root, "data"), exist_ok=True)
    os.makedirs(os.path.join(root, "exp"), exist_ok=True)
    # The game font: caps six pixels tall, marks above them, two rows of descenders.
    pixelfont.build_font(pixelfont.latin1_set(regular), os.path.join(root, "data", "pixelberry.ttf"),
                         "Pixelberry", "Regular", ascent=8, descent=2)
    # The popup's font: one more row of ascent puts the capitals of a line drawn at y 208
    # inside a bar that starts at y 210.
    pixelfont.build_font(pixelfont.latin1_set(bold), os.path.join(root, "exp", "popup_font.ttf"),
                         "Tolvanda Popup", "Bold", ascent=9, descent=2, bold=True)


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.dirname(os.path.dirname(HERE))
    regular, bold = glyph_sets()
    make_fonts(root, regular, bold)
    sprites = canvas.read_sprites()
    cards.make_cards(root, sprites)
    # the menu's words come from the game's tables beside this tool, wherever the output goes
    menu.make_menu(root, pixelfont.latin1_set(regular), pixelfont.latin1_set(bold), sprites,
                   os.path.dirname(os.path.dirname(HERE)))
    icons.make_icons(root, sprites)
    desktop_icons.make_desktop_icons(root, sprites)
    sounds.make_sounds(root)


if __name__ == "__main__":
    main()
