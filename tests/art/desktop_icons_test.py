#!/usr/bin/python3
"""The desktop's icons are the game's own 24 x 24 icon (bmps/exp.icon.bmp) at the largest whole-pixel
scale that fits each size, centred, with nothing but transparency around it."""

import os
import sys

from PIL import Image

ROOT = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "..")


def problems_of(size, icon):
    picture = Image.open(os.path.join(ROOT, "dist", "icons", "tolvanda-%d.png" % size)).convert("RGBA")
    if picture.size != (size, size):
        return ["%d: the picture is %dx%d" % ((size,) + picture.size)]
    scale = size // icon.width
    margin = (size - icon.width * scale) // 2
    found = []
    for y in range(size):
        for x in range(size):
            ix, iy = (x - margin) // scale, (y - margin) // scale
            inside = x >= margin and y >= margin and ix < icon.width and iy < icon.height
            want = icon.getpixel((ix, iy)) + (255,) if inside else None
            got = picture.getpixel((x, y))
            if (want is None and got[3] != 0) or (want is not None and got != want):
                found.append("%d: pixel %d,%d is %s, not %s" % (size, x, y, got, want or "transparent"))
    return found[:3]


def main():
    icon = Image.open(os.path.join(ROOT, "bmps", "exp.icon.bmp")).convert("RGB")
    problems = [p for size in (32, 48, 64, 128, 256) for p in problems_of(size, icon)]
    for problem in problems:
        print(problem)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
