# Cross build for the stock GP2X: the ARM920T (ARMv4T) with Linux 2.4's old ABI, through the compiler
# that tools/handheld/sdk.sh puts in the handheld's folder (clang against a C library patched for that
# kernel, the C++ library's headers and a small runtime). The programs it makes run under
# qemu-arm -cpu ti925t.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR arm)

# The compiler checks' own projects need the folder too.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES TOLVANDA_SDK)
if(NOT TOLVANDA_SDK)
    message(FATAL_ERROR "the GP2X build needs -DTOLVANDA_SDK=<the gp2x folder of tools/handheld/sdk.sh>")
endif()
set(CMAKE_C_COMPILER ${TOLVANDA_SDK}/bin/cc)
set(CMAKE_CXX_COMPILER ${TOLVANDA_SDK}/bin/c++)
set(CMAKE_AR /usr/bin/llvm-ar-16)
set(CMAKE_RANLIB /usr/bin/llvm-ranlib-16)

# A cast that could make a misaligned word access is an error: on the handheld such a load faults or
# returns rotated bytes, while the emulator reads the word as x86-64 would, so no test would notice.
set(CMAKE_C_FLAGS_INIT "-Werror=cast-align")
set(CMAKE_CXX_FLAGS_INIT "-Werror=cast-align")

set(CMAKE_CROSSCOMPILING_EMULATOR /usr/bin/qemu-arm;-cpu;ti925t)

# Everything the program links comes from the handheld's folder.
set(CMAKE_FIND_ROOT_PATH ${TOLVANDA_SDK})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
