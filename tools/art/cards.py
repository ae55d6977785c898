#!/usr/bin/python3
"""The Spanish deck: forty faces, the back and the selection shade, all 32 x 50."""

import os

from canvas import PALETTE, Canvas

WIDTH, HEIGHT = 32, 50
KEY_BLUE = (0, 0, 255)

# Per suit (0 coins, 1 cups, 2 swords, 3 clubs): pip sprite, ink of the corner number, the
# clothing of the figures and the pale ground behind them.
SUITS = [
    {"pip": "pip_coin", "ink": (160, 100, 0), "main": (232, 176, 20), "dark": (150, 96, 0),
     "ground": (252, 236, 168)},
    {"pip": "pip_cup", "ink": (180, 24, 24), "main": (214, 38, 38), "dark": (128, 18, 18),
     "ground": (252, 210, 204)},
    {"pip": "pip_sword", "ink": (24, 64, 180), "main": (44, 96, 216), "dark": (20, 40, 128),
     "ground": (208, 222, 252)},
    {"pip": "pip_club", "ink": (20, 116, 44), "main": (40, 156, 64), "dark": (16, 88, 32),
     "ground": (208, 240, 204)},
]

COLUMNS = {"L": 7.5, "C": 15.5, "R": 23.5}
ROWS = {1: 14.5, 2: 25.5, 3: 36.5, 1.5: 20.0}
# Where the pips of the values 2 to 7 sit, as on a printed deck: pairs and a centre line.
LAYOUTS = {
    2: [("C", 1), ("C", 3)],
    3: [("C", 1), ("C", 2), ("C", 3)],
    4: [("L", 1), ("R", 1), ("L", 3), ("R", 3)],
    5: [("L", 1), ("R", 1), ("C", 2), ("L", 3), ("R", 3)],
    6: [("L", 1), ("R", 1), ("L", 2), ("R", 2), ("L", 3), ("R", 3)],
    7: [("L", 1), ("R", 1), ("C", 1.5), ("L", 2), ("R", 2), ("L", 3), ("R", 3)],
}
# The figures: sprite, its top-left inside the picture box, and where the held pip goes.
FIGURES = {
    7: ("figure_sota", (3, 15), (19, 21)),
    8: ("figure_caballo", (3, 19), (20, 10)),
    9: ("figure_rey", (5, 17), (20, 10)),
}
PRINTED_NUMBER = [1, 2, 3, 4, 5, 6, 7, 10, 11, 12]


def blank_card():
    card = Canvas(WIDTH, HEIGHT, PALETTE["C"])
    outline = PALETTE["K"]
    for x in range(WIDTH):
        card.put(x, 0, outline)
        card.put(x, HEIGHT - 1, outline)
    for y in range(HEIGHT):
        card.put(0, y, outline)
        card.put(WIDTH - 1, y, outline)
    # rounded inner corners and a faint shade along the lower and right edges
    for x, y in ((1, 1), (WIDTH - 2, 1), (1, HEIGHT - 2), (WIDTH - 2, HEIGHT - 2)):
        card.put(x, y, outline)
    for x in range(2, WIDTH - 2):
        card.put(x, HEIGHT - 2, PALETTE["c"])
    for y in range(2, HEIGHT - 2):
        card.put(WIDTH - 2, y, PALETTE["c"])
    return card


def draw_number(card, sprites, number, x, y, ink):
    for digit in str(number):
        sprite = sprites["digit_" + digit]
        sprite.draw(card, x, y, {"K": ink})
        x += sprite.width + 1


def number_width(sprites, number):
    return sum(sprites["digit_" + d].width + 1 for d in str(number)) - 1


def place(sprite, column, row):
    x = int(COLUMNS[column] - sprite.width / 2 + 0.5)
    y = int(ROWS[row] - sprite.height / 2 + 0.5)
    return x, y


def card_face(sprites, suit, rank):
    info = SUITS[suit]
    card = blank_card()
    pip = sprites[info["pip"]]
    value = rank + 1
    if value == 1:
        # the ace: the suit's sign drawn large in the middle
        x = (WIDTH - 2 * pip.width) // 2
        y = (HEIGHT - 2 * pip.height) // 2
        pip.draw(card, x, y, scale=2)
    elif value <= 7:
        for column, row in LAYOUTS[value]:
            pip.draw(card, *place(pip, column, row))
    else:
        name, (fx, fy), (px, py) = FIGURES[rank]
        # a framed picture on a pale ground of the suit's colour
        card.fill(2, 9, 28, 32, info["dark"])
        card.fill(3, 10, 26, 30, info["ground"])
        clothes = {"F": info["main"], "f": info["dark"]}
        sprites[name].draw(card, fx, fy, clothes)
        pip.draw(card, px, py)
    number = PRINTED_NUMBER[rank]
    draw_number(card, sprites, number, 3, 3, info["ink"])
    draw_number(card, sprites, number, WIDTH - 3 - number_width(sprites, number), HEIGHT - 8,
                info["ink"])
    return card


def card_back():
    card = Canvas(WIDTH, HEIGHT, PALETTE["K"])
    red, dark, gold = (176, 28, 36), (104, 14, 22), PALETTE["Y"]
    card.fill(1, 1, WIDTH - 2, HEIGHT - 2, gold)
    card.fill(2, 2, WIDTH - 4, HEIGHT - 4, dark)
    card.fill(3, 3, WIDTH - 6, HEIGHT - 6, red)
    for x, y in ((1, 1), (WIDTH - 2, 1), (1, HEIGHT - 2), (WIDTH - 2, HEIGHT - 2)):
        card.put(x, y, PALETTE["K"])
    # a lattice of small diamonds, centred on the card
    for y in range(4, HEIGHT - 4):
        for x in range(4, WIDTH - 4):
            u, v = (x - 15) % 6, (y - 24) % 6
            if u == v or u + v == 6 or (u == 0 and v == 0):
                card.put(x, y, dark)
            if (u, v) == (3, 0) or (u, v) == (0, 3):
                card.put(x, y, gold)
    # a gold medallion in the middle
    for y in range(18, 32):
        for x in range(9, 23):
            d = (x - 15.5) ** 2 + (y - 24.5) ** 2
            if d <= 36:
                card.put(x, y, gold if d > 20 else red)
            elif d <= 49:
                card.put(x, y, PALETTE["K"])
    for y in range(21, 29):
        for x in range(12, 20):
            if abs(x - 15.5) + abs(y - 24.5) <= 3:
                card.put(x, y, gold)
    return card


def card_shade():
    """Blue lets the card through; a gold frame and a light hatch mark the selection, and
    the corner numbers are left clear."""
    shade = Canvas(WIDTH, HEIGHT, KEY_BLUE)
    frame, hatch = (255, 214, 0), (255, 150, 0)
    for y in range(HEIGHT):
        for x in range(WIDTH):
            edge = min(x, y, WIDTH - 1 - x, HEIGHT - 1 - y)
            in_corner = (x <= 10 and y <= 9) or (x >= 21 and y >= 40)
            if edge < 2:
                shade.put(x, y, frame)
            elif not in_corner and (x + y) % 4 == 0 and x % 2 == 0:
                shade.put(x, y, hatch)
    return shade


def make_cards(root, sprites):
    bmps = os.path.join(root, "bmps")
    for suit in range(4):
        for rank in range(10):
            card_face(sprites, suit, rank).write_bmp(os.path.join(bmps, "%d%d.bmp" % (suit + 1, rank)))
    card_back().write_bmp(os.path.join(bmps, "dorso.bmp"))
    card_shade().write_bmp(os.path.join(bmps, "sombra.bmp"))
