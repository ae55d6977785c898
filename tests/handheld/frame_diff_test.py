#!/usr/bin/env python3
"""tools/handheld/frame_diff.py over small folders of made-up frames: --same fails on any frame that
differs or is on one side only, and the report places the pixels that differ on the screen."""
import os
import subprocess
import sys
import tempfile

SCRIPT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools", "handheld",
                      "frame_diff.py")
HEADER, WIDTH, HEIGHT = 66, 320, 240


def frame(changed=()):
    """A dumped frame's bytes: a header, then bottom-up rows of 16-bit pixels, black but for changed
    (x, y) on the screen."""
    pixels = bytearray(WIDTH * HEIGHT * 2)
    for x, y in changed:
        at = 2 * ((HEIGHT - 1 - y) * WIDTH + x)
        pixels[at:at + 2] = b"\xff\xff"
    return b"BM" + bytes(HEADER - 2) + bytes(pixels)


def folder(base, name, frames):
    path = os.path.join(base, name)
    os.mkdir(path)
    for number, data in frames.items():
        with open(os.path.join(path, "%06d.bmp" % number), "wb") as f:
            f.write(data)
    return path


def main():
    same = {0: frame(), 1: frame([(3, 4)])}
    cases = [
        # what, reference's frames, other's frames, status with --same, words the plain report holds
        ("every frame alike", same, same, 0, ["2 frames in both, 0 differ; 0 only in"]),
        ("one pixel differs", same, {0: frame(), 1: frame([(3, 4), (10, 200)])}, 1,
         ["1 differ", "1 pixels differ in all, within x 10-10, y 200-200"]),
        ("a frame in the reference alone", {**same, 2: frame()}, same, 1, ["1 only in", "unmatched: 000002.bmp"]),
        ("a frame in the other alone", same, {**same, 5: frame()}, 1, ["unmatched: 000005.bmp"]),
    ]
    failures = 0
    with tempfile.TemporaryDirectory() as work:
        for i, (what, ref_frames, other_frames, status, words) in enumerate(cases):
            ref = folder(work, "ref%d" % i, ref_frames)
            other = folder(work, "other%d" % i, other_frames)
            strict = subprocess.run([sys.executable, SCRIPT, ref, other, "--same"], capture_output=True, text=True)
            plain = subprocess.run([sys.executable, SCRIPT, ref, other], capture_output=True, text=True)
            if strict.returncode != status:
                print("FAIL: %s: --same ended with %d, not %d" % (what, strict.returncode, status))
                failures += 1
            if plain.returncode != 0:
                print("FAIL: %s: the plain report ended with %d" % (what, plain.returncode))
                failures += 1
            for word in words:
                if word not in plain.stdout:
                    print("FAIL: %s: the report lacks %r:\n%s" % (what, word, plain.stdout))
                    failures += 1
    print("FAIL" if failures else "PASS")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
