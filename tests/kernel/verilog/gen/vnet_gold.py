#!/usr/bin/env python3
"""Writes the golden files of the net value, gate and UDP tests with Icarus
Verilog.

  resolve.txt  <net type> <byte a> <byte b> <%v of the net>   two drivers
               `assign (s0, s1) n = v` on one net of that type; bytes in
               hex as this system encodes the drivers' values
  gates.txt    <gate> <input bytes...> <%v of the output>   one gate per
               row, its inputs driven at the given bytes
  udp.txt      "def <udp> <inputs> seq|comb <initial> <table text>", then
               "step <udp> <input values> <%b of the output>" per step

Run from anywhere: python3 vnet_gold.py [output folder]; the folder
defaults to tests/kernel/verilog/vnet_data. check_vnet_golden.sh writes to
a fresh one and compares.
"""
import os
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "..", "vnet_data")
S0 = {0: "highz0", 3: "weak0", 5: "pull0", 6: "strong0", 7: "supply0"}
S1 = {0: "highz1", 3: "weak1", 5: "pull1", 6: "strong1", 7: "supply1"}
LEVELS = [0, 3, 5, 6, 7]
NET_TYPES = [(260, "wire"), (261, "wand"), (262, "wor"), (263, "tri"), (264, "triand"),
             (265, "trior"), (266, "tri0"), (267, "tri1"), (269, "supply0"), (270, "supply1")]


def run(src):
    with tempfile.TemporaryDirectory() as d:
        v = os.path.join(d, "t.v")
        o = os.path.join(d, "t.vvp")
        with open(v, "w") as f:
            f.write(src)
        subprocess.run(["iverilog", "-g2005", "-o", o, v], check=True, stderr=subprocess.DEVNULL, cwd=d)
        return subprocess.run(["vvp", "-n", o], check=True, capture_output=True, text=True, cwd=d).stdout


def drive_byte(s0, s1, v):
    """The byte this system makes for a driver: mirrors the encoding."""
    if v == 0:
        return (s0 << 2 | s0 << 5) if s0 else 2
    if v == 1:
        return (1 | s1 << 2 | s1 << 5) if s1 else 2
    if v == 2:
        return 2
    return 3 | s1 << 2 | s0 << 5


def driver_bytes():
    """One (s0, s1, value) per distinct drive byte, in byte order."""
    seen = {}
    for v in range(4):
        for s0 in LEVELS:
            for s1 in LEVELS:
                if s0 == 0 and s1 == 0:
                    continue
                b = drive_byte(s0, s1, v)
                seen.setdefault(b, (s0, s1, v))
    return sorted(seen.items())


VLIT = ["1'b0", "1'b1", "1'bz", "1'bx"]


def resolve_rows():
    bytes_ = driver_bytes()
    lines = ["module t;"]
    cases = []
    for code, name in NET_TYPES:
        for a, da in bytes_:
            for b, db in bytes_:
                if b < a:
                    continue
                k = len(cases)
                cases.append((code, a, b))
                lines.append("%s n%d;" % (name, k))
                for s0, s1, v in (da, db):
                    lines.append("assign (%s, %s) n%d = %s;" % (S0[s0], S1[s1], k, VLIT[v]))
    lines.append("initial begin #1;")
    for k in range(len(cases)):
        lines.append('$display("%%0d %%v", %d, n%d);' % (k, k))
    lines.append("end\nendmodule\n")
    out = run("\n".join(lines)).split("\n")
    rows = []
    for line in out:
        if not line:
            continue
        k, text = line.split()
        code, a, b = cases[int(k)]
        rows.append("%d %02x %02x %s" % (code, a, b, text))
    return rows


# Gates: each case drives the gate's inputs from nets at given bytes.
IN_BYTES = [(6, 6, 0), (6, 6, 1), (6, 6, 3), (6, 6, 2), (7, 7, 0), (7, 7, 1), (5, 5, 0), (5, 5, 1),
            (3, 3, 0), (3, 3, 1)]


def gate_cases():
    cases = []
    four = [(6, 6, 0), (6, 6, 1), (6, 6, 2), (6, 6, 3)]
    for g in ["and", "nand", "or", "nor", "xor", "xnor"]:
        for n in range(2, 6):
            for i in range(4 ** n):
                ins = [four[(i >> (2 * j)) & 3] for j in range(n)]
                if n >= 4 and i % 7:
                    continue   # a sample of the wide ones
                cases.append((g, ins))
    for g in ["buf", "not"]:
        for d in four:
            cases.append((g, [d]))
    for g in ["bufif0", "bufif1", "notif0", "notif1"]:
        for d in four:
            for c in four:
                cases.append((g, [d, c]))
    for g in ["nmos", "pmos", "rnmos", "rpmos"]:
        for d in IN_BYTES + [(6, 6, 2)]:
            for c in four:
                cases.append((g, [d, c]))
    for g in ["cmos", "rcmos"]:
        for d in [(7, 7, 1), (6, 6, 0), (5, 5, 1), (6, 6, 3)]:
            for nc in four:
                for pc in four:
                    cases.append((g, [d, nc, pc]))
    for g in ["pullup", "pulldown"]:
        cases.append((g, []))
    for g in ["tran", "rtran"]:
        for d in IN_BYTES:
            cases.append((g, [d]))
    for g in ["tranif0", "tranif1", "rtranif0", "rtranif1"]:
        for d in IN_BYTES:
            for c in four:
                cases.append((g, [d, c]))
    return cases


