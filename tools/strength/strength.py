#!/usr/bin/python3
"""A computer level against a weaker one: match wins with 95% intervals, printed as a table and drawn as a chart.

Every seed is played once per arrangement of the seats (the stronger side at each place in turn), so both
sides meet the same deals.
    tools/strength/strength.py [BUILD_DIR] [--match experto-normal|maestro-experto|maestro-normal]
                               [--seeds N] [--first-seed S] [--jobs J] [--chart PATH]
BUILD_DIR holds tools/tolvanda-duel (default: build). The default match, Experto against Normal, draws
docs/strength.png, the others docs/strength-MATCH.png, unless --chart names another file.
"""
import argparse
import math
import os
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor


# name, players, target, the stronger side's seat arrangements, the goal and the share an even contest would give
ROWS = [
    ("2 players to 11", 2, 11, ["0", "1"], None, 0.50),
    ("2 players to 21", 2, 21, ["0", "1"], 0.60, 0.50),
    ("2 players to 31", 2, 31, ["0", "1"], None, 0.50),
    ("3 players to 21, one Experto", 3, 21, ["0", "1", "2"], 0.45, 1 / 3),
    ("4 players to 21, Experto team", 4, 21, ["02", "13"], 0.60, 0.50),
]
# Maestro's rows: three players with Maestro at seat 0 against two of the other level.
MAESTRO_ROWS = {
    "maestro-experto": [
        ("2 players to 21", 2, 21, ["0", "1"], 0.60, 0.50),
        ("3 players to 21, Maestro at seat 0", 3, 21, ["0"], None, 1 / 3),
        ("4 players to 21, Maestro team", 4, 21, ["02", "13"], None, 0.50),
    ],
    "maestro-normal": [
        ("2 players to 21", 2, 21, ["0", "1"], 0.90, 0.50),
        ("3 players to 21, Maestro at seat 0", 3, 21, ["0"], None, 1 / 3),
        ("4 players to 21, Maestro team", 4, 21, ["02", "13"], None, 0.50),
    ],
}
# The match's two levels (tolvanda-duel's numbers), and the names of its sides.
MATCHES = {
    "experto-normal": (1, 0, "Experto", "Normal"),
    "maestro-experto": (2, 1, "Maestro", "Experto"),
    "maestro-normal": (2, 0, "Maestro", "Normal"),
}
RULES = 0
Z95 = 1.959964


def wilson(wins, n):
    """The 95% Wilson score interval of a proportion."""
    p = wins / n
    centre = (p + Z95 * Z95 / (2 * n)) / (1 + Z95 * Z95 / n)
    half = Z95 * math.sqrt(p * (1 - p) / n + Z95 * Z95 / (4 * n * n)) / (1 + Z95 * Z95 / n)
    return centre - half, centre + half


def run_arrangement(duel, players, target, seats, first, seeds, levels):
    """(the stronger side's wins, matches) of one seat arrangement over seeds first..first + seeds - 1."""
    out = subprocess.run(["nice", "-n", "10", duel, str(players), str(target), str(RULES), str(first),
                          str(first + seeds - 1), seats, str(levels[0]), str(levels[1])],
                         check=True, capture_output=True, text=True).stdout
    expert_side = int(seats[0]) % 2 if players == 4 else int(seats[0])
    winners = [int(line.split()[1]) for line in out.splitlines()]
    return sum(1 for w in winners if w == expert_side), len(winners)


