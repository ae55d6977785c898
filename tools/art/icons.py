#!/usr/bin/python3
"""The thirteen achievement icons and the game's own icon, 24 x 24 each."""

import os

from canvas import PALETTE, Canvas
from cards import SUITS

SIZE = 24


def tile(top, bottom):
    """A square tile with a dark rim, rounded corners and a light-to-dark fill."""
    icon = Canvas(SIZE, SIZE, PALETTE["K"])
    for y in range(1, SIZE - 1):
        t = (y - 1) / (SIZE - 3)
        colour = tuple(int(a + (b - a) * t + 0.5) for a, b in zip(top, bottom))
        icon.fill(1, y, SIZE - 2, 1, colour)
    highlight = tuple(min(255, c + 60) for c in top)
    icon.fill(2, 1, SIZE - 4, 1, highlight)
    for x, y in ((1, 1), (SIZE - 2, 1), (1, SIZE - 2), (SIZE - 2, SIZE - 2)):
        icon.put(x, y, PALETTE["K"])
    return icon


def centred(icon, sprite, y=None, dx=0):
    sprite.draw(icon, (SIZE - sprite.width) // 2 + dx,
                (SIZE - sprite.height) // 2 if y is None else y)


def trophy_icon(sprites, digit, top, bottom):
    icon = tile(top, bottom)
    trophy = sprites["trophy"]
    centred(icon, trophy, 5)
    sprites["digit_" + digit].draw(icon, 10, 7, {"K": PALETTE["r"]})
    for x, y in ((3, 3), (20, 5), (4, 19)):
        icon.put(x, y, PALETTE["L"])
    return icon


def mini_card(icon, sprites, x, y, suit):
    icon.fill(x, y, 7, 12, PALETTE["K"])
    icon.fill(x + 1, y + 1, 5, 10, PALETTE["C"])
    icon.fill(x + 1, y + 9, 5, 2, SUITS[suit]["main"])
    sprites["digit_7"].draw(icon, x + 1, y + 2, {"K": SUITS[suit]["ink"]})


def game_icon(sprites):
    """The game itself: the four suits on the green of the table."""
    icon = tile((30, 160, 50), (0, 90, 20))
    for name, x, y in (("pip_coin", 3, 2), ("pip_cup", 13, 2), ("pip_sword", 4, 12),
                       ("pip_club", 14, 12)):
        sprites[name].draw(icon, x, y)
    return icon


def make_icons(root, sprites):
    bmps = os.path.join(root, "bmps")
    icons = {}
    # 1 and 2: winning against one and against two players
    icons["exp01"] = trophy_icon(sprites, "1", (70, 120, 220), (24, 48, 120))
    icons["exp02"] = trophy_icon(sprites, "2", (150, 80, 200), (70, 24, 110))
    # 3: winning as a pair, two partners under a star
    icon = tile((40, 170, 170), (12, 80, 90))
    centred(icon, sprites["pair"], 10)
    centred(icon, sprites["star"], 2)
    icons["exp03"] = icon
    # 4: a crushing win, a blaze
    icon = tile((200, 60, 40), (90, 14, 14))
    centred(icon, sprites["flame"], 5)
    icons["exp04"] = icon
    # 5: all four sevens, fanned out
    icon = tile((60, 160, 80), (16, 80, 32))
    for i, suit in enumerate((0, 1, 2, 3)):
        mini_card(icon, sprites, 1 + 5 * i, 7 - (1 if i in (1, 2) else 0) * 2 + i % 2, suit)
    icons["exp05"] = icon
    # 6: all ten coins, a pile of them
    icon = tile((90, 120, 70), (30, 50, 24))
    coin = sprites["pip_coin"]
    for x, y in ((3, 14), (13, 14), (8, 13), (5, 8), (11, 8), (8, 3)):
        coin.draw(icon, x, y)
    icons["exp06"] = icon
    # 7: five sweeps in a match, an open hand of five fingers
    icon = tile((240, 150, 60), (150, 70, 16))
    centred(icon, sprites["hand"], 4)
    icons["exp07"] = icon
    # 8: the dealer's opening sweep, a broom struck by lightning
    icon = tile((80, 140, 230), (20, 50, 130))
    sprites["broom"].draw(icon, 2, 8)
    sprites["bolt"].draw(icon, 14, 2)
    icons["exp08"] = icon
    # 9: a sweep served to the next player, on a tray
    icon = tile((170, 110, 200), (80, 40, 110))
    centred(icon, sprites["tray"], 8)
    icons["exp09"] = icon
    # 10: keeping a king to the end, a crown behind thick spectacles
    icon = tile((170, 120, 80), (80, 50, 24))
    centred(icon, sprites["crown"], 4)
    centred(icon, sprites["glasses"], 13)
    icons["exp10"] = icon
    # 11: a clean round, a hundred per cent and a tick
    icon = tile((110, 190, 110), (30, 100, 40))
    for i, digit in enumerate("100"):
        sprites["digit_" + digit].draw(icon, 6 + 4 * i, 3, {"K": PALETTE["W"]})
    sprites["check"].draw(icon, 5, 10, {"G": PALETTE["W"], "g": PALETTE["W"]})
    icons["exp11"] = icon
    # 12: a win against the Experto level, the crowned cup of a master
    icon = tile((70, 60, 90), (20, 14, 30))
    centred(icon, sprites["crown"], 2)
    centred(icon, sprites["trophy"], 9)
    icons["exp12"] = icon
    # 13: a win against the Maestro level, the master's crowned cup between two stars
    icon = tile((160, 36, 48), (56, 8, 16))
    centred(icon, sprites["crown"], 2)
    centred(icon, sprites["trophy"], 9)
    for x in (1, 16):
        sprites["star"].draw(icon, x, 14)
    icons["exp13"] = icon
    icons["exp.icon"] = game_icon(sprites)
    for name, icon in icons.items():
        icon.write_bmp(os.path.join(bmps, name + ".bmp"))
