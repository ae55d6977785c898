#!/usr/bin/env python3
"""Whether a run under qemu-arm asked for nothing the handheld's Linux 2.4 lacks, from the report that
count_insns.c writes given calls=FILE: every system call is numbered 225 (readahead, 2.4's last on ARM) or
below, and no code ran at the kernel's helper page (0xffff0000 and above, added in 2.6.12).

    check_run.py REPORT...     one report per run; one "FAIL: ..." line per fault and status 1, or one
                               summary line per report and status 0
"""
import sys

LAST_CALL = 225


def times(n):
    return "once" if n == 1 else f"{n} times"


def check(path):
    """The faults of one report and, when there are none, its summary."""
    try:
        with open(path) as f:
            rows = [line.split() for line in f if line.strip()]
    except OSError as e:
        return [e.strerror], None
    faults = []
    calls = {}
    ended = False
    for row in rows:
        try:
            if row[0] == "syscall" and len(row) == 3:
                calls[int(row[1])] = int(row[2])
            elif row[0] == "helper" and len(row) == 3:
                faults.append(f"code at {row[1]}, in the kernel's helper page, ran {times(int(row[2]))}")
            elif row[0] == "end" and len(row) == 2:
                ended = True
            else:
                raise ValueError
        except ValueError:
            return [f"not a report of count_insns.c: {' '.join(row)}"], None
    if not ended:
        # The plugin writes the report as qemu exits; a program killed by a signal leaves it empty.
        faults.append("the run did not end normally (killed by a signal, an illegal instruction for one)")
    for number, made in sorted(calls.items()):
        if not 0 <= number <= LAST_CALL:
            faults.append(f"system call {number}, made {times(made)}, is past Linux 2.4's last ({LAST_CALL})")
    numbers = ", ".join(str(n) for n in sorted(calls))
    return faults, f"{sum(calls.values())} system calls, numbered {numbers}; nothing at the helper page"


def main():
    if len(sys.argv) < 2:
        print("usage: check_run.py REPORT...", file=sys.stderr)
        return 2
    failed = False
    for path in sys.argv[1:]:
        faults, summary = check(path)
        for fault in faults:
            print(f"FAIL: {path}: {fault}")
        if faults:
            failed = True
        else:
            print(f"{path}: {summary}")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
