# A private apt set-up reading the machine's configured Debian archive with its source entries added,
# for tools/handheld's scripts; the machine's own apt configuration is left as it is. Sourced.
#   debian_apt DIR      writes DIR/sources.list, fetches the indexes into DIR and sets apt_options

debian_apt() {
    local dir=$1 f
    mkdir -p "$dir/lists/partial" "$dir/cache/archives/partial"
    {
        # deb822 stanzas signed with Debian's archive key.
        for f in /etc/apt/sources.list.d/*.sources; do
            [ -f "$f" ] || continue
            awk '
                function flush() {
                    if (types ~ /(^| )deb( |$)/ && key ~ /debian-archive-keyring/)
                        for (i = 1; i <= n; i++) {
                            printf "deb-src [signed-by=%s] %s %s %s\n", key, uri, suite[i], comps
                            printf "deb [arch=amd64 signed-by=%s] %s %s %s\n", key, uri, suite[i], comps
                        }
                    types = uri = comps = key = ""; n = 0
                }
                /^[ \t]*$/ { flush(); next }
                /^#/ { next }
                /^Types:/ { types = $0; sub(/^Types:[ \t]*/, "", types) }
                /^URIs:/ { uri = $2 }
                /^Suites:/ { n = 0; for (i = 2; i <= NF; i++) suite[++n] = $i }
                /^Components:/ { comps = $0; sub(/^Components:[ \t]*/, "", comps) }
                /^Signed-By:/ { key = $2 }
                END { flush() }' "$f"
        done
        # One-line entries of the Debian archive.
        if [ -f /etc/apt/sources.list ]; then
            sed -n 's|^deb \(\[[^]]*\] \)\?\(https\?://[^ ]*debian\.org/debian[^ ]*\) \(.*\)$|deb-src \2 \3\ndeb [arch=amd64] \2 \3|p' \
                /etc/apt/sources.list
        fi
    } >"$dir/sources.list"
    [ -s "$dir/sources.list" ] || { echo "no Debian archive is configured in /etc/apt" >&2; return 1; }
    apt_options=(-q -o "Dir::Etc::SourceList=$dir/sources.list" -o Dir::Etc::SourceParts=/dev/null
        -o "Dir::State::Lists=$dir/lists" -o "Dir::Cache=$dir/cache"
        -o APT::Architectures::=amd64 -o APT::Sandbox::User=root)
    apt-get "${apt_options[@]}" update >&2
}

# check_sum FILE SHA256 LIST: stops unless FILE has the SHA-256 that LIST pins.
check_sum() {
    local got
    got=$(sha256sum "$1" | cut -d' ' -f1)
    [ "$got" = "$2" ] || { echo "$1 has SHA-256 $got, $3 pins $2" >&2; exit 1; }
}
