#!/usr/bin/python3
"""Pixel glyph grids read from text, composed into Latin-1, and written out as TrueType fonts."""

import datetime

from fontTools.fontBuilder import FontBuilder
from fontTools.pens.ttGlyphPen import TTGlyphPen

UNITS_PER_EM = 1000
PIXEL = 125            # font units per pixel: 8 pixels per em, so 8 points draw whole pixels
CAP_ROWS = 6           # rows from the capital line down to the baseline
# head created/modified: a fixed date (seconds since 1904) keeps the output byte for byte stable
FIXED_TIME = int((datetime.datetime(2026, 1, 1) - datetime.datetime(1904, 1, 1)).total_seconds())

# Latin-1 letters built from a base letter and a mark: code -> (base, mark).
COMPOSED = {}
for _base, _marks in (
        ("A", "ÀÁÂÃÄÅ"), ("E", "ÈÉÊË"), ("I", "ÌÍÎÏ"), ("O", "ÒÓÔÕÖ"), ("U", "ÙÚÛÜ"),
        ("a", "àáâãäå"), ("e", "èéêë"), ("<dotless_i>", "ìíîï"), ("o", "òóôõö"),
        ("u", "ùúûü")):
    for _mark, _char in zip(("<grave>", "<acute>", "<circumflex>", "<tilde>", "<diaeresis>",
                             "<ring>"), _marks):
        COMPOSED[_char] = (_base, _mark)
COMPOSED.update({"Ç": ("C", "<cedilla>"), "ç": ("c", "<cedilla>"), "Ñ": ("N", "<tilde>"),
                 "ñ": ("n", "<tilde>"), "Ý": ("Y", "<acute>"), "ý": ("y", "<acute>"),
                 "ÿ": ("y", "<diaeresis>")})

LATIN1 = [chr(c) for c in range(0x20, 0x7F)] + [chr(c) for c in range(0xA0, 0x100)]


class Glyph:
    """Rows of '#' and '.', top first; `top` is the row of the first one counted from the
    capital line (negative above it)."""

    def __init__(self, rows, top=0):
        width = max((len(r) for r in rows), default=0)
        self.rows = [r.ljust(width, ".") for r in rows]
        self.top = top

    @property
    def width(self):
        return len(self.rows[0]) if self.rows else 0

    def ink(self):
        """(column, row) of every inked pixel, rows counted from the capital line."""
        return [(x, self.top + y) for y, r in enumerate(self.rows) for x, c in enumerate(r)
                if c == "#"]


def read_glyphs(path):
    """Parses a glyph file into {character or <name>: Glyph}."""
    glyphs = {}
    key, rows, above = None, [], 0

    def finish():
        if key is not None:
            if key in glyphs:
                raise ValueError("%s: %r defined twice" % (path, key))
            glyphs[key] = Glyph(rows, -above)

    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            line = line.rstrip("\n")
            if line.startswith(": "):
                finish()
                name = line[2:]
                if name == "space":
                    key = " "
                elif name.startswith("U+"):
                    key = chr(int(name[2:], 16))
                elif len(name) == 1 or (name.startswith("<") and name.endswith(">")):
                    key = name
                else:
                    raise ValueError("%s:%d: bad glyph name %r" % (path, number, name))
                rows, above = [], 0
            elif line and set(line) <= set("#.^") and key is not None:
                if line.startswith("^"):
                    if rows and above != len(rows):
                        raise ValueError("%s:%d: '^' row below a plain row" % (path, number))
                    above += 1
                    line = line[1:]
                rows.append(line)
            # anything else (blank lines, prose) is commentary
    finish()
    return glyphs


def smear(glyph):
    """The bold form: every pixel doubled to the right, one column wider."""
    if not glyph.ink():
        return Glyph(glyph.rows, glyph.top)
    rows = []
    for r in glyph.rows:
        cells = [c == "#" or (x > 0 and r[x - 1] == "#") for x, c in enumerate(r + ".")]
        rows.append("".join("#" if c else "." for c in cells))
    return Glyph(rows, glyph.top)


MARKS_BELOW = {"<cedilla>"}


def compose(base, mark, mark_name, capital):
    """Places a mark over (or, for the cedilla, under) a base letter, centred on it."""
    pixels = set(base.ink())
    offset = (base.width - mark.width) // 2
    mark_rows = len(mark.rows)
    base_top = min(y for _, y in pixels)
    base_bottom = max(y for _, y in pixels)
    if mark_name in MARKS_BELOW:
        first = base_bottom + 1
    elif capital:
        # Capitals carry their marks straight on top so the line stays eight pixels tall; a
        # ring of three rows shares its last row with the letter.
        first = base_top - mark_rows + (1 if mark_rows >= 3 else 0)
    else:
        first = base_top - 1 - mark_rows
    for x, y in mark.ink():
        pixels.add((x + offset, first + y - mark.top))
    return from_pixels(pixels)


def from_pixels(pixels):
    left = min(0, min(x for x, _ in pixels))
    right = max(x for x, _ in pixels)
    top = min(y for _, y in pixels)
    bottom = max(y for _, y in pixels)
    rows = ["".join("#" if (x, y) in pixels else "." for x in range(left, right + 1))
            for y in range(top, bottom + 1)]
    return Glyph(rows, top)