def gate_rows():
    cases = gate_cases()
    lines = ["module t;"]
    for k, (g, ins) in enumerate(cases):
        names = []
        for j, (s0, s1, v) in enumerate(ins):
            lines.append("wire i%d_%d;" % (k, j))
            lines.append("assign (%s, %s) i%d_%d = %s;" % (S0[s0], S1[s1], k, j, VLIT[v]))
            names.append("i%d_%d" % (k, j))
        lines.append("wire o%d;" % k)
        if g in ("tran", "rtran", "tranif0", "tranif1", "rtranif0", "rtranif1"):
            # the output side is an otherwise undriven net
            lines.append("%s g%d(o%d, %s);" % (g, k, k, ", ".join(names)))
        elif g in ("pullup", "pulldown"):
            lines.append("%s g%d(o%d);" % (g, k, k))
        else:
            lines.append("%s g%d(o%d, %s);" % (g, k, k, ", ".join(names)))
    lines.append("initial begin #1;")
    for k in range(len(cases)):
        lines.append('$display("%%0d %%v", %d, o%d);' % (k, k))
    lines.append("end\nendmodule\n")
    out = run("\n".join(lines)).split("\n")
    rows = []
    for line in out:
        if not line:
            continue
        k, text = line.split()
        g, ins = cases[int(k)]
        rows.append(" ".join([g] + ["%02x" % drive_byte(*d) for d in ins] + [text]))
    return rows


# UDPs: name, inputs, sequential, initial value (or None), table text as the
# test kit's encoder reads it, and steps (one input changed per step).
UDPS = [
    ("mux", 3, False, None,
     "0 ? 0 : 0; 1 ? 0 : 1; ? 0 1 : 0; ? 1 1 : 1; 0 0 x : 0; 1 1 x : 1;",
     ["000", "100", "101", "111", "011", "01x", "11x", "1zx", "z1x", "x11", "x10"]),
    ("maj", 3, False, None,
     "00? : 0; 0?0 : 0; ?00 : 0; 11? : 1; 1?1 : 1; ?11 : 1;",
     ["000", "001", "011", "0x1", "1x1", "1xz", "zx1", "1x0", "110"]),
    ("dff", 2, True, None,
     "(01) 0 : ? : 0; (01) 1 : ? : 1; (0?) 1 : 1 : 1; (0?) 0 : 0 : 0; (?0) ? : ? : -; ? (??) : ? : -;",
     ["00", "01", "11", "01", "00", "10", "11", "x1", "11", "10", "z0", "x0", "00", "10"]),
    ("latch", 2, True, 1,
     "1 0 : ? : 0; 1 1 : ? : 1; 0 ? : ? : -; x 0 : 0 : 0; x 1 : 1 : 1;",
     ["0x", "00", "10", "11", "01", "00", "x0", "x1", "11", "z1"]),
    ("tff", 2, True, 0,
     "r 0 : 0 : 1; r 0 : 1 : 0; f ? : ? : -; ? * : ? : -; ? 1 : ? : 0; (0x) 0 : ? : x;",
     ["00", "10", "00", "10", "00", "01", "11", "10", "00", "x0", "10"]),
]


def udp_verilog_table(text, sequential):
    rows = []
    for r in text.split(";"):
        r = r.strip()
        if r:
            rows.append("  " + r + ";")
    return "\n".join(rows)


def udp_rows():
    lines = []
    for name, n, seq, init, text, steps in UDPS:
        ports = ", ".join("i%d" % i for i in range(n))
        src = ["primitive %s(o, %s);" % (name, ports), "output o;", "input %s;" % ports]
        if seq:
            src.append("reg o;")
            if init is not None:
                src.append("initial o = 1'b%d;" % init)
        src.append("table")
        src.append(udp_verilog_table(text, seq))
        src.append("endtable\nendprimitive")
        src.append("module t;")
        src.append("reg [%d:0] v;" % (n - 1))
        src.append("wire o;")
        src.append("%s u(o, %s);" % (name, ", ".join("v[%d]" % (n - 1 - i) for i in range(n))))
        src.append("initial begin")
        for st in steps:
            src.append("  v = %d'b%s; #1 $display(\"%%b\", o);" % (n, st))
        src.append("end\nendmodule\n")
        out = run("\n".join(src)).split()
        lines.append("def %s %d %s %s %s" % (name, n, "seq" if seq else "comb", "x" if init is None else init, text))
        for st, o in zip(steps, out):
            lines.append("step %s %s %s" % (name, st, o))
    return lines


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else OUT
    os.makedirs(out, exist_ok=True)
    with open(os.path.join(out, "resolve.txt"), "w") as f:
        f.write("\n".join(resolve_rows()) + "\n")
    with open(os.path.join(out, "gates.txt"), "w") as f:
        f.write("\n".join(gate_rows()) + "\n")
    with open(os.path.join(out, "udp.txt"), "w") as f:
        f.write("\n".join(udp_rows()) + "\n")


if __name__ == "__main__":
    main()
