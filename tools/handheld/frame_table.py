#!/usr/bin/env python3
"""Every frame of each replay from the marks count_insns.c wrote: frames counted, the median frame whose
picture changed and the median that flipped nothing (a computer's thinking is a slice in each of the frames
it takes, and those frames count like any other), and the slowest frames with what happened in them: the screen, the
display the rules began, the computer's move, and the instructions of each marked piece of work
(app/session/cost_marks.h) inside the frame.

    frame_table.py [--slowest N] [--over INSTRUCTIONS] MARKS...    one file of marks per replay
"""
import argparse
import os
import statistics
import sys

FRAME, FLIP, MOVE_BEGIN, MOVE_END, SPAN_BEGIN, SPAN_END, DISPLAY = 1, 2, 3, 4, 5, 6, 7
SPANS = {1: "redraw", 2: "compare+flip", 3: "frame dump", 4: "hint", 5: "achievement", 6: "popup",
         7: "display text"}
DISPLAYS = {1: "move shown", 2: "opening sweep", 3: "last cards", 4: "new hand", 5: "winner", 6: "thinking"}
LEVELS = ["Normal", "Experto", "Maestro"]


class Frame:
    def __init__(self, number, start, context):
        self.number, self.start, self.context = number, start, context
        self.cost = 0
        self.flips = 0
        self.moves = []      # (what, instructions)
        self.displays = []
        self.spans = {}      # name -> instructions, outermost of each kind
        self.open = {}       # span code -> (depth, start)
        self.depth = 0       # spans and moves open
        self.covered_from = 0
        self.covered = 0     # instructions inside the outermost spans and moves

    def screen(self):
        mode, players = divmod(self.context, 8)
        return ["menu", f"table {players}p", "records"][mode] if mode < 3 else f"mode {mode}"

    def what(self):
        parts = [self.screen()]
        parts += [DISPLAYS.get(d, f"display {d}") for d in self.displays]
        for name, cost in self.moves:
            parts.append(f"{name} {cost / 1e6:.2f} M")
        parts += [f"{name} {cost / 1e6:.2f} M" for name, cost in sorted(self.spans.items(), key=lambda s: -s[1])
                  if cost >= 50_000]
        if self.cost - self.covered >= 50_000:
            parts.append(f"outside them {(self.cost - self.covered) / 1e6:.2f} M")
        if not self.flips:
            parts.append("no flip")
        return ", ".join(parts)

    def enter(self, count):
        if self.depth == 0:
            self.covered_from = count
        self.depth += 1

    def leave(self, count):
        self.depth -= 1
        if self.depth == 0:
            self.covered += count - self.covered_from


def read_frames(path):
    frames = []
    startup = None
    current = None
    move_start = None
    with open(path) as f:
        for line in f:
            if not line.strip():
                continue
            tag, value, context, count = (int(v) for v in line.split())
            if tag in (FRAME, 0):
                if current is None:
                    startup = count
                else:
                    current.cost = count - current.start
                    frames.append(current)
                current = Frame(value, count, context) if tag == FRAME else None
                continue
            if current is None:
                continue
            if tag == FLIP:
                current.flips += 1
            elif tag == MOVE_BEGIN:
                move_start = count
                current.enter(count)
            elif tag == MOVE_END and move_start is not None:
                level, steal = divmod(value, 2)
                name = LEVELS[level] if level < len(LEVELS) else f"level {level}"
                current.moves.append((name + (" steal" if steal else " move"), count - move_start))
                move_start = None
                current.leave(count)
            elif tag == SPAN_BEGIN:
                current.enter(count)
                depth, start = current.open.get(value, (0, count))
                current.open[value] = (depth + 1, start)
            elif tag == SPAN_END and value in current.open:
                current.leave(count)
                depth, start = current.open[value]
                if depth == 1:
                    name = SPANS.get(value, f"span {value}")
                    current.spans[name] = current.spans.get(name, 0) + count - start
                    del current.open[value]
                else:
                    current.open[value] = (depth - 1, start)
            elif tag == DISPLAY:
                current.displays.append(value)
    return startup, frames


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--slowest", type=int, default=8)
    parser.add_argument("--over", type=int, default=None, help="list every frame over this many instructions")
    parser.add_argument("marks", nargs="+")
    args = parser.parse_args()
    for path in args.marks:
        startup, frames = read_frames(path)
        changed = [f.cost for f in frames if f.flips]
        unchanged = [f.cost for f in frames if not f.flips]
        name = os.path.basename(path).rsplit(".", 1)[0]
        print(f"{name}: {len(frames)} frames after start-up ({startup / 1e6:.2f} M)")
        if changed:
            print(f"  changed:   {len(changed)} frames, median {statistics.median(changed):,.0f}, "
                  f"slowest {max(changed):,}")
        if unchanged:
            print(f"  unchanged: {len(unchanged)} frames, median {statistics.median(unchanged):,.0f}, "
                  f"slowest {max(unchanged):,}")
        with_moves = [f for f in frames if f.moves]
        if with_moves:
            print(f"  with a piece of a computer's choice: {len(with_moves)} frames, "
                  f"slowest {max(f.cost for f in with_moves):,}")
        over = [f for f in frames if args.over is not None and f.cost > args.over]
        slowest = sorted(frames, key=lambda f: -f.cost)[: args.slowest]
        shown = sorted(set(over) | set(slowest), key=lambda f: -f.cost)
        for f in shown:
            print(f"    frame {f.number:5d} {f.cost / 1e6:6.2f} M  {f.what()}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
