#!/usr/bin/env python3
"""Whether an ARM program can start on the handheld's stock firmware (Linux 2.4, the old ABI, an ARM920T,
ARMv4T), from the file alone: the ELF header's flags are the old ABI's, no note asks for a later kernel, it
is static, and its code holds no instruction an ARMv4T lacks and no system call of another ABI.

    check_program.py PROGRAM   PROGRAM as linked, before strip: its mapping symbols tell code from data.
                               One "FAIL: ..." line per fault and status 1, or a summary and status 0.
"""
import re
import shutil
import struct
import subprocess
import sys

OBJDUMP = "arm-linux-gnueabi-objdump"
READELF = "arm-linux-gnueabi-readelf"
EM_ARM = 40
COND = r"(?:eq|ne|cs|hs|cc|lo|mi|pl|vs|vc|hi|ls|ge|lt|gt|le|al)?"

# What an ARM920T does not have, by mnemonic (with any condition): each row is one kind of fault.
LATER_INSTRUCTIONS = [
    ("blx, ARMv5", rf"blx{COND}"),
    ("clz, ARMv5", rf"clz{COND}"),
    ("ldrd/strd, ARMv5TE", rf"(?:ldr|str)d{COND}"),
    ("pld, ARMv5TE", r"pldw?"),
    ("ldrex/strex, ARMv6", rf"(?:ldr|str)ex[bhd]?{COND}"),
    ("a DSP multiply, ARMv5TE", rf"(?:smla[bt][bt]|smul[bt][bt]|smulw[bt]|smlaw[bt]|smlal[bt][bt]){COND}"),
    ("a saturating add, ARMv5TE", rf"(?:qadd|qsub|qdadd|qdsub){COND}"),
    ("a coprocessor instruction of ARMv5 and later", rf"(?:cdp2|ldc2l?|stc2l?|mcr2|mrc2|mcrr2?|mrrc2?){COND}"),
    ("an instruction of ARMv6 and later", rf"(?:dmb|dsb|isb|clrex|movw|movt|rev|rev16|revsh|rbit|sdiv|udiv"
     rf"|[su]xta?(?:b|h|b16)|bkpt|cps\w*|setend|srs\w*|rfe\w*|yield|wfe|wfi|sev){COND}"),
    ("a VFP or NEON instruction, for a processor with a floating-point unit", r"v[a-z][\w.]*"),
]
LATER_INSTRUCTIONS = [(kind, re.compile(pattern)) for kind, pattern in LATER_INSTRUCTIONS]
TLS_READ = re.compile(r"mrc" + COND + r"\s+(?:p?15), 0, \w+, cr13, cr0, \{3\}$")
SYSTEM_CALL = re.compile(r"(?:svc|swi)" + COND + r"\s+(?:0x)?([0-9a-f]+)$")
OLD_ABI_BASE, ARM_PRIVATE_BASE = 0x900000, 0x9F0000
ARM_SET_TLS = 0x9F0005  # Linux 2.6.12 and later; an ARM-private call qemu answers without the plugin seeing it

INSTRUCTION = re.compile(r"^\s*([0-9a-f]+):\t(\S+)\s*(.*)$")
FUNCTION = re.compile(r"^([0-9a-f]+) <(.+)>:$")


class Faults:
    """Places of each kind of fault, reported as one line per kind."""

    def __init__(self):
        self.places = {}

    def add(self, kind, address, function):
        self.places.setdefault(kind, []).append((address, function))

    def lines(self):
        for kind, places in self.places.items():
            functions = sorted({f for _, f in places})
            shown = ", ".join(functions[:4]) + (f" and {len(functions) - 4} more" if len(functions) > 4 else "")
            yield f"{len(places)} x {kind}, in {shown} (the first at 0x{places[0][0]:x})"


def not_arm_elf(header):
    """Why the file is no 32-bit little-endian ARM ELF file, or None."""
    if len(header) < 52 or header[:4] != b"\x7fELF" or header[4] != 1 or header[5] != 1:
        return "not a 32-bit little-endian ELF file"
    (machine,) = struct.unpack_from("<H", header, 18)
    return None if machine == EM_ARM else f"an ELF file for machine {machine}, not ARM"


