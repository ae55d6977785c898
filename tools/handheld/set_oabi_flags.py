#!/usr/bin/env python3
"""Marks a linked ARM program as the old ABI's: its ELF header's flags become 0x00000002 (EABI version 0,
entry point given), in place. clang's assembler writes EABI version 5 there whatever the calling convention.
The handheld's 2.4 kernel ignores the flags, and qemu-arm 7.2 picks a system call's structure layout from
the form of its swi; the flags are what `file`, readelf and check_program.py read to tell the ABI.

    set_oabi_flags.py PROGRAM      one line on success; refuses what is not a 32-bit little-endian ARM ELF
"""
import struct
import sys

OLD_ABI_FLAGS = 0x00000002
EM_ARM = 40
E_MACHINE, E_FLAGS = 18, 36  # offsets in a 32-bit ELF header
HEADER_SIZE = 52


def main():
    if len(sys.argv) != 2:
        print("usage: set_oabi_flags.py PROGRAM", file=sys.stderr)
        return 2
    path = sys.argv[1]
    try:
        with open(path, "r+b") as f:
            header = f.read(HEADER_SIZE)
            if len(header) < HEADER_SIZE or header[:4] != b"\x7fELF":
                print(f"{path}: not an ELF file", file=sys.stderr)
                return 1
            if header[4] != 1 or header[5] != 1:
                print(f"{path}: not a 32-bit little-endian ELF file", file=sys.stderr)
                return 1
            (machine,) = struct.unpack_from("<H", header, E_MACHINE)
            if machine != EM_ARM:
                print(f"{path}: an ELF file for machine {machine}, not ARM ({EM_ARM})", file=sys.stderr)
                return 1
            (old,) = struct.unpack_from("<I", header, E_FLAGS)
            f.seek(E_FLAGS)
            f.write(struct.pack("<I", OLD_ABI_FLAGS))
    except OSError as e:
        print(f"{path}: {e.strerror}", file=sys.stderr)
        return 1
    print(f"{path}: ELF flags 0x{old:08x} -> 0x{OLD_ABI_FLAGS:08x} (the old ABI)")
    return 0


if __name__ == "__main__":
    sys.exit(main())
