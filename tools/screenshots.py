#!/usr/bin/python3
"""Makes the README's screenshots from the recorded session docs/screenshots/session.replay: the real
program replays it on SDL's dummy driver, dumping every new screen, and each picture the session marks
("# shot NAME" before an event) is the last screen shown before that event's frame, written as NAME.png
twice the handheld's size, each pixel a 2 x 2 block; menu-font.png is the menu shot with its words drawn
in the game's font instead of its pictures, to show why the pictures stay. The same session is played again by a player whose
exp.cfg says lang=English, whose pictures are NAME-en.png: the taps land on the same buttons and rows, and
the seed deals the same cards.

Usage: screenshots.py PROGRAM [ROOT [OUTPUT_FOLDER]]   (defaults: the repository root,
ROOT/docs/screenshots)"""

import os
import subprocess
import sys
import tempfile

from PIL import Image, ImageDraw, ImageFont

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "art"))

import menu  # noqa: E402
HEADER, WIDTH, HEIGHT, SCALE = 66, 320, 240, 2



def marked_shots(session):
    """The pictures the session marks, each with the last frame before its event's."""
    shots, pending = [], []
    with open(session) as f:
        for line in f:
            words = line.split()
            if words[:2] == ["#", "shot"]:
                pending.append(words[2])
            elif words and words[0].isdigit():
                shots += [(name, int(words[0]) - 1) for name in pending]
                pending = []
    if pending or not shots:
        sys.exit("screenshots.py: %s marks no picture before an event: %s" % (session, pending))
    return shots


def picture(path):
    """A dumped frame: a bottom-up 16-bit RGB565 BMP of the screen, as 8-bit RGB."""
    with open(path, "rb") as f:
        data = f.read()[HEADER:HEADER + WIDTH * HEIGHT * 2]
    rgb = bytearray()
    for y in range(HEIGHT - 1, -1, -1):
        row = data[2 * WIDTH * y:2 * WIDTH * (y + 1)]
        for x in range(WIDTH):
            v = row[2 * x] | row[2 * x + 1] << 8
            r, g, b = v >> 11, v >> 5 & 63, v & 31
            rgb += bytes((r << 3 | r >> 2, g << 2 | g >> 4, b << 3 | b >> 2))
    return Image.frombytes("RGB", (WIDTH, HEIGHT), bytes(rgb))


# Each language of the game, with the suffix of its pictures' names.
LANGUAGES = [("Spanish", ""), ("English", "-en")]


def replay(program, root, session, frames, language):
    """Plays the session in a fresh play folder of the player Ana speaking language, dumping its frames
    into frames."""
    with tempfile.TemporaryDirectory() as play:
        for folder in ("bmps", "sounds"):
            os.symlink(os.path.join(root, folder), os.path.join(play, folder))
        os.mkdir(os.path.join(play, "data"))
        os.symlink(os.path.join(root, "data", "pixelberry.ttf"), os.path.join(play, "data", "pixelberry.ttf"))
        with open(os.path.join(play, "exp.cfg"), "w") as f:
            f.write("lang=%s\nname=Ana\n" % language)
        env = dict(os.environ, SDL_VIDEODRIVER="dummy", SDL_AUDIODRIVER="dummy")
        subprocess.run([program, "--replay", session, "--fast", "--dump-frames", frames], cwd=play, env=env,
                       check=True)


def doubled(image):
    """The screen at the pictures' size, each pixel a block."""
    return image.resize((WIDTH * SCALE, HEIGHT * SCALE), Image.NEAREST)


def menu_in_font(shot, root):
    """The menu's screen with its rows' and buttons' words in the game's own font, white over a black
    shadow as the game draws text, where their pictures stand."""
    image = shot.copy()
    draw = ImageDraw.Draw(image)
    font = ImageFont.truetype(os.path.join(root, "data", "pixelberry.ttf"), 8)
    draw.fontmode = "1"
    draw.rectangle((0, 72, WIDTH - 1, 212), fill=(0, 0, 0))
    names = {picture: names[0] for picture, names, _ in menu.option_names(root)}
    words = [(100, 75, "mjugadores"), (200, 75, "m2"), (100, 100, "mpuntos"), (200, 100, "m31"),
             (100, 125, "mreglas"), (200, 125, "msencillas"), (100, 150, "mnivel"), (200, 150, "mnormal")]
    lines = [(x, y, names[picture]) for x, y, picture in words]
    lines += [(x, y, menu.text_names(root, text_id)[0]) for x, y, text_id in (
        (25, 175, "TEXT_BUTTON_QUIT"), (225, 175, "TEXT_BUTTON_PLAY"), (25, 195, "TEXT_BUTTON_RECORDS"),
        (225, 195, "TEXT_BUTTON_SOUND_OFF"))]
    for x, y, text in lines:
        draw.text((x + 1, y + 1), text, font=font, fill=(0, 0, 0))
        draw.text((x, y), text, font=font, fill=(255, 255, 255))
    return image


def main():
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    program = os.path.abspath(sys.argv[1])
    root = os.path.abspath(sys.argv[2] if len(sys.argv) > 2 else os.path.dirname(HERE))
    out = sys.argv[3] if len(sys.argv) > 3 else os.path.join(root, "docs", "screenshots")
    session = os.path.join(root, "docs", "screenshots", "session.replay")
    shots = marked_shots(session)
    os.makedirs(out, exist_ok=True)
    for language, suffix in LANGUAGES:
        with tempfile.TemporaryDirectory() as frames:
            replay(program, root, session, frames, language)
            # Named by frame, a second flip within a frame with a suffix: the order of the names is the order
            # shown.
            dumped = sorted(((int(name[:6]), name) for name in os.listdir(frames)),
                            key=lambda f: (f[0], len(f[1]), f[1]))
            for name, frame in shots:
                shown = [f for n, f in dumped if n <= frame]
                if not shown:
                    sys.exit("screenshots.py: nothing shown by frame %d for %s" % (frame, name))
                image = picture(os.path.join(frames, shown[-1]))
                doubled(image).save(os.path.join(out, name + suffix + ".png"))
                if name == "menu" and not suffix:
                    doubled(menu_in_font(image, root)).save(os.path.join(out, "menu-font.png"))


if __name__ == "__main__":
    main()
