#!/usr/bin/env bash
# The handheld stage's checks that a program starts on the stock firmware (Linux 2.4, the old ABI, ARMv4T),
# each shown to pass a small old-ABI program and to fail one that breaks it; Debian's glibc armel program
# fails them all. The little programs are built here with the cross tools and run under qemu-arm.
#   program_checks_test.sh SOURCE_TREE      status 77 (skipped) without the cross tools or qemu-arm
set -euo pipefail
src=$(realpath "$1")
tools=$src/tools/handheld
for tool in arm-linux-gnueabi-gcc arm-linux-gnueabi-objdump arm-linux-gnueabi-readelf arm-linux-gnueabi-strip \
    qemu-arm; do
    command -v "$tool" >/dev/null || { echo "SKIP: $tool is missing (tools/deps.sh installs it)"; exit 77; }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
plugin=$("$tools/count_plugin.sh")

# program NAME ARCH CODE [FLAGS]: a static program that runs CODE, makes one of the game's marks (getppid
# with the magic number), writes "hola" and exits, all through old-ABI calls; its literal pool and a
# table in its code hold words that read as clz, ldrd, svc 0, blx and a TLS read. Its ELF flags are set
# to the old ABI's unless FLAGS is "eabi".
program() {
    local name=$1 arch=$2 code=$3
    cat >"$work/$name.S" <<EOS
    .syntax unified
    .text
    .global _start
_start:
$code
    ldr r0, =0x746f6c76
    mov r1, #1
    mov r2, #0
    mov r3, #0
    swi 0x900040
    mov r0, #1
    ldr r1, =msg
    mov r2, #5
    swi 0x900004
    ldr r3, =0xe16f0f11
    mov r0, #0
    swi 0x900001
    .ltorg
words: .word 0xe16f0f11, 0xe1c200d0, 0xef000000, 0xe12fff33, 0xee1d0f70
    .data
msg: .ascii "hola\n"
EOS
    arm-linux-gnueabi-gcc -march="$arch" -marm -nostdlib -static -o "$work/$name" "$work/$name.S"
    [ "${4:-}" = eabi ] || "$tools/set_oabi_flags.py" "$work/$name" >/dev/null
}

# expect_fault OUTPUT STATUS WANTED WHAT: the check that printed OUTPUT ended with status 1 and said WANTED.
expect_fault() {
    local output=$1 status=$2 wanted=$3 what=$4
    [ "$status" -eq 1 ] || fail "$what: status $status, not 1; it printed: $(cat "$output")"
    grep -qF -- "$wanted" "$output" || fail "$what: no line with '$wanted'; it printed: $(cat "$output")"
}

# check_program PROGRAM: runs the static check, its output in $work/out and its status in $status.
check_program() { status=0 && "$tools/check_program.py" "$1" >"$work/out" || status=$?; }
# run NAME CPU: runs a program under the plugin; its report in $work/NAME.calls, its status in $status.
run() {
    status=0
    # Braced, so that the shell's own note of a program killed by a signal goes to /dev/null too.
    { qemu-arm -cpu "$2" -plugin "$plugin,out=$work/$1.marks,calls=$work/$1.calls" "$work/$1" \
        >"$work/$1.stdout"; } 2>/dev/null || status=$?
}
check_run() { status=0 && "$tools/check_run.py" "$@" >"$work/out" || status=$?; }

# 1. The old-ABI program passes both checks: data in its code reads as data, swi 0x900000+N reaches the
# plugin as N, and the plugin's marks, which cost_report.py reads, are as before.
program good armv4t ""
check_program "$work/good"
[ "$status" -eq 0 ] || fail "the old-ABI program failed the static check: $(cat "$work/out")"
grep -qF "3 old-ABI system-call instructions (swi 0x900000+N), N from 1 to 64" "$work/out" ||
    fail "the static check's summary: $(cat "$work/out")"
