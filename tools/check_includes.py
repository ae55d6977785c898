#!/usr/bin/env python3
"""Checks the program's #include lines: no room of app/ includes a room it may not (the rooms and
what each may include are written in app/CMakeLists.txt), and no circle of includes joins the modules
of app/. A module is a header with the sources that implement it: a .cpp belongs to the header of its
own name, or else to the first header it includes from its own folder (its own, by the rule that a
source includes its header first).

    tools/check_includes.py [SOURCE_TREE]

Prints each fault and exits 1 when there is any."""

import os
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)
RULE = re.compile(r"^#\s+room (\S+) may include:(.*)$", re.M)
FOLDERS = ("app",)


def read_rules(root):
    """{room: set of rooms it may include}; the top of app/ is the room "top"."""
    with open(os.path.join(root, "app", "CMakeLists.txt"), encoding="utf-8") as f:
        text = f.read()
    rules = {room: set(others.split()) for room, others in RULE.findall(text)}
    if not rules:
        sys.exit("check_includes: app/CMakeLists.txt lists no rooms")
    return rules


def room_of(path):
    """The room of a path under app/: its folder, or "top" for app/ itself."""
    parts = path.split("/")
    return parts[1] if len(parts) > 2 else "top"


def sources(root):
    for folder in FOLDERS:
        for directory, _, names in os.walk(os.path.join(root, folder)):
            for name in sorted(names):
                if name.endswith((".h", ".cpp", ".c")):
                    full = os.path.join(directory, name)
                    yield os.path.relpath(full, root).replace(os.sep, "/")


def module_of(path, includes, headers):
    stem, ext = os.path.splitext(path)
    if ext == ".h" or stem + ".h" in headers:
        return stem
    folder = os.path.dirname(path)
    for header in includes:
        if os.path.dirname(header) == folder and header in headers:
            return os.path.splitext(header)[0]
    return stem


def find_circle(graph):
    """One circle of the graph as a list of nodes, or None."""
    state = {}
    for start in sorted(graph):
        if start in state:
            continue
        stack = [(start, iter(sorted(graph[start])))]
        path = [start]
        state[start] = 1
        while stack:
            node, edges = stack[-1]
            nxt = next(edges, None)
            if nxt is None:
                state[node] = 2
                stack.pop()
                path.pop()
            elif state.get(nxt) == 1:
                ring = path[path.index(nxt):]
                first = ring.index(min(ring))  # told from its least module, whichever way it was found
                ring = ring[first:] + ring[:first]
                return ring + [ring[0]]
            elif nxt not in state:
                state[nxt] = 1
                stack.append((nxt, iter(sorted(graph.get(nxt, ())))))
                path.append(nxt)
    return None


def check(root):
    rules = read_rules(root)
    files = list(sources(root))
    headers = {f for f in files if f.endswith(".h")}
    includes = {}
    for f in files:
        with open(os.path.join(root, f), encoding="latin-1") as source:
            includes[f] = [h for h in INCLUDE.findall(source.read()) if h.split("/")[0] in FOLDERS]
    faults = []
    graph = {}
    for f in files:
        module = module_of(f, includes[f], headers)
        graph.setdefault(module, set())
        for header in includes[f]:
            if header not in headers:
                faults.append(f"{f}: includes {header}, which is not in the tree")
                continue
            target = os.path.splitext(header)[0]
            if target != module:
                graph[module].add(target)
            if f.startswith("app/") and header.startswith("app/"):
                mine, theirs = room_of(f), room_of(header)
                if mine not in rules:
                    faults.append(f"{f}: room {mine} is not listed in app/CMakeLists.txt")
                elif theirs != mine and theirs not in rules[mine] and "every" not in rules[mine]:
                    faults.append(f"{f}: room {mine} may not include {header} (room {theirs})")
    while True:
        circle = find_circle(graph)
        if circle is None:
            break
        faults.append("include circle: " + " -> ".join(circle))
        graph[circle[0]].discard(circle[1])  # report each circle once, then look for another
    return faults


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..")
    faults = check(os.path.abspath(root))
    for fault in faults:
        print("FAIL: " + fault)
    if faults:
        return 1
    print("PASS: every include keeps to its room, and no include circle joins modules")
    return 0


if __name__ == "__main__":
    sys.exit(main())
