#!/usr/bin/env bash
# The launcher the installed command and tools/play.sh share, run in a fresh XDG_DATA_HOME with stand-ins
# on the PATH: an `id` that prints the login name the case gives, and a program that records where and
# how it was started.
#
#   launcher_test.sh SOURCE_TREE
set -euo pipefail
src=$(realpath "$1")
work=$(mktemp -d /tmp/tolvanda-launcher-XXXXXX)
trap 'rm -rf "$work"' EXIT

failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

# The program the launcher starts: it notes its folder and the scaling the launcher asked for.
cat >"$work/program" <<'EOF'
#!/bin/sh
echo "$PWD $SDL12COMPAT_WINDOW_SCALING $SDL12COMPAT_SCALE_METHOD" >"$PROGRAM_NOTE"
EOF
chmod +x "$work/program"

# launch CASE ID_OUTPUT ID_STATUS [OPTIONS...]: the launcher with a stand-in id printing ID_OUTPUT (printf
# escapes) and exiting with ID_STATUS, in a play directory of its own.
launch() {
    local name=$1 id_output=$2 id_status=$3
    shift 3
    mkdir -p "$work/$name/bin" "$work/$name/data"
    printf '#!/bin/bash\nprintf %q\nexit %d\n' "$id_output" "$id_status" >"$work/$name/bin/id"
    chmod +x "$work/$name/bin/id"
    (
        export PATH="$work/$name/bin:$PATH" XDG_DATA_HOME="$work/$name/data" PROGRAM_NOTE="$work/$name/note"
        source "$src/tools/launcher.sh"
        launcher_name=tolvanda
        launcher_version=0
        launcher_options "$@"
        launcher_start "$work/program" "$src/bmps" "$src/data" "$src/sounds"
    )
}

# The login name goes into exp.cfg on one line without control characters, whatever id prints.
names=(
    "plain|ana\n|ana"
    "a newline inside|ana\nname=root\n|ananame=root"
    "a tab, a carriage return, an escape and a delete|a\tn\r\033[1ma\177\n|an[1ma"
    "Latin-1 and UTF-8 letters stay|\xf1o\xf1o \xc3\xb1\n|$(printf '\xf1o\xf1o \xc3\xb1')"
)
n=0
for row in "${names[@]}"; do
    IFS='|' read -r what printed kept <<<"$row"
    launch "name$((++n))" "$printed" 0
    cfg=$work/name$n/data/tolvanda/exp.cfg
    expected=$(printf 'lang=Spanish\nname=%s\n.' "$kept")
    got=$(cat "$cfg"; echo .)
    [ "$got" = "$expected" ] || fail "$what: exp.cfg holds $(od -c "$cfg" | head -3)"
done

# No login name at all: a name for the greeting all the same.
launch noname "" 1
[ "$(cat "$work/noname/data/tolvanda/exp.cfg")" = "$(printf 'lang=Spanish\nname=player')" ] ||
    fail "without a login name: $(cat "$work/noname/data/tolvanda/exp.cfg")"

# The player's own exp.cfg is theirs: a later start leaves it as it is, and no temporary stays behind.
printf 'lang=Spanish\nname=Quenvar\n' >"$work/noname/data/tolvanda/exp.cfg"
launch noname "someone\n" 0
[ "$(cat "$work/noname/data/tolvanda/exp.cfg")" = "$(printf 'lang=Spanish\nname=Quenvar')" ] ||
    fail "a later start rewrote exp.cfg"
leftovers=$(find "$work/noname/data/tolvanda" -name 'exp.cfg.*')
[ -z "$leftovers" ] || fail "temporaries left: $leftovers"

# The program runs in the play directory, beside links to the pictures, fonts and sounds, at the scale
# asked for.
launch scaled "ana\n" 0 --scale 5
play=$work/scaled/data/tolvanda
[ "$(cat "$work/scaled/note")" = "$play 5 nearest" ] || fail "the program started as: $(cat "$work/scaled/note")"
[ "$(readlink "$play/bmps")" = "$src/bmps" ] && [ "$(readlink "$play/data")" = "$src/data" ] &&
    [ "$(readlink "$play/sounds")" = "$src/sounds" ] ||
    fail "the play directory's links: $(ls -l "$play")"

if [ "$failures" -gt 0 ]; then
    echo "$failures failed" >&2
    exit 1
fi
echo "launcher: every case passed"