run good ti925t
[ "$status" -eq 0 ] && [ "$(cat "$work/good.stdout")" = hola ] || fail "the old-ABI program did not run"
calls=$(sed 's/^end [0-9]\+$/end COUNT/' "$work/good.calls")
[ "$calls" = "$(printf 'syscall 1 1\nsyscall 4 1\nsyscall 64 1\nend COUNT')" ] || fail "the old-ABI calls: $calls"
check_run "$work/good.calls"
[ "$status" -eq 0 ] || fail "the old-ABI program's run failed its check: $(cat "$work/out")"
[ "$(awk '{print $1, $2, $3}' "$work/good.marks")" = "$(printf '1 0 0\n0 0 0')" ] ||
    fail "the marks: $(cat "$work/good.marks")"
python3 "$tools/cost_report.py" "$work/good.marks" >"$work/out"
grep -q "start-up, to the first frame: median" "$work/out" || fail "cost_report.py read the marks: $(cat "$work/out")"

# 2. The static check: each fault of the ELF file, and each instruction an ARMv4T lacks, alone in an old-ABI
# program (after its exit, never run).
cp "$work/good" "$work/stripped"
arm-linux-gnueabi-strip "$work/stripped"
check_program "$work/stripped"
expect_fault "$work/out" "$status" "no mapping symbols" "a stripped program"
program eabi armv4t "" eabi
check_program "$work/eabi"
expect_fault "$work/out" "$status" "ELF flags 0x05000200 say EABI version 5" "EABI flags"
while IFS='|' read -r arch instruction wanted; do
    program bad "$arch" "    b 1f
    $instruction
1:"
    check_program "$work/bad"
    expect_fault "$work/out" "$status" "1 x $wanted" "$instruction"
    [ "$(grep -c FAIL "$work/out")" -eq 1 ] && grep -q "in _start (the first at 0x" "$work/out" ||
        fail "$instruction: not its one fault, in _start: $(cat "$work/out")"
