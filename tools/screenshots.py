#!/usr/bin/python3
"""Makes the README's screenshots from the recorded session docs/screenshots/session.replay: the real
program replays it on SDL's dummy driver, dumping every new screen, and each picture the session marks
("# shot NAME" before an event) is the last screen shown before that event's frame, written as NAME.png
twice the handheld's size, each pixel a 2 x 2 block. The same session is played again by a player whose
exp.cfg says lang=English, whose pictures are NAME-en.png: the taps land on the same buttons and rows, and
the seed deals the same cards.

Usage: screenshots.py PROGRAM [ROOT [OUTPUT_FOLDER]]   (defaults: the repository root,
ROOT/docs/screenshots)"""

import os
import subprocess
import sys
import tempfile

from PIL import Image

HERE = os.path.dirname(os.path.abspath(__file__))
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
                image.resize((WIDTH * SCALE, HEIGHT * SCALE), Image.NEAREST).save(
                    os.path.join(out, name + suffix + ".png"))


if __name__ == "__main__":
    main()
