#!/usr/bin/env python3
"""Compares two folders of frames dumped by tolvanda --dump-frames (16-bit BMPs with the screen's own
pixels): which frames are missing on either side, how many differ, and where on the screen.

    frame_diff.py REFERENCE OTHER [--same]      --same: status 1 unless every frame is byte for byte alike
"""
import argparse
import os
import sys

HEADER = 66  # file header, info header and the three masks
WIDTH, HEIGHT = 320, 240


def pixels(path):
    with open(path, "rb") as f:
        data = f.read()
    return data[HEADER:HEADER + WIDTH * HEIGHT * 2]


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("reference")
    parser.add_argument("other")
    parser.add_argument("--same", action="store_true")
    args = parser.parse_args()
    ref = set(os.listdir(args.reference))
    other = set(os.listdir(args.other))
    only_ref, only_other = sorted(ref - other), sorted(other - ref)
    differing = []
    box = [WIDTH, HEIGHT, -1, -1]
    changed_pixels = 0
    for name in sorted(ref & other):
        a_path, b_path = os.path.join(args.reference, name), os.path.join(args.other, name)
        with open(a_path, "rb") as fa, open(b_path, "rb") as fb:
            if fa.read() == fb.read():
                continue
        differing.append(name)
        if args.same:
            continue
        a, b = pixels(a_path), pixels(b_path)
        for i in range(0, min(len(a), len(b)), 2):
            if a[i:i + 2] != b[i:i + 2]:
                changed_pixels += 1
                x, y = (i // 2) % WIDTH, HEIGHT - 1 - (i // 2) // WIDTH
                box = [min(box[0], x), min(box[1], y), max(box[2], x), max(box[3], y)]
    print(f"{len(ref & other)} frames in both, {len(differing)} differ; "
          f"{len(only_ref)} only in {args.reference}, {len(only_other)} only in {args.other}")
    if differing:
        print(f"  differing frames: {' '.join(n[:-4] for n in differing[:12])}{' ...' if len(differing) > 12 else ''}")
    if differing and not args.same:
        print(f"  {changed_pixels} pixels differ in all, within x {box[0]}-{box[2]}, y {box[1]}-{box[3]}")
    for name in (only_ref + only_other)[:12]:
        print(f"  unmatched: {name}")
    if args.same and (differing or only_ref or only_other):
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
