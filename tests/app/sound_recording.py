#!/usr/bin/python3
"""Reads what SDL's file-writing audio driver recorded of the game and names the effects in it.

usage: sound_recording.py RECORDING SOUNDS_DIR
Prints one line per effect heard, in order: its name, where it starts (seconds) and the volume's gain
(in 256ths) it was played at; exit status 1 with a line naming the place of a sound it cannot explain.

The recording is 16-bit samples: our own format (mono, 22,050 Hz) from SDL 1.2 or from the handheld's
OSS writer (to a file standing in for the card), or the same resampled to stereo 44,100 Hz by the layer
over SDL2, whose resampler softens the highest frequencies: both the
recording and the effects are compared through the same gentle low-pass. Effects are found one after
the other: where the signal leaves silence, the one or two effects (two begin in one frame when the
human's card is answered at once) and starts that best explain it are taken away, so that an effect
that begins while another is still sounding is found too.
"""

import os
import struct
import sys

import numpy

RATE = 22050
THRESHOLD = 120          # a sample this far from what is explained starts a new effect
# Samples compared to tell effects apart: under one buffer of the device, since two effects played in
# one frame start a buffer apart when the audio thread takes a buffer between them.
WINDOW = 480
# In our own format, under one frame: the OSS writer mixes by whole frames, so effects of two frames in
# a row start 220 samples apart.
MONO_WINDOW = 200
REACH = 64               # how far before and after an onset an effect's start is looked for
MATCH = 0.04             # largest share of the energy left unexplained for effects to count as found
# The game's volume steps, as the mixer multiplies by them: an effect's gain is one of these.
GAINS = numpy.array([step * step * 256 // 25 / 256 for step in range(1, 6)])


def read_samples(path):
    with open(path, "rb") as f:
        data = f.read()
    return numpy.frombuffer(data[:len(data) // 2 * 2], dtype="<i2").astype(numpy.float64)


def read_effects(folder):
    effects = {}
    for name in sorted(os.listdir(folder)):
        if name.endswith(".wav"):
            data = open(os.path.join(folder, name), "rb").read()
            count = struct.unpack_from("<I", data, 40)[0] // 2
            effects[name[:-4]] = numpy.frombuffer(data, dtype="<i2", count=count, offset=44).astype(numpy.float64)
    return effects


def smoothed(samples):
    """Through a 1-4-6-4-1 low-pass: nothing above a fifth of the rate is left to tell apart."""
    return numpy.convolve(samples, numpy.array([1, 4, 6, 4, 1]) / 16, mode="same")


def layouts(samples):
    """The recording as mono 22,050 Hz, with the window to compare it over: as it is, or the left
    channel of stereo taken every other sample (either phase)."""
    half = len(samples) // 2
    if half and numpy.array_equal(samples[0:2 * half:2], samples[1:2 * half:2]):
        left = samples[0::2]
        yield left[0::2], WINDOW
        yield left[1::2], WINDOW
    else:
        yield samples, MONO_WINDOW


def unexplained(m, chosen, r):
    """The energy of r that the chosen columns of m leave, their gains solved together; and the gains."""
    together = m[chosen].T
    gains = numpy.linalg.lstsq(together, r, rcond=None)[0]
    left = r - together @ gains
    return left @ left, gains


def decode(signal, effects, window):
    """[(name, start sample, gain)] or raises ValueError at the first sound no effect explains."""
    residual = numpy.concatenate([smoothed(signal), numpy.zeros(window + 2 * REACH)])
    names = sorted(effects)
    shapes = {name: smoothed(effects[name]) for name in names}
    found = []
    n = 0
    while True:
        loud = numpy.nonzero(numpy.abs(residual[n:len(signal)]) > THRESHOLD)[0]
        if len(loud) == 0:
            return found
        n += int(loud[0])
        # Every effect at every start near the onset, as columns over one window of the recording.
        base = max(0, n - REACH)
        columns, labels = [], []
        for name in names:
            for start in range(max(0, n - REACH), n + REACH):
                column = numpy.zeros(window)
                shape = shapes[name][:window - (start - base)]
                column[start - base:start - base + len(shape)] = shape
                columns.append(column)
                labels.append((name, start))
        m = numpy.array(columns)
        r = residual[base:base + window]
        energy = r @ r
        norms = numpy.sqrt(numpy.einsum("ij,ij->i", m, m))
        # Up to three effects, each the column that best explains what the others leave, all their
        # gains solved together.
        chosen, left = [], r
        for _ in range(3):
            chosen.append(int(numpy.argmax((m @ left) / norms)))
            left = r - m[chosen].T @ unexplained(m, chosen, r)[1]
            # Each start again, the others held: an effect chosen beside another first lands a little off.
            for _ in range(2):
                for i in range(len(chosen)):
                    same = [c for c in range(len(labels)) if labels[c][0] == labels[chosen[i]][0]]
                    chosen[i] = min(same, key=lambda c: unexplained(m, chosen[:i] + [c] + chosen[i + 1:], r)[0])
            left_energy, gains = unexplained(m, chosen, r)
            if left_energy <= MATCH * energy:
                break
        else:
            raise ValueError("an unknown sound at %.3f s (closest: %s, %.0f%% unexplained)"
                             % (n / RATE, labels[chosen[0]][0], 100 * left_energy / energy))
        heard = []
        for column, gain in zip(chosen, gains):
            nearest = GAINS[int(numpy.argmin(numpy.abs(GAINS - gain)))]
            # The same effect twice in one frame (the human's card laid and the answer laid) adds up.
            twice = abs(gain - nearest) > 0.1 * nearest and numpy.abs(GAINS - gain / 2).min() < 0.05 * gain / 2
            heard += [(labels[column], gain / 2)] * 2 if twice else [(labels[column], gain)]
        heard.sort(key=lambda h: h[0][1])
        for (name, start), gain in heard:
            # Taken away at the volume step nearest to its gain, whatever else sounded with it.
            step = GAINS[int(numpy.argmin(numpy.abs(GAINS - gain)))]
            shape = shapes[name]
            residual[start:start + len(shape)] -= step * shape
            found.append((name, start, gain))
        # What was taken away must leave the onset quiet; otherwise the effects do not fit after all.
        if numpy.abs(residual[n:n + 64]).max() > 4 * THRESHOLD:
            raise ValueError("a sound at %.3f s that %s do not explain" % (n / RATE, [h[0][0] for h in heard]))
        n = heard[0][0][1] + 1


def main():
    samples = read_samples(sys.argv[1])
    effects = read_effects(sys.argv[2])
    if not samples.any():
        return 0
    failures = []
    for signal, window in layouts(samples):
        try:
            found = decode(signal, effects, window)
        except ValueError as e:
            failures.append(str(e))
            continue
        for name, start, gain in found:
            print("%s %.3f %.0f" % (name, start / RATE, gain * 256))
        return 0
    print("recording not explained: " + "; ".join(failures))
    return 1


if __name__ == "__main__":
    sys.exit(main())
