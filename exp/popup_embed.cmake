# Turns a file into a C++ source holding its bytes: cmake -DIN=file -DOUT=source -DNAME=symbol -P this.
file(READ "${IN}" hex HEX)
string(LENGTH "${hex}" digits)
math(EXPR size "${digits} / 2")
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
set(sixteen "")
foreach(i RANGE 15)
    string(APPEND sixteen "0x..,")
endforeach()
string(REGEX REPLACE "(${sixteen})" "\\1\n    " bytes "${bytes}")
file(WRITE "${OUT}.tmp" "// Generated at build time by exp/popup_embed.cmake; do not edit.
#include <cstddef>

namespace exp_internal {

extern const unsigned char ${NAME}_data[] = {
    ${bytes}0};
extern const std::size_t ${NAME}_size = ${size};

}  // namespace exp_internal
")
file(COPY_FILE "${OUT}.tmp" "${OUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUT}.tmp")