def header_faults(path, header):
    faults = []
    (flags,) = struct.unpack_from("<I", header, 36)
    if flags & 0xFF000000:
        faults.append(
            f"ELF flags 0x{flags:08x} say EABI version {flags >> 24}, not the old ABI's 0"
            " (tools/handheld/set_oabi_flags.py sets 0x00000002)"
        )
    described = subprocess.run(["file", "-b", path], capture_output=True, text=True, check=True).stdout
    asks = re.search(r"for GNU/Linux [0-9.]+", described)
    if asks:
        faults.append(f"an ABI note (.note.ABI-tag) asks for a later kernel: file says '{asks.group(0)}'")
    if "dynamically linked" in described:
        faults.append("dynamically linked: the card holds no C library to load")
    return faults


def has_mapping_symbols(path):
    # The assemblers (GNU as, clang's) mark every run of code with $a or $t and every run of data in a code
    # section, literal pools, jump tables and .word alike, with $d; the linker keeps them and marks its own
    # stubs so. objdump shows a $d run as .word, so data cannot read as an instruction. strip removes them.
    symbols = subprocess.run([READELF, "-sW", path], capture_output=True, text=True, check=True).stdout
    return re.search(r" \$[at](?:\.\S*)?$", symbols, re.M) is not None


def code_faults(path):
    faults = Faults()
    counted = 0
    old_abi_calls = []
    function = "?"
    listing = subprocess.run(
        [OBJDUMP, "-d", "--no-show-raw-insn", path], capture_output=True, text=True, check=True
    ).stdout
    for line in listing.splitlines():
        named = FUNCTION.match(line)
        if named:
            function = named.group(2)
            continue
        m = INSTRUCTION.match(line)
        if not m or m.group(2).startswith("."):  # .word, .short, .byte: data marked by $d
            continue
        counted += 1
        address, mnemonic, operands = int(m.group(1), 16), m.group(2), m.group(3)
        text = f"{mnemonic}\t{operands}"
        for kind, pattern in LATER_INSTRUCTIONS:
            if pattern.fullmatch(mnemonic):
                faults.add(kind, address, function)
        if TLS_READ.match(text):
            faults.add("a read of the TLS register (mrc p15, 0, Rd, c13, c0, 3), ARMv6K", address, function)
        call = SYSTEM_CALL.match(text)
        if call:
            number = int(call.group(1), 16)
            if number == 0:
                faults.add("svc 0, the EABI system call (number in r7)", address, function)
            elif OLD_ABI_BASE <= number < ARM_PRIVATE_BASE:
                old_abi_calls.append(number - OLD_ABI_BASE)
            elif number == ARM_SET_TLS:
                faults.add("swi 0x9f0005, set_tls, which Linux 2.4 lacks", address, function)
            elif not ARM_PRIVATE_BASE <= number <= ARM_PRIVATE_BASE + 0x7FF:
                faults.add(f"swi 0x{number:x}, no system call of the old ABI", address, function)
    return faults, counted, old_abi_calls


def main():
    if len(sys.argv) != 2:
        print("usage: check_program.py PROGRAM", file=sys.stderr)
        return 2
    for tool in (OBJDUMP, READELF, "file"):
        if not shutil.which(tool):
            print(f"{tool} is missing (tools/deps.sh installs it)", file=sys.stderr)
            return 2
    path = sys.argv[1]
    try:
        with open(path, "rb") as f:
            header = f.read(52)
    except OSError as e:
        print(f"FAIL: {path}: {e.strerror}")
        return 1
    wrong = not_arm_elf(header)
    if wrong:
        print(f"FAIL: {path}: {wrong}")
        return 1
    faults = header_faults(path, header)
    summary = []
    if has_mapping_symbols(path):
        kinds, counted, calls = code_faults(path)
        faults += kinds.lines()
        summary.append(f"{counted} instructions, none an ARMv4T lacks")
        summary.append(
            f"{len(calls)} old-ABI system-call instructions (swi 0x900000+N)"
            + (f", N from {min(calls)} to {max(calls)}" if calls else "")
        )
    else:
        faults.append("no mapping symbols ($a, $d): check it before strip, or literal pools read as code")
    for fault in faults:
        print(f"FAIL: {path}: {fault}")
    if faults:
        return 1
    print(f"{path}: the old ABI's ELF flags, no ABI note, static; " + "; ".join(summary))
    return 0


if __name__ == "__main__":
    sys.exit(main())