def draw_chart(results, path, title):
    # Only the chart needs the imaging library; the table is printed without it.
    from PIL import Image, ImageDraw, ImageFont

    width, row_h, left, right = 760, 56, 250, 40
    height = 70 + row_h * len(results) + 40
    image = Image.new("RGB", (width, height), "white")
    d = ImageDraw.Draw(image)
    try:
        font = ImageFont.truetype("DejaVuSans.ttf", 14)
        bold = ImageFont.truetype("DejaVuSans-Bold.ttf", 16)
    except OSError:
        font = bold = ImageFont.load_default()
    plot_w = width - left - right
    x_of = lambda share: left + int(share * plot_w)
    d.text((left, 12), title, fill="black", font=bold)
    top = 50
    for pct in range(0, 101, 10):
        x = x_of(pct / 100)
        d.line([(x, top - 4), (x, top + row_h * len(results))], fill=(225, 225, 225))
        d.text((x - 10, top + row_h * len(results) + 6), f"{pct}%", fill="black", font=font)
    for i, (name, wins, n, low, high, goal, fair) in enumerate(results):
        y = top + i * row_h + 10
        d.text((10, y + 8), name, fill="black", font=font)
        d.rectangle([x_of(0), y, x_of(wins / n), y + 30], fill=(70, 120, 190))
        d.line([(x_of(low), y + 15), (x_of(high), y + 15)], fill="black", width=2)
        for x in (x_of(low), x_of(high)):
            d.line([(x, y + 8), (x, y + 22)], fill="black", width=2)
        d.line([(x_of(fair), y - 3), (x_of(fair), y + 33)], fill=(120, 120, 120), width=1)
        if goal is not None:
            d.line([(x_of(goal), y - 3), (x_of(goal), y + 33)], fill=(200, 40, 40), width=3)
        d.text((x_of(high) + 6, y + 8), f"{100 * wins / n:.1f}%", fill="black", font=font)
    d.text((10, height - 22), "red: the goal; grey: an even share", fill=(90, 90, 90), font=font)
    image.save(path)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("build", nargs="?", default="build")
    parser.add_argument("--match", choices=sorted(MATCHES), default="experto-normal")
    parser.add_argument("--seeds", type=int, default=500)
    parser.add_argument("--first-seed", type=int, default=1)
    parser.add_argument("--jobs", type=int, default=2)
    parser.add_argument("--chart")
    args = parser.parse_args()
    strong, weak, strong_name, weak_name = MATCHES[args.match]
    rows = MAESTRO_ROWS.get(args.match, ROWS)
    chart = args.chart
    if chart is None:
        name = "strength.png" if args.match == "experto-normal" else f"strength-{args.match}.png"
        chart = os.path.join(os.path.dirname(__file__), "..", "..", "docs", name)
    duel = os.path.join(args.build, "tools", "tolvanda-duel")
    if not os.access(duel, os.X_OK):
        sys.exit(f"missing {duel}: build the target tolvanda-duel first")

    with ThreadPoolExecutor(max_workers=args.jobs) as pool:
        # Each arrangement's seeds in as many runs as there are jobs, so that a long row keeps them all busy.
        chunk = -(-args.seeds // args.jobs)
        jobs = [[pool.submit(run_arrangement, duel, players, target, seats, first,
                             min(chunk, args.first_seed + args.seeds - first), (strong, weak))
                 for seats in arrangements for first in range(args.first_seed, args.first_seed + args.seeds, chunk)]
                for _, players, target, arrangements, _, _ in rows]
        results = []
        for (name, _, _, _, goal, fair), row in zip(rows, jobs):
            wins = sum(job.result()[0] for job in row)
            n = sum(job.result()[1] for job in row)
            low, high = wilson(wins, n)
            results.append((name, wins, n, low, high, goal, fair))

    print(f"| row | matches | {strong_name} wins | share | 95% interval | goal |")
    print(f"|---|---|---|---|---|---|")
    for name, wins, n, low, high, goal, _ in results:
        goal_text = f">= {100 * goal:.0f}%" if goal is not None else "-"
        print(f"| {name} | {n} | {wins} | {100 * wins / n:.1f}% | {100 * low:.1f}-{100 * high:.1f}% | {goal_text} |")
    if chart:
        draw_chart(results, chart, f"{strong_name}'s match wins against {weak_name} (95% intervals)")
        print(f"chart: {os.path.normpath(chart)}")


if __name__ == "__main__":
    main()
