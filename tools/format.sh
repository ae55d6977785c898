#!/usr/bin/env bash
# Lays out every C and C++ source of the tree by .clang-format, in place.
#
#   tools/format.sh            rewrites the files that differ
#   tools/format.sh --check    rewrites nothing; lists what differs and fails when anything does
set -euo pipefail
cd "$(dirname "$0")/.."
mode=${1:-}
case $mode in
"" | --check) ;;
*)
    echo "usage: $0 [--check]" >&2
    exit 2
    ;;
esac
mapfile -t files < <(git ls-files -- 'game/*' 'ai/*' 'app/*' 'exp/*' 'tools/*' 'tests/*' 'bench/*' |
    grep -E '\.(cpp|h|c)$')
if [ "$mode" = --check ]; then
    clang-format --dry-run -Werror "${files[@]}"
else
    clang-format -i "${files[@]}"
fi