done <<'EOS'
armv5t|clz r0, r1|clz, ARMv5
armv5t|clzne r0, r1|clz, ARMv5
armv5t|blx r3|blx, ARMv5
armv5t|blxeq r3|blx, ARMv5
armv5te|ldrd r0, r1, [r2]|ldrd/strd, ARMv5TE
armv5te|strdgt r0, r1, [r2, #8]|ldrd/strd, ARMv5TE
armv5te|pld [r0]|pld, ARMv5TE
armv6k|ldrex r0, [r1]|ldrex/strex, ARMv6
armv6k|strexb r0, r1, [r2]|ldrex/strex, ARMv6
armv6k|ldrexd r0, r1, [r2]|ldrex/strex, ARMv6
armv5te|smlabt r0, r1, r2, r3|a DSP multiply, ARMv5TE
armv5te|smulwb r0, r1, r2|a DSP multiply, ARMv5TE
armv5te|smlaltbeq r0, r1, r2, r3|a DSP multiply, ARMv5TE
armv5te|qdsub r0, r1, r2|a saturating add, ARMv5TE
armv5te|qadd r0, r1, r2|a saturating add, ARMv5TE
armv4t|mrc p15, 0, r0, c13, c0, 3|a read of the TLS register
armv4t|svc 0|svc 0, the EABI system call
armv4t|swi 0x9f0005|swi 0x9f0005, set_tls
armv4t|swi 0x123|swi 0x123, no system call of the old ABI
armv7-a|dmb ish|an instruction of ARMv6 and later
armv7-a|movw r0, #1234|an instruction of ARMv6 and later
armv6|uxtb r0, r1|an instruction of ARMv6 and later
armv7-a|.fpu vfpv3; vadd.f64 d0, d1, d2|a VFP or NEON instruction
EOS

# 3. The run's check: a call Linux 2.4 lacks (openat, 322), the helper page (kuser_get_tls at 0xffff0fe0),
# an instruction an ARMv4T lacks run on one, and an EABI program, whose svc 0 reaches the plugin with r7.
program openat armv4t "    mvn r0, #99
    ldr r1, =msg
    mov r2, #0
    swi 0x900142"
run openat ti925t
check_run "$work/openat.calls"
expect_fault "$work/out" "$status" "system call 322, made once, is past Linux 2.4's last (225)" "openat"
program helper armv4t "    mvn r0, #0xf000
    sub r0, r0, #31
    mov lr, pc
    mov pc, r0"
run helper ti925t
check_run "$work/helper.calls"
expect_fault "$work/out" "$status" "code at 0xffff0fe0, in the kernel's helper page, ran once" "the helper page"
program clz armv5t "    clz r0, r1"
run clz ti925t
[ "$status" -eq 132 ] || fail "clz under -cpu ti925t: status $status, not an illegal instruction's 132"
check_run "$work/clz.calls"
expect_fault "$work/out" "$status" "the run did not end normally" "a run stopped by clz"
check_run "$work/none.calls"
expect_fault "$work/out" "$status" "No such file" "a missing report"
cat >"$work/svc0.S" <<'EOS'
    .global _start
_start:
    mov r7, #4
    mov r0, #1
    ldr r1, =msg
    mov r2, #5
    svc 0
    mov r7, #1
    mov r0, #0
    svc 0
msg: .ascii "hola\n"
EOS
arm-linux-gnueabi-gcc -march=armv4t -marm -nostdlib -static -o "$work/svc0" "$work/svc0.S"
run svc0 ti925t
[ "$(grep syscall "$work/svc0.calls")" = "$(printf 'syscall 1 1\nsyscall 4 1')" ] ||
    fail "svc 0 with r7: $(cat "$work/svc0.calls")"

# 4. Debian's glibc program fails every check: EABI flags, an ABI note for Linux 3.2, ARMv5TE instructions,
# svc 0; calls Linux 2.4 lacks and the helper page; on an ARMv4T it stops.
printf '#include <stdio.h>\nint main(void) { puts("hola"); return 0; }\n' >"$work/glibc.c"
arm-linux-gnueabi-gcc -static -O2 -o "$work/glibc" "$work/glibc.c"
check_program "$work/glibc"
for wanted in "say EABI version 5" "for GNU/Linux 3.2.0" "x blx, ARMv5" "x clz, ARMv5" "x ldrd/strd, ARMv5TE" \
    "x svc 0, the EABI system call"; do
    expect_fault "$work/out" "$status" "$wanted" "the glibc program's static check"
done
run glibc arm926
check_run "$work/glibc.calls"
for wanted in "system call 248," "system call 256," "system call 397," "in the kernel's helper page"; do
    expect_fault "$work/out" "$status" "$wanted" "the glibc program's run"
done
run glibc ti925t
check_run "$work/glibc.calls"
expect_fault "$work/out" "$status" "the run did not end normally" "the glibc program on an ARMv4T"

# 5. The flags' setter writes 0x00000002 and refuses, leaving the file as it was, what is not a 32-bit
# little-endian ARM ELF file.
program flags armv4t "" eabi
"$tools/set_oabi_flags.py" "$work/flags" >"$work/out" || fail "set_oabi_flags.py: $(cat "$work/out")"
grep -qF "ELF flags 0x05000200 -> 0x00000002" "$work/out" || fail "set_oabi_flags.py said: $(cat "$work/out")"
arm-linux-gnueabi-readelf -h "$work/flags" >"$work/out"
grep -qE 'Flags: +0x2,' "$work/out" || fail "the flags were not set to 0x2: $(grep Flags "$work/out")"
file -b "$work/flags" >"$work/out"
if grep -q EABI "$work/out"; then fail "file still says EABI: $(cat "$work/out")"; fi
cp "$work/flags" "$work/big-endian" && printf '\x02' | dd of="$work/big-endian" bs=1 seek=5 conv=notrunc 2>/dev/null
cp "$work/flags" "$work/x86" && printf '\x03' | dd of="$work/x86" bs=1 seek=18 conv=notrunc 2>/dev/null
cp "$(type -P true)" "$work/host"
printf 'hola\n' >"$work/text"
for refused in big-endian x86 host text; do
    cp "$work/$refused" "$work/before"
    if "$tools/set_oabi_flags.py" "$work/$refused" 2>/dev/null; then fail "set_oabi_flags.py took $refused"; fi
    cmp -s "$work/before" "$work/$refused" || fail "set_oabi_flags.py changed $refused"
done
echo PASS
