#!/usr/bin/python3
"""The game's sound effects, synthesised from sounds.txt into WAV files (mono, 16-bit, 22,050 Hz).

Every step is integer arithmetic, the sine table included, so that the files come out byte for byte
the same on any machine and any Python.
"""

import os
import struct

HERE = os.path.dirname(os.path.abspath(__file__))

RATE = 22050
PEAK_LIMIT = 16000          # under half of full scale: two effects at once stay below clipping
SINE_BITS = 12              # 4,096 entries over a turn
FULL = 32767
PI_SCALE = 10 ** 40
PI = 31415926535897932384626433832795028841971   # pi times PI_SCALE


class SoundError(ValueError):
    pass


def sine_table():
    """sin(2 pi k / 4096) times 32,767, rounded, from its Taylor series in whole numbers."""
    size = 1 << SINE_BITS
    quarter = size // 4
    first = []
    for k in range(quarter + 1):
        x = 2 * PI * k // size                  # the angle, times PI_SCALE, at most pi / 2
        term, total, n = x, 0, 1
        while term:
            total += term
            term = -term * x * x // (PI_SCALE * PI_SCALE * (n + 1) * (n + 2))
            n += 2
        first.append((total * FULL + PI_SCALE // 2) // PI_SCALE)
    table = first[:quarter] + first[quarter:0:-1]
    return table + [-v for v in table]


SINE = sine_table()


class Voice:
    def __init__(self, kind, start, length, pitch, level, attack, fade, line):
        self.kind, self.start, self.length = kind, start, length
        self.pitch, self.level, self.attack, self.fade = pitch, level, attack, fade
        self.line = line

    def samples(self):
        n = self.length * RATE // 1000
        attack = max(1, self.attack * RATE // 1000)
        if attack >= n:
            raise SoundError("line %d: the attack is not shorter than the voice" % self.line)
        fall = n - attack
        out = []
        if self.kind == "tone":
            first, last = self.pitch
            step0 = (first << 32) // RATE
            step1 = (last << 32) // RATE
            phase = 0
            for t in range(n):
                out.append(SINE[phase >> (32 - SINE_BITS)])
                phase = (phase + step0 + (step1 - step0) * t // n) & 0xFFFFFFFF
        else:
            # xorshift32 from a fixed seed, and a one-pole low-pass whose coefficient is 2 pi fc / fs
            # in 16-bit fixed point, pi taken as 355 / 113
            state = 0x9E3779B9 ^ self.line
            coefficient = min(65536, 2 * 355 * self.pitch[0] * 65536 // (113 * RATE))
            y = 0
            for _ in range(n):
                state ^= (state << 13) & 0xFFFFFFFF
                state ^= state >> 17
                state ^= (state << 5) & 0xFFFFFFFF
                y += ((state & 0xFFFF) - 32768 - y) * coefficient >> 16
                out.append(y)
        for t in range(n):
            if t < attack:
                envelope = FULL * t // attack
            else:
                envelope = FULL * (n - t) ** self.fade // fall ** self.fade
            out[t] = out[t] * envelope // FULL * self.level // 1000
        return out


def parse_number(text, line, low, high):
    if not text.isdigit() or not low <= int(text) <= high:
        raise SoundError("line %d: %r is not a whole number from %d to %d" % (line, text, low, high))
    return int(text)


def read_effects(path=os.path.join(HERE, "sounds.txt")):
    """The effects in the order of the source, as (name, [Voice])."""
    effects = []
    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            line = line.strip()
            if not line or line.startswith("#"):
                continue
            if line.startswith("== "):
                effects.append((line[3:].strip(), []))
                continue
            words = line.split()
            if not effects or len(words) != 7 or words[0] not in ("tone", "noise"):
                raise SoundError("line %d: not a voice: %r" % (number, line))
            pitch = [parse_number(p, number, 20, 10000) for p in words[3].split(">")]
            if len(pitch) > (2 if words[0] == "tone" else 1):
                raise SoundError("line %d: too many pitches" % number)
            effects[-1][1].append(Voice(
                words[0], parse_number(words[1], number, 0, 5000),
                parse_number(words[2], number, 2, 5000), (pitch + pitch)[:2],
                parse_number(words[4], number, 1, 1000), parse_number(words[5], number, 0, 1000),
                parse_number(words[6], number, 1, 4), number))
    return effects


def mix(name, voices):
    """The effect's samples: its voices summed, refused when the sum passes PEAK_LIMIT."""
    length = max(v.start + v.length for v in voices) * RATE // 1000
    total = [0] * length
    for voice in voices:
        at = voice.start * RATE // 1000
        for i, s in enumerate(voice.samples()):
            total[at + i] += s
    peak = max(abs(s) for s in total)
    if peak > PEAK_LIMIT:
        raise SoundError("%s: peak %d passes %d" % (name, peak, PEAK_LIMIT))
    return total


def wav_bytes(samples):
    data = b"".join(struct.pack("<h", s) for s in samples)
    header = struct.pack("<4sI4s4sIHHIIHH4sI", b"RIFF", 36 + len(data), b"WAVE", b"fmt ", 16, 1, 1,
                         RATE, RATE * 2, 2, 16, b"data", len(data))
    return header + data


def make_sounds(root):
    folder = os.path.join(root, "sounds")
    os.makedirs(folder, exist_ok=True)
    for name, voices in read_effects():
        with open(os.path.join(folder, name + ".wav"), "wb") as f:
            f.write(wav_bytes(mix(name, voices)))


if __name__ == "__main__":
    for name, voices in read_effects():
        samples = mix(name, voices)
        print("%-11s %5d ms  peak %5d" % (name, len(samples) * 1000 // RATE, max(abs(s) for s in samples)))
