#!/usr/bin/env python3
"""Switching counts of scalar signals from a VCD file, the way power and
toggle counting define them, to the end time END (in the VCD's timescale
units, printed in UNIT_TICKS per printed unit):

  vcd_levels.py [--from-x] FILE END TICKS_PER_UNIT NAME...

For each name one line "NAME to0 to1 tc ti t1 t0 tx": changes to 0 and to
1 ('0'/'L' and '1'/'H'), full transitions between low and high (directly
or through an unknown level), excursions to an unknown level and back to
the same level, and the time at 1, at 0 and at an unknown level. The
bits of a vector v[3:0] are named v(3) to v(0). With
--from-x every node starts at an unknown level (Verilog nets), so that a
first value at time 0 is a change."""
import sys


def level(v):
    v = v.upper()
    if v in ("0", "L"):
        return 0
    if v in ("1", "H"):
        return 1
    return 2


def main(argv):
    from_x = argv[0] == "--from-x"
    if from_x:
        argv = argv[1:]
    path, end, per = argv[0], int(argv[1]), int(argv[2])
    names = argv[3:]
    ids = {}
    changes = {}
    now = 0
    with open(path) as f:
        for raw in f:
            line = raw.strip()
            if line.startswith("$var"):
                w = line.split()
                width, ident, ref = int(w[2]), w[3], w[4]
                if width == 1 and ref in names:
                    ids[ident] = [ref]
                    changes[ref] = []
                elif width > 1 and "[" in ref:
                    # A vector "v[3:0]": its bits, left first, named v(3).
                    base, bounds = ref.split("[")
                    left, right = (int(x) for x in bounds.rstrip("]").split(":"))
                    step = -1 if left > right else 1
                    bits = [base + "(%d)" % (left + i * step) for i in range(width)]
                    ids[ident] = bits
                    for b in bits:
                        changes[b] = []
            elif line.startswith("#"):
                now = int(line[1:])
            elif line and line[0] in "01xXzZuUwWlLhH-" and line[1:] in ids:
                changes[ids[line[1:]][0]].append((now, line[0]))
            elif line and line[0] in "bB" and line.split()[-1] in ids:
                bits = ids[line.split()[-1]]
                value = line.split()[0][1:].rjust(len(bits), "0")
                for b, v in zip(bits, value):
                    seq = changes[b]
                    if not seq or seq[-1][1] != v:
                        seq.append((now, v))
    for name in names:
        seq = [c for c in changes[name] if c[0] <= end]
        if from_x:
            seq = [(0, "x")] + seq
        to0 = to1 = tc = ti = 0
        at = [0, 0, 0]
        cur, last = level(seq[0][1]), seq[0][0]
        before_x = None
        for t, v in seq[1:]:
            n = level(v)
            if n == cur:
                continue
            if n == 0:
                to0 += 1
            elif n == 1:
                to1 += 1
            if n != 2 and cur != 2:
                tc += 1
            elif n != 2 and cur == 2 and before_x is not None:
                if before_x == n:
                    ti += 1
                else:
                    tc += 1
            if n == 2:
                before_x = cur
            at[cur] += t - last
            cur, last = n, t
        at[cur] += end - last
        print(name, to0, to1, tc, ti, at[1] // per, at[0] // per, at[2] // per)


if __name__ == "__main__":
    main(sys.argv[1:])
