#!/usr/bin/python3
"""The game's icon for the desktop's menus: PNGs of the standard sizes, the 24 x 24 icon scaled by
whole pixels and centred on a transparent square."""

import os

from PIL import Image

from icons import SIZE, game_icon

DESKTOP_SIZES = (32, 48, 64, 128, 256)


def desktop_icon(icon, size):
    scale = size // SIZE
    margin = (size - SIZE * scale) // 2
    picture = Image.new("RGBA", (size, size), (0, 0, 0, 0))
    for y in range(SIZE):
        for x in range(SIZE):
            block = Image.new("RGBA", (scale, scale), icon.get(x, y) + (255,))
            picture.paste(block, (margin + x * scale, margin + y * scale))
    return picture


def make_desktop_icons(root, sprites):
    folder = os.path.join(root, "dist", "icons")
    os.makedirs(folder, exist_ok=True)
    icon = game_icon(sprites)
    for size in DESKTOP_SIZES:
        desktop_icon(icon, size).save(os.path.join(folder, "tolvanda-%d.png" % size))