def latin1_set(glyphs):
    """Every printable Latin-1 character as a Glyph, composing the accented letters."""
    out = {}
    for char in LATIN1:
        if char in glyphs:
            out[char] = glyphs[char]
        elif char in COMPOSED:
            base, mark = COMPOSED[char]
            out[char] = compose(glyphs[base], glyphs[mark], mark, base.isupper())
        else:
            raise ValueError("no glyph for U+%04X" % ord(char))
    return out


def bold_set(regular, overrides):
    """The bold face: the regular glyphs smeared, except where a bold drawing is given."""
    glyphs = {}
    for key, glyph in regular.items():
        glyphs[key] = overrides.get(key) or smear(glyph)
    for key, glyph in overrides.items():
        glyphs.setdefault(key, glyph)
    return glyphs


def glyph_contours(glyph):
    """Rectangles covering the ink: runs of a row, merged downwards while they repeat."""
    rects = []
    open_runs = {}
    for y, row in enumerate(glyph.rows + [""]):
        runs = []
        x = 0
        while x < len(row):
            if row[x] == "#":
                start = x
                while x < len(row) and row[x] == "#":
                    x += 1
                runs.append((start, x))
            else:
                x += 1
        still_open = {}
        for run in runs:
            if run in open_runs:
                still_open[run] = open_runs.pop(run)
            else:
                still_open[run] = y
        for run, first in sorted(open_runs.items()):
            rects.append((run[0], first, run[1], y))
        open_runs = still_open
    return sorted(rects, key=lambda r: (r[1], r[0]))


def build_font(glyphs, path, family, style, ascent, descent, bold=False, version="1.000"):
    """Writes a TrueType font whose every edge falls on a whole pixel at 8 pixels per em."""
    chars = list(LATIN1)
    names = [".notdef"] + ["uni%04X" % ord(c) for c in chars]
    cmap = {ord(c): "uni%04X" % ord(c) for c in chars}
    outlines, metrics = {}, {}

    def outline(glyph, advance):
        pen = TTGlyphPen(None)
        for left, top, right, bottom in glyph_contours(glyph):
            row_top = glyph.top + top
            row_bottom = glyph.top + bottom
            x0, x1 = left * PIXEL, right * PIXEL
            y0 = (CAP_ROWS - row_bottom) * PIXEL
            y1 = (CAP_ROWS - row_top) * PIXEL
            # clockwise: the outer contour of a filled square
            pen.moveTo((x0, y0))
            pen.lineTo((x0, y1))
            pen.lineTo((x1, y1))
            pen.lineTo((x1, y0))
            pen.closePath()
        g = pen.glyph()
        g.recalcBounds(None)
        lsb = g.xMin if hasattr(g, "xMin") and g.numberOfContours else 0
        return g, (advance, lsb)

    notdef = Glyph(["####", "#..#", "#..#", "#..#", "#..#", "####"])
    outlines[".notdef"], metrics[".notdef"] = outline(notdef, 5 * PIXEL)
    for c in chars:
        g = glyphs[c]
        advance = (g.width + 1) * PIXEL if g.ink() else g.width * PIXEL + PIXEL
        outlines[cmap[ord(c)]], metrics[cmap[ord(c)]] = outline(g, advance)

    fb = FontBuilder(UNITS_PER_EM, isTTF=True)
    fb.setupGlyphOrder(names)
    fb.setupCharacterMap(cmap)
    fb.setupGlyf(outlines)
    fb.setupHorizontalMetrics(metrics)
    asc, desc = ascent * PIXEL, -descent * PIXEL
    fb.setupHorizontalHeader(ascent=asc, descent=desc, lineGap=0)
    fb.setupNameTable({"familyName": family, "styleName": style,
                       "uniqueFontIdentifier": "%s-%s %s" % (family, style, version),
                       "fullName": "%s %s" % (family, style), "version": "Version " + version,
                       "psName": "%s-%s" % (family.replace(" ", ""), style)})
    fb.setupOS2(sTypoAscender=asc, sTypoDescender=desc, sTypoLineGap=0,
                usWinAscent=asc, usWinDescent=-desc, sxHeight=4 * PIXEL,
                sCapHeight=CAP_ROWS * PIXEL, usWeightClass=700 if bold else 400,
                fsSelection=0x20 if bold else 0x40, achVendID="TOLV",
                ulUnicodeRange1=0b11, ulCodePageRange1=1)
    fb.setupPost(isFixedPitch=0, underlinePosition=-PIXEL, underlineThickness=PIXEL)
    fb.setupHead(unitsPerEm=UNITS_PER_EM, created=FIXED_TIME, modified=FIXED_TIME,
                 fontRevision=float(version), macStyle=1 if bold else 0,
                 flags=0b1011)  # baseline and left sidebearing at 0, whole-number ppem
    fb.font["head"].created = FIXED_TIME
    fb.font["head"].modified = FIXED_TIME
    fb.save(path)
