#!/usr/bin/python3
"""Draws every sound effect's waveform and spectrum on one PNG for review, beside the contact sheet.

Usage: sound_sheet.py [ROOT [OUTPUT]]   (defaults: the repository root, ROOT/docs/sounds.png)

Reads the WAV files in ROOT/sounds. Each effect gets a line of text (name, length, peak), its waveform
(the lowest and highest sample of every 4 ms, full scale top to bottom) and its spectrogram (0 to
11,025 Hz from the bottom up, one column per 4 ms, 6 dB per step of colour), both computed in whole
numbers so that the picture is the same on every machine.
"""

import os
import struct
import sys

from PIL import Image

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import sounds  # noqa: E402
from contact_sheet import Sheet  # noqa: E402

COLUMN = sounds.RATE * 4 // 1000    # samples in a column of 4 ms
WINDOW = 256                        # samples of each spectrum: 128 bands of 86 Hz
WAVE_HEIGHT = 64
WAVE_COLOUR = (120, 220, 140)
# Colours from quiet to loud, one per 6 dB (a doubling of amplitude).
HEAT = [(10, 12, 30), (30, 20, 80), (70, 20, 120), (120, 30, 120), (170, 50, 90), (210, 90, 50),
        (240, 150, 30), (250, 210, 80), (255, 250, 200)]


def read_wav(path):
    with open(path, "rb") as f:
        data = f.read()
    count = struct.unpack_from("<I", data, 40)[0] // 2
    return list(struct.unpack_from("<%dh" % count, data, 44))


def fft(re, im):
    """In-place radix-2 transform of WINDOW points, halving at every stage so that nothing grows."""
    n = len(re)
    j = 0
    for i in range(1, n):
        bit = n >> 1
        while j & bit:
            j ^= bit
            bit >>= 1
        j |= bit
        if i < j:
            re[i], re[j] = re[j], re[i]
            im[i], im[j] = im[j], im[i]
    size = 2
    turn = 1 << sounds.SINE_BITS
    while size <= n:
        step = turn // size
        for start in range(0, n, size):
            for k in range(size // 2):
                c = sounds.SINE[(k * step + turn // 4) % turn]
                s = -sounds.SINE[k * step]
                a, b = start + k, start + k + size // 2
                tr = (re[b] * c - im[b] * s) >> 15
                ti = (re[b] * s + im[b] * c) >> 15
                re[b], im[b] = (re[a] - tr) >> 1, (im[a] - ti) >> 1
                re[a], im[a] = (re[a] + tr) >> 1, (im[a] + ti) >> 1
        size *= 2


HANN = [(sounds.FULL - sounds.SINE[(i * (1 << sounds.SINE_BITS) // WINDOW + 1024) % 4096]) // 2
        for i in range(WINDOW)]


def spectrogram(samples):
    columns = (len(samples) + COLUMN - 1) // COLUMN
    image = Image.new("RGB", (columns, WINDOW // 2), HEAT[0])
    for col in range(columns):
        centre = col * COLUMN + COLUMN // 2
        re = []
        for i in range(WINDOW):
            at = centre - WINDOW // 2 + i
            s = samples[at] if 0 <= at < len(samples) else 0
            re.append(s * HANN[i] >> 15)
        im = [0] * WINDOW
        fft(re, im)
        for band in range(WINDOW // 2):
            power = re[band] ** 2 + im[band] ** 2
            # a doubling of amplitude is two more bits of power; the quietest steps stay dark
            step = max(0, min(len(HEAT) - 1, power.bit_length() // 2 - 1))
            image.putpixel((col, WINDOW // 2 - 1 - band), HEAT[step])
    return image


def waveform(samples):
    columns = (len(samples) + COLUMN - 1) // COLUMN
    image = Image.new("RGB", (columns, WAVE_HEIGHT), (0, 0, 0))
    middle = WAVE_HEIGHT // 2
    for x in range(image.width):
        chunk = samples[x * COLUMN:(x + 1) * COLUMN]
        top = middle - max(chunk) * middle // 32768
        bottom = middle - min(chunk) * middle // 32768
        for y in range(max(0, top), min(WAVE_HEIGHT, bottom + 1)):
            image.putpixel((x, y), WAVE_COLOUR)
    return image


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.dirname(os.path.dirname(HERE))
    out = sys.argv[2] if len(sys.argv) > 2 else os.path.join(root, "docs", "sounds.png")
    sheet = Sheet(root)
    for name, _ in sounds.read_effects():
        samples = read_wav(os.path.join(root, "sounds", name + ".wav"))
        sheet.label("%s  %d ms  pico %d" % (name, len(samples) * 1000 // sounds.RATE,
                                            max(abs(s) for s in samples)))
        wave, spectrum = waveform(samples), spectrogram(samples)
        sheet.row([wave.resize((wave.width * 2, wave.height), Image.NEAREST),
                   spectrum.resize((spectrum.width * 2, spectrum.height), Image.NEAREST)], 1)
    sheet.render(out)


if __name__ == "__main__":
    main()
