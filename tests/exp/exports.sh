#!/bin/sh
# Every symbol a library of the service offers the linker is a public exp_ operation, the exp_ state, or
# lives in exp_internal (or is the standard library's own), so that a game linking it cannot collide
# with it.
set -eu
# AddressSanitizer adds an __odr_asan. twin to every global variable; the name after it is what counts.
# The standard library's own are its templates as the library instantiates them (every build lists some,
# an unoptimised one many more): names nested in std (St), its allocator (Sa) and basic_string (Sb) or
# __gnu_cxx, qualified or not, the local classes of their functions (_ZZ), and the placement new and
# delete of <new>.
foreign=$("${NM:-nm}" --defined-only -g "$@" | sed -n 's/^[0-9a-fA-F]* [A-Za-z] //p' | sed 's/^__odr_asan\.//' | sort -u |
    grep -v -E '^(exp_|_ZZ?[0-9]+exp_|_ZZ?N[KVr]*[RO]?(12exp_internal|St|Sa|Sb|9__gnu_cxx)|_ZZ?St|_ZnwmPv$|_ZdlPvS_$|DW\.ref\.__gxx_personality_v0$)' || true)
if [ -n "$foreign" ]; then
    echo "symbols outside the exp_ prefix and the exp_internal namespace:"
    echo "$foreign" | c++filt
    exit 1
fi
