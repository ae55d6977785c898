#!/usr/bin/python3
"""Regenerates every picture, font and sound, the contact sheet and the sound sheet into a temporary
folder and compares them byte for byte with the files in the repository; given the game program, the
README's screenshots too, replayed from their recorded session (tools/screenshots.py), so that a change
to the screen that forgets them fails. Exit status 1 names what differs.

Usage: check_generated.py [ROOT] [--game PROGRAM]"""

import filecmp
import os
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))


def generated_files(folder):
    found = []
    for base, _, files in os.walk(folder):
        for name in files:
            found.append(os.path.relpath(os.path.join(base, name), folder))
    return sorted(found)


def main():
    args = sys.argv[1:]
    game = None
    if "--game" in args:
        at = args.index("--game")
        game = args[at + 1]
        del args[at:at + 2]
    root = args[0] if args else ROOT
    with tempfile.TemporaryDirectory() as out:
        subprocess.run([sys.executable, os.path.join(HERE, "generate.py"), out], check=True)
        subprocess.run([sys.executable, os.path.join(HERE, "contact_sheet.py"), out,
                        os.path.join(out, "docs", "art.png")], check=True)
        subprocess.run([sys.executable, os.path.join(HERE, "sound_sheet.py"), out,
                        os.path.join(out, "docs", "sounds.png")], check=True)
        checked_folders = ["bmps", "sounds", os.path.join("dist", "icons")]
        if game:
            subprocess.run([sys.executable, os.path.join(os.path.dirname(HERE), "screenshots.py"), game, root,
                            os.path.join(out, "docs", "screenshots")], check=True)
            checked_folders.append(os.path.join("docs", "screenshots"))
        problems = []
        files = generated_files(out)
        for rel in files:
            committed = os.path.join(root, rel)
            if not os.path.exists(committed):
                problems.append("missing from the repository: " + rel)
            elif not filecmp.cmp(committed, os.path.join(out, rel), shallow=False):
                problems.append("differs from its sources: " + rel)
        # a picture or sound that nothing generates has no source (the screenshots' session is theirs)
        for folder in checked_folders:
            for name in generated_files(os.path.join(root, folder)):
                if os.path.join(folder, name) not in files and not name.endswith(".replay"):
                    problems.append("not generated from any source: %s/%s" % (folder, name))
    for problem in problems:
        print(problem)
    print("%d files checked, %d problems" % (len(files), len(problems)))
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
