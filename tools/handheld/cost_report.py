#!/usr/bin/env python3
"""The instructions the ARM program executes, from the marks count_insns.c wrote during replays:
start-up, frames whose picture changed (on the menu; on the table, by number of players), frames that
flipped nothing, the slowest frames, and the computer players' moves and steals by level, each move the
sum of the pieces its choice was thought in (a frame's piece is part of that frame too); against the
handheld's budgets.

    cost_report.py MARKS...       one file of marks per replay
"""
import statistics
import sys

FRAME, FLIP, MOVE_BEGIN, MOVE_END, MOVE_CHOSEN = 1, 2, 3, 4, 8
GOALS = {  # the budgets at 200 MHz: half of a 10 ms frame, and what keeps a computer's move unnoticed
    "changed": 1_000_000,
    "unchanged": 20_000,
    "any frame": 2_000_000,
    "expert median": 30_000_000,
    "expert slowest": 150_000_000,
}


def read_marks(path):
    with open(path) as f:
        return [tuple(int(v) for v in line.split()) for line in f if line.strip()]


def main():
    startups = []
    changed = {}    # screen name -> [instructions]
    unchanged = {}
    moves = {}  # by the move's number: twice the level, plus 1 for a steal's choice
    slowest = []  # (instructions, replay, frame number, screen name, thought in it)
    for path in sys.argv[1:]:
        marks = read_marks(path)
        frame_start = None
        frame_context = frame_number = 0
        flipped = thought = False
        piece_start = None
        pieces = 0  # the instructions of the move being chosen so far
        for tag, value, context, count in marks:
            if tag in (FRAME, 0):
                if frame_start is None:
                    startups.append(count)
                else:
                    mode, players = divmod(frame_context, 8)
                    name = "menu" if mode == 0 else f"table, {players} players"
                    spent = count - frame_start
                    (changed if flipped else unchanged).setdefault(name, []).append(spent)
                    slowest.append((spent, path, frame_number, name, thought))
                frame_start, frame_context, frame_number = count, context, value
                flipped = thought = False
            elif tag == FLIP:
                flipped = True
            elif tag == MOVE_BEGIN:
                piece_start = count
                thought = True
            elif tag == MOVE_END and piece_start is not None:
                pieces += count - piece_start
                piece_start = None
            elif tag == MOVE_CHOSEN:
                moves.setdefault(value, []).append(pieces)
                pieces = 0

    def line(what, values, goal=None):
        if not values:
            print(f"  {what}: none")
            return
        figures = f"median {statistics.median(values):,.0f}, slowest {max(values):,} over {len(values)}"
        print(f"  {what}: {figures}" + (f" (goal: at most {goal:,})" if goal else ""))

    print("instructions of the ARM program under qemu-arm (counted by count_insns.c):")
    line("start-up, to the first frame", startups)
    for name in sorted(changed):
        line(f"a frame whose picture changed, {name}", changed[name], GOALS["changed"])
    for name in sorted(unchanged):
        line(f"a frame that flipped nothing, {name}", unchanged[name], GOALS["unchanged"])
    print(f"  the slowest frames (goal: every frame at most {GOALS['any frame']:,}):")
    for spent, path, number, name, thought in sorted(slowest, reverse=True)[:5]:
        what = ", a computer player thinking" if thought else ""
        print(f"    {spent:,}: frame {number} of {path.rsplit('/', 1)[-1]}, {name}{what}")
    names = ["a Normal", "an Experto", "a Maestro"]
    for level in range(max(len(names), max(moves, default=0) // 2 + 1)):
        name = names[level] if level < len(names) else f"a level {level}"
        line(f"{name} move", moves.get(2 * level, []))
        line(f"{name} steal's choice", moves.get(2 * level + 1, []))
    expert = moves.get(2, [])
    if expert:
        print(f"    goals: median at most {GOALS['expert median']:,}, slowest at most {GOALS['expert slowest']:,}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
