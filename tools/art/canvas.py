#!/usr/bin/python3
"""An RGB pixel canvas, the palette of the sprites, and the 24-bit BMP writer."""

import os
import struct

HERE = os.path.dirname(os.path.abspath(__file__))

# One letter per colour, shared by every sprite.
PALETTE = {
    "K": (28, 22, 20),      # outline
    "W": (255, 255, 255),
    "C": (250, 243, 224),   # card paper
    "c": (226, 214, 186),   # paper shade
    "Y": (244, 192, 36),    # gold
    "y": (178, 116, 8),     # dark gold
    "L": (255, 240, 150),   # light gold
    "O": (236, 110, 24),    # orange
    "R": (214, 38, 38),     # red
    "r": (132, 18, 18),     # dark red
    "B": (44, 96, 216),     # blue
    "b": (20, 40, 128),     # dark blue
    "I": (176, 204, 244),   # steel
    "G": (40, 156, 64),     # green
    "g": (16, 88, 32),      # dark green
    "l": (130, 214, 120),   # light green
    "N": (146, 92, 40),     # brown
    "n": (92, 56, 24),      # dark brown
    "S": (244, 196, 152),   # skin
    "s": (204, 150, 108),   # skin shade
    "H": (72, 44, 28),      # hair
    "P": (120, 40, 150),    # purple
    "F": (120, 40, 150),    # clothing, recoloured per suit
    "f": (70, 20, 90),      # clothing shade, recoloured per suit
}


class Canvas:
    def __init__(self, width, height, colour=(0, 0, 0)):
        self.width = width
        self.height = height
        self.pixels = [[colour] * width for _ in range(height)]

    def get(self, x, y):
        return self.pixels[y][x]

    def put(self, x, y, colour):
        if 0 <= x < self.width and 0 <= y < self.height:
            self.pixels[y][x] = colour

    def fill(self, x, y, w, h, colour):
        for yy in range(y, y + h):
            for xx in range(x, x + w):
                self.put(xx, yy, colour)

    def blit(self, other, x, y, key=None):
        """Copies `other` with its top-left at (x, y); pixels equal to `key` are skipped."""
        for yy in range(other.height):
            for xx in range(other.width):
                c = other.pixels[yy][xx]
                if c != key:
                    self.put(x + xx, y + yy, c)

    def write_bmp(self, path):
        """Windows BMP, 40-byte header, 24 bits per pixel, uncompressed, bottom-up."""
        row_size = (self.width * 3 + 3) & ~3
        image_size = row_size * self.height
        header = struct.pack("<2sIHHI", b"BM", 54 + image_size, 0, 0, 54)
        info = struct.pack("<IiiHHIIiiII", 40, self.width, self.height, 1, 24, 0, image_size,
                           2835, 2835, 0, 0)
        rows = []
        for y in range(self.height - 1, -1, -1):
            row = bytearray()
            for r, g, b in self.pixels[y]:
                row += bytes((b, g, r))
            row += b"\0" * (row_size - len(row))
            rows.append(bytes(row))
        os.makedirs(os.path.dirname(path) or ".", exist_ok=True)
        with open(path, "wb") as f:
            f.write(header + info + b"".join(rows))


class Sprite:
    """Rows of palette letters; '.' is left out when drawn."""

    def __init__(self, rows):
        self.rows = rows
        self.width = len(rows[0])
        self.height = len(rows)

    def draw(self, canvas, x, y, recolour=None, scale=1):
        recolour = recolour or {}
        for yy, row in enumerate(self.rows):
            for xx, letter in enumerate(row):
                if letter == ".":
                    continue
                colour = recolour.get(letter) or PALETTE[letter]
                for dy in range(scale):
                    for dx in range(scale):
                        canvas.put(x + xx * scale + dx, y + yy * scale + dy, colour)

    def mirrored(self):
        return Sprite([r[::-1] for r in self.rows])


def read_sprites(path=os.path.join(HERE, "sprites.txt")):
    sprites = {}
    name, rows = None, []

    def finish():
        if name is None:
            return
        if len({len(r) for r in rows}) != 1:
            raise ValueError("sprite %s has rows of different lengths" % name)
        for r in rows:
            for letter in r:
                if letter != "." and letter not in PALETTE:
                    raise ValueError("sprite %s uses unknown colour %r" % (name, letter))
        sprites[name] = Sprite(rows)

    with open(path, encoding="utf-8") as f:
        for line in f:
            line = line.rstrip("\n")
            if line.startswith("== "):
                finish()
                name, rows = line[3:].strip(), []
            elif line and not line.startswith("#") and name is not None and " " not in line:
                rows.append(line)
    finish()
    return sprites
