#!/usr/bin/python3
"""Regenerates every picture, font and sound, the contact sheet and the sound sheet into a temporary
folder and compares them byte for byte with the files in the repository. Exit status 1 names what
differs."""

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
    root = sys.argv[1] if len(sys.argv) > 1 else ROOT
    with tempfile.TemporaryDirectory() as out:
        subprocess.run([sys.executable, os.path.join(HERE, "generate.py"), out], check=True)
        subprocess.run([sys.executable, os.path.join(HERE, "contact_sheet.py"), out,
                        os.path.join(out, "docs", "art.png")], check=True)
        subprocess.run([sys.executable, os.path.join(HERE, "sound_sheet.py"), out,
                        os.path.join(out, "docs", "sounds.png")], check=True)
        problems = []
        files = generated_files(out)
        for rel in files:
            committed = os.path.join(root, rel)
            if not os.path.exists(committed):
                problems.append("missing from the repository: " + rel)
            elif not filecmp.cmp(committed, os.path.join(out, rel), shallow=False):
                problems.append("differs from its sources: " + rel)
        # a picture or sound that nothing generates has no source
        for folder in ("bmps", "sounds", os.path.join("dist", "icons")):
            for name in sorted(os.listdir(os.path.join(root, folder))):
                if os.path.join(folder, name) not in files:
                    problems.append("not generated from any source: %s/%s" % (folder, name))
    for problem in problems:
        print(problem)
    print("%d files checked, %d problems" % (len(files), len(problems)))
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
