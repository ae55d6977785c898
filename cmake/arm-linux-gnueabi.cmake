# Cross build of the engine, the simulator, the store and their tests with Debian's armel compiler, run
# under qemu-arm (tools/arm/cross-test.sh): GoogleTest needs a C++ runtime that the GP2X program's
# (cmake/gp2x.cmake) leaves out, so the tests use Debian's, which needs ARMv5TE and a later kernel.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR arm)

set(TOLVANDA_ARM_SYSROOT /usr/arm-linux-gnueabi)
set(CMAKE_C_COMPILER arm-linux-gnueabi-gcc)
set(CMAKE_CXX_COMPILER arm-linux-gnueabi-g++)

# Our own code is made for the handheld's ARM920T (ARMv4T) and linked against Debian's armel libraries,
# which need ARMv5TE, so qemu emulates the nearest v5 core.
# A cast that could make a misaligned word access is an error here: on the handheld such a load faults
# or returns rotated bytes, while the emulator reads the word as x86-64 would, so no test would notice.
# The file interfaces are the 64-bit ones, as the 32-bit ones fail with EOVERFLOW on values that do not
# fit (directory offsets on ext4 already do under the emulator).
set(TOLVANDA_ARM_FLAGS "-mcpu=arm920t -marm -Werror=cast-align -D_FILE_OFFSET_BITS=64")
set(CMAKE_C_FLAGS_INIT "${TOLVANDA_ARM_FLAGS}")
set(CMAKE_CXX_FLAGS_INIT "${TOLVANDA_ARM_FLAGS}")

set(CMAKE_CROSSCOMPILING_EMULATOR /usr/bin/qemu-arm;-cpu;arm926;-L;${TOLVANDA_ARM_SYSROOT})

# Libraries and headers only from the cross toolchain, programs from the build machine.
set(CMAKE_FIND_ROOT_PATH ${TOLVANDA_ARM_SYSROOT})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Debian ships GoogleTest for the build machine only: the finder in cross/ compiles it from its sources.
if(NOT "${CMAKE_CURRENT_LIST_DIR}/cross" IN_LIST CMAKE_MODULE_PATH)
    list(PREPEND CMAKE_MODULE_PATH "${CMAKE_CURRENT_LIST_DIR}/cross")
endif()
