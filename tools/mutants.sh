#!/usr/bin/env bash
# Plants small faults one at a time and says which tests catch them. Each line of the list (tools/mutants.txt
# by default) names a file, the text to find in it (exactly once), what to put instead and the tests to run
# (a ctest -R pattern), separated by tabs; \n, \t and \\ in the two texts stand for a newline, a tab and a
# backslash. For each line the fault goes into a scratch copy of the tree, which is built; its tests run,
# and when none fails the whole suite runs too; the file is restored. The table at the end says for each
# whether it was killed, and by what, or survived. Not part of CI: a first run builds the scratch copy
# whole, and a survivor costs a whole suite.
#
#   tools/mutants.sh [LIST [FIRST [LAST]]]     lines FIRST to LAST of the list only (counted without the
#                                              comments and blank lines), all by default
# MUTANTS_DIR keeps the scratch copy and its build between runs (default ~/.cache/tolvanda-mutants), so
# that later runs build only what each fault touches; MUTANTS_JOBS sets the build's and ctest's jobs (2).
set -euo pipefail
src=$(cd "$(dirname "$0")/.." && pwd)
list=$(realpath "${1:-$src/tools/mutants.txt}")
first=${2:-1}
last=${3:-1000000}
scratch=${MUTANTS_DIR:-$HOME/.cache/tolvanda-mutants}
jobs=${MUTANTS_JOBS:-2}
mkdir -p "$scratch/tree"

# Step 1. The scratch copy takes the tree as it is now, committed or not; unchanged files keep their times,
# so its build stays valid for them, and a file the tree no longer has (moved or removed) goes from it too.
(cd "$src" && git ls-files -z --cached --others --exclude-standard) | /usr/bin/python3 -c '
import os, shutil, sys
src, tree = sys.argv[1], sys.argv[2]
listed = set(rel for rel in sys.stdin.read().split("\0") if rel)
for base, _, names in os.walk(tree):
    for name in names:
        rel = os.path.relpath(os.path.join(base, name), tree)
        if rel not in listed:
            os.remove(os.path.join(base, name))
for rel in sorted(listed):
    here, there = os.path.join(src, rel), os.path.join(tree, rel)
    if not rel or not os.path.lexists(here):
        continue
    os.makedirs(os.path.dirname(there), exist_ok=True)
    if os.path.islink(here):
        if not os.path.islink(there) or os.readlink(there) != os.readlink(here):
            if os.path.lexists(there):
                os.remove(there)
            os.symlink(os.readlink(here), there)
        continue
    with open(here, "rb") as f:
        data = f.read()
    if os.path.exists(there) and not os.path.islink(there):
        with open(there, "rb") as f:
            if f.read() == data:
                continue
    shutil.copyfile(here, there)
    shutil.copymode(here, there)
' "$src" "$scratch/tree"
cmake -S "$scratch/tree" -B "$scratch/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >"$scratch/configure.log" ||
    { echo "mutants.sh: the scratch copy does not configure: $scratch/configure.log" >&2; exit 1; }
echo "building the scratch copy in $scratch/build" >&2
nice cmake --build "$scratch/build" -j"$jobs" >"$scratch/build.log" 2>&1 ||
    { echo "mutants.sh: the scratch copy does not build unchanged: $scratch/build.log" >&2; exit 1; }

# plant FILE FIND REPLACE: puts the fault into the scratch copy's file; false unless the text is there once.
plant() {
    /usr/bin/python3 - "$scratch/tree/$1" "$2" "$3" <<'PY'
import sys

def unescape(text):
    return text.replace("\\\\", "\0").replace("\\n", "\n").replace("\\t", "\t").replace("\0", "\\")

path, find, replace = sys.argv[1], unescape(sys.argv[2]), unescape(sys.argv[3])
with open(path, "rb") as f:
    text = f.read().decode("latin-1")
if text.count(find) != 1:
    sys.exit("found %d times in %s" % (text.count(find), path))
with open(path, "wb") as f:
    f.write(text.replace(find, replace).encode("latin-1"))
PY
}

# failed PATTERN: runs the tests matching PATTERN (all with an empty one) and prints those that failed.
failed() {
    local args=(-j"$jobs" --timeout 900 --no-tests=error)
    [ -n "$1" ] && args+=(-R "$1")
    (cd "$scratch/build" && ctest "${args[@]}" >"$scratch/ctest.log" 2>&1) && return 0
    local names
    names=$(sed -n 's/^[[:space:]]*[0-9]* - \(.*\) (.*)$/\1/p' "$scratch/ctest.log" | tr '\n' ' ')
    echo "${names:-ctest failed: $(grep -m1 -i 'error\|no tests' "$scratch/ctest.log")}"
}

# Step 2. One fault at a time.
rows=()
n=0
while IFS=$'\037' read -r file find replace tests || [ -n "$file" ]; do
    [ -z "$file" ] || [[ $file == \#* ]] && continue
    n=$((n + 1))
    [ "$n" -lt "$first" ] || [ "$n" -gt "$last" ] && continue
    echo "[$n] $file: $find -> $replace" >&2
    if ! why=$(plant "$file" "$find" "$replace" 2>&1); then
        rows+=("$n|$file|not planted|$why")
        continue
    fi
    if ! nice cmake --build "$scratch/build" -j"$jobs" >"$scratch/build.log" 2>&1; then
        verdict="killed"
        by="the build"
    else
        by=$(failed "$tests")
        verdict="killed"
        if [ -z "$by" ]; then
            by=$(failed "")
            [ -n "$by" ] && by="the whole suite: $by" || verdict="SURVIVED"
        fi
    fi
    cp "$src/$file" "$scratch/tree/$file"
    rows+=("$n|$file|$verdict|$by")
    echo "    $verdict ${by:+by $by}" >&2
done < <(tr '\t' '\037' <"$list")

# Step 3. The scratch copy is left as the tree is; its build catches up on the next run.
printf '\n%-4s %-34s %-11s %s\n' "#" "file" "verdict" "caught by"
killed=0
for row in "${rows[@]}"; do
    IFS='|' read -r num file verdict by <<<"$row"
    printf '%-4s %-34s %-11s %s\n' "$num" "$file" "$verdict" "$by"
    [ "$verdict" = killed ] && killed=$((killed + 1))
done
echo "$killed of ${#rows[@]} killed"
[ "$killed" -eq "${#rows[@]}" ]
