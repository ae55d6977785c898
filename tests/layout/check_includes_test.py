#!/usr/bin/env python3
"""tools/check_includes.py passes the real tree and fails, naming the fault, on small trees that
break one rule each: an include of a room not allowed, a circle between modules, a room not listed."""

import os
import subprocess
import sys
import tempfile

RULES = """# rooms:
#   room state may include:
#   room device may include: state
#   room screen may include: state device
#   room top may include: every
"""

GOOD = {
    "app/state/app_state.h": "",
    "app/state/app_state.cpp": '#include "app/state/app_state.h"\n',
    "app/device/sound.h": '#include "app/state/app_state.h"\n',
    "app/device/sound.cpp": '#include "app/device/sound.h"\n',
    "app/device/sound_cues.cpp": '#include "app/device/sound.h"\n#include "app/state/app_state.h"\n',
    "app/screen/menu.h": "",
    "app/screen/menu.cpp": '#include "app/screen/menu.h"\n#include "app/device/sound.h"\n',
    "app/screen/redraw.h": "",
    "app/screen/redraw.cpp": '#include "app/screen/redraw.h"\n#include "app/screen/menu.h"\n',
    "app/frame_loop.cpp": '#include "app/screen/redraw.h"\n#include "app/device/sound.h"\n',
}

# Each case: what it changes in the good tree, and what the checker must say.
CASES = [
    ("a room includes one it may not",
     {"app/device/sound.cpp": '#include "app/device/sound.h"\n#include "app/screen/menu.h"\n'},
     "app/device/sound.cpp: room device may not include app/screen/menu.h (room screen)"),
    ("a room includes the top",
     {"app/screen/menu.cpp": '#include "app/screen/menu.h"\n#include "app/frame_loop.h"\n',
      "app/frame_loop.h": ""},
     "room screen may not include app/frame_loop.h (room top)"),
    ("two modules of one room include each other, one through a second source",
     {"app/screen/menu_taps.cpp": '#include "app/screen/menu.h"\n#include "app/screen/redraw.h"\n'},
     "include circle: app/screen/menu -> app/screen/redraw -> app/screen/menu"),
    ("a circle through three rooms' headers",
     {"app/state/app_state.h": '#include "app/device/sound.h"\n'},
     "include circle: app/device/sound -> app/state/app_state -> app/device/sound"),
    ("a room missing from the rules",
     {"app/store/records.cpp": '#include "app/store/records.h"\n', "app/store/records.h": ""},
     "app/store/records.cpp: room store is not listed"),
    ("an include of a header not in the tree",
     {"app/screen/menu.cpp": '#include "app/screen/menu.h"\n#include "app/screen/gone.h"\n'},
     "includes app/screen/gone.h, which is not in the tree"),
]


def run_checker(checker, root):
    result = subprocess.run([sys.executable, checker, root], capture_output=True, text=True)
    return result.returncode, result.stdout + result.stderr


def make_tree(root, files):
    os.makedirs(os.path.join(root, "app"), exist_ok=True)
    with open(os.path.join(root, "app", "CMakeLists.txt"), "w") as f:
        f.write(RULES)
    for path, text in files.items():
        full = os.path.join(root, path)
        os.makedirs(os.path.dirname(full), exist_ok=True)
        with open(full, "w") as f:
            f.write(text)


def main():
    source = sys.argv[1]
    checker = os.path.join(source, "tools", "check_includes.py")
    failures = []

    status, output = run_checker(checker, source)
    if status != 0:
        failures.append("the real tree fails:\n" + output)

    with tempfile.TemporaryDirectory() as work:
        good = os.path.join(work, "good")
        make_tree(good, GOOD)
        status, output = run_checker(checker, good)
        if status != 0:
            failures.append("the good tree fails:\n" + output)
        for i, (what, change, expected) in enumerate(CASES):
            tree = os.path.join(work, str(i))
            make_tree(tree, {**GOOD, **change})
            status, output = run_checker(checker, tree)
            if status != 1 or expected not in output:
                failures.append(f"{what}: status {status}, expected '{expected}' in:\n{output}")

    for failure in failures:
        print("FAIL: " + failure)
    if failures:
        return 1
    print(f"PASS: the real tree, the good tree and {len(CASES)} faults")
    return 0


if __name__ == "__main__":
    sys.exit(main())
