# The game's launcher, sourced by tools/play.sh and by the installed tolvanda command: its options, the
# player's own play directory, and the start of the program there.
#
# The caller sets launcher_name (how usage lines call it) and launcher_version, then calls
# launcher_options "$@" and launcher_start PROGRAM PICTURES_DIR FONTS_DIR SOUNDS_DIR.

launcher_scale=3

launcher_usage() { echo "usage: $launcher_name [--scale N] [--help] [--version]"; }

# What was wrong, then the usage line, on standard error; status 2.
launcher_refuse() {
    echo "$launcher_name: $1" >&2
    launcher_usage >&2
    exit 2
}

# Sets launcher_scale; answers --help and --version itself and refuses anything else with status 2.
launcher_options() {
    while [ $# -gt 0 ]; do
        case $1 in
        --scale)
            [ $# -ge 2 ] || launcher_refuse "--scale needs a number"
            launcher_scale=$2
            shift 2
            ;;
        --scale=*)
            launcher_scale=${1#--scale=}
            shift
            ;;
        -h | --help)
            launcher_usage
            cat <<EOF
Starts the card game of fifteen in a window, scaled up from the handheld's 320 x 240 pixels.

  --scale N    the window at N times the handheld's size, a whole number from 1 to 8 (default 3)
  --help       print this help and exit
  --version    print the version and exit

The game runs from \${XDG_DATA_HOME:-~/.local/share}/tolvanda, which links to the pictures, fonts and
sounds and keeps exp.cfg (the name the greeting shows), tolvanda.cfg (the menu's settings, sound and
volume) and the achievements earned.
EOF
            exit 0
            ;;
        --version)
            echo "tolvanda $launcher_version"
            exit 0
            ;;
        *)
            launcher_refuse "unknown option '$1'"
            ;;
        esac
    done
    case $launcher_scale in
    [1-8]) ;;
    *)
        launcher_refuse "the scale is a whole number from 1 to 8, not '$launcher_scale'"
        ;;
    esac
}

# launcher_start PROGRAM PICTURES_DIR FONTS_DIR SOUNDS_DIR: sets up the play directory and runs PROGRAM
# there.
launcher_start() {
    local play_dir=${XDG_DATA_HOME:-$HOME/.local/share}/tolvanda
    mkdir -p "$play_dir"
    ln -sfn "$2" "$play_dir/bmps"
    ln -sfn "$3" "$play_dir/data"
    ln -sfn "$4" "$play_dir/sounds"
    # The player's settings for the achievement service, written once and then left to the player. The
    # login name comes from outside: it goes in as data, on one line, without control characters, and the
    # file appears whole or not at all.
    if [ ! -e "$play_dir/exp.cfg" ]; then
        local name
        name=$(id -un 2>/dev/null | tr -d '[:cntrl:]' || true)
        local partial
        partial=$(mktemp "$play_dir/exp.cfg.XXXXXX")
        printf 'lang=Spanish\nname=%s\n' "${name:-player}" >"$partial"
        chmod "$(printf %o $((0666 & ~$(umask))))" "$partial"
        mv -f "$partial" "$play_dir/exp.cfg"
    fi

    cd "$play_dir"
    # The SDL 1.2 layer over SDL2 scales the window by whole pixels, keeping them sharp.
    export SDL12COMPAT_WINDOW_SCALING=$launcher_scale
    export SDL12COMPAT_SCALE_METHOD=nearest
    exec "$1"
}
