# Shared by the runs in a real window (the end-to-end tests, the screenshot and measuring scripts): an Xvfb
# display, a play directory and the real program in a window on it, with taps given in the game's 320 x 240
# pixels. Sourced, not run: the caller calls begin_session (or a test's begin_test), which makes work (a
# temporary folder, removed with the session at exit) and sets shots (where screenshots go, work unless the
# caller changes it), and may set scale (the window's, 1 by default).
xvfb_pid=""
game_pid=""
window=""

# begin_session NAME. TOLVANDA_E2E_SHOTS=dir keeps the session's screenshots for a look.
begin_session() {
    work=$(mktemp -d "/tmp/tolvanda-$1-XXXXXX")
    shots=$work
    trap end_session EXIT
}

# begin_test NAME PROGRAM SOURCE_TREE: a test's session, with game and src the program and the source tree
# made absolute.
begin_test() {
    game=$(realpath "$2")
    src=$(realpath "$3")
    begin_session "$1"
}

end_session() {
    stop_session
    [ -n "${TOLVANDA_E2E_SHOTS:-}" ] && cp "$work"/*.png "$TOLVANDA_E2E_SHOTS"/ 2>/dev/null
    rm -rf "$work"
}

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# start_display WIDTHxHEIGHT. The display outlives its clients: by default an X server resets when its last
# client leaves, and a program that connects during that reset fails to start (a game started right after
# another ended did so about once in 25 tries).
start_display() {
    Xvfb -displayfd 3 -screen 0 "$1x24" -nolisten tcp -noreset 3>"$work/display" 2>/dev/null &
    xvfb_pid=$!
    for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
    [ -s "$work/display" ] || { echo "Xvfb did not start" >&2; return 1; }
    export DISPLAY=":$(cat "$work/display")"
    # A real X window, whatever driver the calling environment chose for other tests.
    export SDL_VIDEODRIVER=x11
}

# make_play_dir DIR USER_NAME SOURCE_TREE: the pictures, the sounds, the font and a user whose store lives
# in DIR.
make_play_dir() {
    mkdir -p "$1/data"
    ln -s "$3/bmps" "$1/bmps"
    ln -s "$3/sounds" "$1/sounds"
    ln -s "$3/data/pixelberry.ttf" "$1/data/"
    printf 'lang=Spanish\nname=%s\n' "$2" >"$1/exp.cfg"
}

# start_game PROGRAM PLAY_DIR [OPTION...]: runs it there with the options, scaled, and waits for its
# window. The caller may set game_audio (SDL's audio driver, dummy by default) and game_env (NAME=VALUE
# words for the game alone).
start_game() {
    local program=$1 dir=$2
    shift 2
    (cd "$dir" && SDL_AUDIODRIVER="${game_audio:-dummy}" SDL12COMPAT_WINDOW_SCALING="${scale:-1}" \
        SDL12COMPAT_SCALE_METHOD=nearest exec env ${game_env:-} "$program" "$@") &
    game_pid=$!
    window=""
    for _ in $(seq 100); do
        window=$(xdotool search --name '^Tolvanda$' 2>/dev/null | head -1) && [ -n "$window" ] && return 0
        kill -0 "$game_pid" 2>/dev/null || break
        sleep 0.1
    done
    if kill -0 "$game_pid" 2>/dev/null; then
        echo "no window" >&2
    else
        local status=0
        wait "$game_pid" || status=$?
        game_pid=""
        echo "no window: the program ended with status $status" >&2
    fi
    return 1
}

tap() {
    xdotool mousemove --window "$window" $(($1 * ${scale:-1})) $(($2 * ${scale:-1}))
    sleep 0.3
    xdotool click 1
}

shot() { import -window "$window" "$shots/$1.png"; }

# colour_at SHOT X Y: the colour at (X, Y) of the screenshot SHOT as "r g b".
colour_at() {
    convert "$shots/$1.png" -format "%[fx:int(255*p{$2,$3}.r)] %[fx:int(255*p{$2,$3}.g)] %[fx:int(255*p{$2,$3}.b)]" info:
}

key() { xdotool key --window "$window" "$@"; }

# end_game: waits up to ten seconds for the game to end of itself, and fails unless it ended with status 0.
end_game() {
    for _ in $(seq 100); do kill -0 "$game_pid" 2>/dev/null || break; sleep 0.1; done
    kill -0 "$game_pid" 2>/dev/null && fail "the game did not end"
    wait "$game_pid" || fail "the game ended with status $?"
    game_pid=""
}

stop_session() {
    # The game ends before its display does: an X server gone in the middle of its shutdown can leave
    # it hanging.
    if [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null; then
        for _ in $(seq 30); do kill -0 "$game_pid" 2>/dev/null || break; sleep 0.1; done
        kill -9 "$game_pid" 2>/dev/null || true
    fi
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
}

# open_game PROGRAM SOURCE_TREE [OPTION...]: the player "tester" with the tree's pictures, a 640 x 480
# display and the program's window on it, started with the options and settled for taps.
open_game() {
    make_play_dir "$work/play" tester "$2"
    start_display 640x480 || fail "Xvfb did not start"
    # In a sanitizer build, the X and GL libraries SDL loads and unloads keep blocks the leak check can no
    # longer name; the project's own leaks are checked by the tests on the dummy driver.
    export ASAN_OPTIONS="${ASAN_OPTIONS:-}${ASAN_OPTIONS:+:}detect_leaks=0"
    start_game "$1" "$work/play" "${@:3}" || fail "no window"
    sleep 1
}
