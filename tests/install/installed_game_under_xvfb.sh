#!/usr/bin/env bash
# The installed game as a player meets it: the commands' options, the menu in a real X window, the play
# directory made in a fresh HOME, and one logged match of the simulator.
#
#   installed_game_under_xvfb.sh SOURCE_TREE BUILD_DIR   installs BUILD_DIR under an odd prefix in a
#                                                        DESTDIR tree and checks that
#   installed_game_under_xvfb.sh SOURCE_TREE             checks the commands installed in /usr/games
set -euo pipefail
src=$(realpath "$1")

scale=2
source "$src/tools/xvfb_session.sh"
begin_session installed

if [ $# -ge 2 ]; then
    prefix=/opt/tolvanda-test
    DESTDIR=$work/stage cmake --install "$2" --prefix "$prefix" >/dev/null
    games=$work/stage$prefix/games
else
    games=/usr/games
fi
share=$(realpath "$games/../share")
[ -x "$games/tolvanda" ] && [ -x "$games/tolvanda-sim" ] || fail "no tolvanda and tolvanda-sim in $games"
version=$(sed -n 's/.*<release version="\([^"]*\)".*/\1/p' "$share/metainfo/org.example.tolvanda.metainfo.xml" | head -1)

# run NAME ARGS...: the status, standard output and standard error of one run, in $work/NAME.*
run() {
    local name=$1
    shift
    set +e
    "$@" >"$work/$name.out" 2>"$work/$name.err" </dev/null
    echo $? >"$work/$name.status"
    set -e
}
expect() {  # expect NAME STATUS OUT_LINES ERR_LINES FIRST_LINE_PREFIX (of stdout, or of stderr when empty)
    local got out err first
    got=$(cat "$work/$1.status")
    out=$(wc -l <"$work/$1.out")
    err=$(wc -l <"$work/$1.err")
    [ "$got" = "$2" ] || fail "$1: status $got, not $2"
    if [ "$3" = "+" ]; then [ "$out" -gt 1 ] || fail "$1: $out lines on standard output"
    else [ "$out" = "$3" ] || fail "$1: $out lines on standard output, not $3"; fi
    [ "$err" = "$4" ] || fail "$1: $err lines on standard error, not $4"
    if [ "$out" -gt 0 ]; then first=$(head -1 "$work/$1.out"); else first=$(head -1 "$work/$1.err"); fi
    [[ $first == "$5"* ]] || fail "$1: begins '$first', not '$5'"
}

# Step 1. The options of both commands, as Linux commands answer them.
for command in tolvanda tolvanda-sim; do
    run help "$games/$command" --help
    expect help 0 + 0 "usage: $command "
    # every option of the usage line has its own line in the help
    for option in $(head -1 "$work/help.out" | grep -o '\[--[a-z0-9]*' | tr -d '['); do
        [ "$(grep -c "^  $option\b" "$work/help.out")" = 1 ] || fail "$command --help: no line for $option"
    done
    run version "$games/$command" --version
    expect version 0 1 0 "$command $version"
    [ "$(cat "$work/version.out")" = "$command $version" ] || fail "$command --version: $(cat "$work/version.out")"
    # what was wrong, then the usage line
    for wrong in --bogus -x extra; do
        run wrong "$games/$command" "$wrong"
        expect wrong 2 0 2 "$command: unknown option '$wrong'"
        [[ $(sed -n 2p "$work/wrong.err") == "usage: $command "* ]] || fail "$command $wrong: no usage line"
    done
done
for wrong in "--scale 0" "--scale 9" "--scale x" "--scale" "--scale=12"; do
    # shellcheck disable=SC2086
    run wrong "$games/tolvanda" $wrong
    expect wrong 2 0 2 "tolvanda: "
    grep -q "scale" "$work/wrong.err" || fail "tolvanda $wrong: the message does not name the scale"
done

# Step 2. The game in a window, from a fresh HOME: the menu shows, and the play directory is made.
export HOME=$work/home
unset XDG_DATA_HOME
mkdir -p "$HOME"
start_display 1024x768 || fail "Xvfb did not start"
export SDL_AUDIODRIVER=dummy
export ASAN_OPTIONS="${ASAN_OPTIONS:-}${ASAN_OPTIONS:+:}detect_leaks=0"
"$games/tolvanda" --scale "$scale" &
game_pid=$!
for _ in $(seq 300); do
    window=$(xdotool search --name '^Tolvanda$' 2>/dev/null | head -1) && [ -n "$window" ] && break
    sleep 0.1
done
[ -n "$window" ] || fail "no window"
sleep 1.5
shot menu
[ "$(identify -format %wx%h "$work/menu.png")" = 640x480 ] || fail "the window is not twice 320 x 240"
# The colour at (x, y) of the handheld's screen as "r g b", and whether it is within 8 of "r g b".
colour_at() {
    local x=$(($2 * scale)) y=$(($3 * scale))
    convert "$work/$1.png" -format "%[fx:int(255*p{$x,$y}.r)] %[fx:int(255*p{$x,$y}.g)] %[fx:int(255*p{$x,$y}.b)]" info:
}
near() {
    local r g b
    read -r r g b <<<"$(colour_at "$1" "$2" "$3")"
    [ $((r - $4)) -le 8 ] && [ $(($4 - r)) -le 8 ] && [ $((g - $5)) -le 8 ] && [ $(($5 - g)) -le 8 ] &&
        [ $((b - $6)) -le 8 ] && [ $(($6 - b)) -le 8 ]
}
near menu 150 45 238 161 24 || fail "no golden title: $(colour_at menu 150 45)"
near menu 30 181 180 40 32 || fail "no red quit button: $(colour_at menu 30 181)"
near menu 235 178 32 141 57 || fail "no green play button: $(colour_at menu 235 178)"
kill "$game_pid"
wait "$game_pid" 2>/dev/null || true
game_pid=""

play=$HOME/.local/share/tolvanda
[ "$(readlink -f "$play/bmps")" = "$share/games/tolvanda/bmps" ] || fail "bmps: $(readlink "$play/bmps")"
[ "$(readlink -f "$play/data")" = "$share/games/tolvanda/data" ] || fail "data: $(readlink "$play/data")"
[ -s "$play/data/pixelberry.ttf" ] || fail "the font is not reachable from the play directory"
[ -s "$play/sounds/carta.wav" ] || fail "the sounds are not reachable from the play directory"
[ "$(cat "$play/exp.cfg")" = "$(printf 'lang=Spanish\nname=%s' "$(id -un)")" ] || fail "exp.cfg: $(cat "$play/exp.cfg")"
ls "$play"/*_tolvanda/exp.dat >/dev/null 2>&1 || fail "no achievement store in the play directory"

# Step 3. Later runs keep the player's exp.cfg; XDG_DATA_HOME moves the play directory. Without a display
# the program stops at once, after the launcher's work.
printf 'lang=Spanish\nname=Quenvar\n' >"$play/exp.cfg"
run again env DISPLAY= "$games/tolvanda"
[ "$(sed -n 2p "$play/exp.cfg")" = name=Quenvar ] || fail "a second run rewrote exp.cfg"
run elsewhere env DISPLAY= XDG_DATA_HOME="$work/xdg" "$games/tolvanda" --scale 1
[ -e "$work/xdg/tolvanda/exp.cfg" ] && [ -L "$work/xdg/tolvanda/bmps" ] || fail "XDG_DATA_HOME is not honoured"

# Step 4. One logged match of the simulator, from start to its end.
run sim "$games/tolvanda-sim" --seed 7 --log
expect sim 0 + 0 "MATCH 1 first="
[ "$(grep -c '^MATCH ' "$work/sim.out")" = 1 ] || fail "not one match in the log"
grep -Eq '^(WIN [0-9]|STUCK$)' "$work/sim.out" || fail "the log does not end the match"
echo "installed game checked in $games"
