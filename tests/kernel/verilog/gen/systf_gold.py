#!/usr/bin/env python3
"""Writes the golden files of the system task tests with Icarus Verilog.

One case table yields both the Verilog source run by the tool and the rows
that the unit tests replay on fake arguments:

  display.txt   <task> TAB <n> TAB <arg 1> ... TAB <tool text> TAB <here>
                Arguments: s:<text> string literal, u<w>:<bits> and
                i<w>:<bits> unsigned and signed regs, r:<real>, e an empty
                argument, n:<value>:<level 0>:<level 1> a scalar net driven
                at those strengths. "here" is empty where this system prints
                what the tool prints, else this system's text (the reviewed
                differences, see display_differences()).
  monitor.txt   the scripted $strobe/$monitor steps, then "=" and the lines
  files.txt     the $fopen/$fclose scenario's transcript and file contents
  readmem.txt   $readmem cases over the fixture files in readmem/, with the
                memory dumped word by word

Run from anywhere: python3 systf_gold.py [output folder]; the folder
defaults to tests/kernel/verilog/data. check_systf_golden.sh writes to a
fresh one and compares.
"""
import os
import random
import shutil
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "..", "data")
TIMESCALE = "`timescale 1ns/1ps\n"
STRENGTH0 = {3: "weak0", 5: "pull0", 6: "strong0", 7: "supply0"}
STRENGTH1 = {3: "weak1", 5: "pull1", 6: "strong1", 7: "supply1"}


def run(src, files=None, keep=None):
    """Runs the source; returns the printed lines (and files it wrote)."""
    with tempfile.TemporaryDirectory() as d:
        for name, text in (files or {}).items():
            with open(os.path.join(d, name), "w") as f:
                f.write(text)
        v = os.path.join(d, "t.v")
        o = os.path.join(d, "t.vvp")
        with open(v, "w") as f:
            f.write(src)
        subprocess.run(["iverilog", "-g2005", "-o", o, v], check=True, stderr=subprocess.DEVNULL, cwd=d)
        out = subprocess.run(["vvp", "-n", o], check=True, capture_output=True, text=True, cwd=d).stdout
        written = {}
        for name in keep or []:
            p = os.path.join(d, name)
            written[name] = open(p).read() if os.path.exists(p) else None
    lines = [l for l in out.splitlines() if not l.startswith("WARNING") and not l.startswith("VCD")]
    for l in lines:
        if l.startswith("ERROR"):
            raise SystemExit("the tool refused the source: " + l)
    return lines, written


def rand_bits(rng, w, mode):
    if mode == "zero":
        return "0" * w
    if mode == "x":
        return "x" * w
    if mode == "z":
        return "z" * w
    if mode == "ones":
        return "1" * w
    bits = []
    for _ in range(w):
        if mode == "unknown" and rng.random() < 0.2:
            bits.append(rng.choice("xz"))
        else:
            bits.append(rng.choice("01"))
    s = "".join(bits)
    if mode == "small":
        s = format(rng.randrange(0, 20), "0%db" % w)[-w:]
    return s


class Cases:
    def __init__(self):
        self.rows = []      # (task, args, here function or None)
        self.decls = []
        self.body = []
        self.count = 0

    def value(self, arg):
        """Verilog expression for an encoded argument (declaring what it needs)."""
        k = self.count
        self.count += 1
        if arg == "e":
            return ""
        if arg.startswith("s:"):
            return '"%s"' % arg[2:]
        if arg.startswith("r:"):
            self.decls.append("real v%d;" % k)
            self.body.append("v%d = %s;" % (k, arg[2:]))
            return "v%d" % k
        if arg.startswith("n:"):
            _, value, s0, s1 = arg.split(":")
            self.decls.append("wire v%d;" % k)
            self.decls.append("assign (%s, %s) v%d = 1'b%s;" % (STRENGTH0[int(s0)], STRENGTH1[int(s1)], k, value))
            return "v%d" % k
        kind, bits = arg.split(":")
        w = int(kind[1:])
        sg = "signed " if kind[0] == "i" else ""
        self.decls.append("reg %s[%d:0] v%d;" % (sg, w - 1, k))
        self.body.append("v%d = %d'b%s;" % (k, w, bits))
        return "v%d" % k

    def add(self, task, args, here=None):
        exprs = [self.value(a) for a in args]
        call = "$%s(%s);" % (task, ", ".join(exprs)) if args else "$%s;" % task
        if task == "timeformat":
            self.body.append(call)
        else:
            self.body.append('#1 $write("@%d|"); %s' % (len(self.rows), call))
        self.rows.append((task, args, here))


def zero_width(text):
    """This system's zero-width rule on a full-width radix text."""
    s = text.lstrip(" ")
    if s[:1] in ("0", "x", "z"):
        while len(s) > 1 and s[1] == s[0]:
            s = s[1:]
    if len(s) > 1 and s[0] == "0" and s[1] in "0123456789abcdefABCDEF":
        s = s[1:]
    return s


def display_cases(rng):
    c = Cases()
    widths = list(range(1, 10)) + [15, 16, 17, 24, 31, 32, 33, 47, 48, 63, 64, 65, 70]
    modes = ["zero", "ones", "known", "small", "unknown", "x", "z"]
    for w in widths:
        for mode in modes:
            bits = rand_bits(rng, w, mode)
            a = "u%d:%s" % (w, bits)
            # Full-width directives print what the tool prints.
            c.add("display", ["s:|%b|%o|%h|%x|%d|%B|%H|%X|%D|%O|"] + [a] * 10)
            c.add("display", [a])
            c.add("displayb", [a])
            c.add("displayo", [a])
            c.add("displayh", [a])
            # Zero-width directives: this system shortens the full text by
            # its rule, which keeps a single "0" before an x or z digit.
            c.add("display", ["s:|%0b|%0o|%0h|%0d|"] + [a] * 4, here=("zero", "bohd"))
            sa = "i%d:%s" % (w, bits)
            c.add("display", ["s:|%0d|%b|%h|"] + [sa] * 3, here=("zero", "d  "))
    # Empty arguments, strings, characters, scope, percent, strengths.
    v8 = "u8:00001111"
    c.add("display", [v8, "e", v8])
    c.add("display", ["s:a", "e", "e", "s:b"])
    c.add("display", ["s:%s|%0s|%s|", "u32:00000000000000000110000101100010", "u32:00000000000000000110000101100010", "s:lit"])
    c.add("display", ["s:%c%c%c|", "u8:01000001", "u8:01100010", "u32:00000000000000000000000000110011"])
    c.add("display", ["s:%m|%%|%M"])
    c.add("display", ["s:%v|%v|%v|%v", "u1:1", "u1:0", "u1:x", "u1:z"])
    c.add("display", ["s:%v|%v|%v", "n:1:5:5", "n:0:6:6", "n:1:7:7"])
    c.add("display", ["s:%e|%f|%g|%10.3f|%-10.2e|%E|%G", "r:2.5", "r:2.5", "r:2.5", "r:-3.25", "r:1234.5", "r:0.001", "r:1e20"])
    c.add("display", ["s:%t|%0t|", "u64:" + format(12, "064b"), "u64:" + format(12, "064b")])
    c.add("display", ["s:x=", "u8:00000101", "s: y=", "u4:1010"])
    # Reviewed differences: widths of integer and string directives are
    # not applied, bare reals print with "%0.16g".
    c.add("display", ["s:|%10d|%3d|", v8, v8], here="|%s|%s|" % ("15".rjust(3), "15".rjust(3)))
    c.add("display", ["s:|%10s|", "s:ab"], here="|ab|")
    c.add("display", ["r:2.5"], here="2.5")
    c.add("display", ["r:0.1"], here="%0.16g" % 0.1)
    # $timeformat with %t.
    t12 = "u64:" + format(12, "064b")
    t1234 = "u64:" + format(1234, "064b")
    c.add("timeformat", ["i32:" + format((1 << 32) - 9, "032b"), "u32:" + format(2, "032b"), "s: ns", "u32:" + format(10, "032b")])
    c.add("display", ["s:|%t|%0t|", t12, t12])
    c.add("timeformat", ["i32:" + format((1 << 32) - 12, "032b"), "u32:" + format(0, "032b"), "s: ps", "u32:" + format(15, "032b")])
    c.add("display", ["s:|%t|", t1234])
    c.add("timeformat", ["i32:" + format((1 << 32) - 6, "032b"), "u32:" + format(4, "032b"), "s:", "u32:" + format(20, "032b")])
    c.add("display", ["s:|%t|", t1234])
    src = TIMESCALE + "module t;\n%s\ninitial begin\n%s\nend\nendmodule\n" % ("\n".join(c.decls), "\n".join(c.body))
    lines, _ = run(src)
    out = {}
    for l in lines:
        if l.startswith("@") and "|" in l:
            i, text = l[1:].split("|", 1)
            out[int(i)] = text
    rows = []
    for i, (task, args, here) in enumerate(c.rows):
        tool = out.get(i, "")
        mine = ""
        if isinstance(here, tuple):
            # The tool's full-width text of the same fields, shortened by
            # this system's rule.
            full = [f for f in tool.split("|")]
            fields = args[0][2:].split("|")
            k = 1
            same = []
            for f in fields[1:-1]:
                same.append(f)
            j2 = Cases()
            # Rerun with the zero flags taken away to get the full texts.
            rerun = ["s:" + args[0][2:].replace("%0", "%")] + args[1:]
            src2 = TIMESCALE + "module t;\n%s\ninitial begin\n%s\nend\nendmodule\n"
            j2.add("display", rerun)
            texts = run(src2 % ("\n".join(j2.decls), "\n".join(j2.body)))[0]
            full = [l[1:].split("|", 1)[1] for l in texts if l.startswith("@")][0].split("|")
            tf = tool.split("|")
            mark = here[1]
            res = []
            for k, f in enumerate(fields):
                if k == 0 or k == len(fields) - 1:
                    res.append(tf[k] if k < len(tf) else "")
                    continue
                kind = mark[k - 1] if k - 1 < len(mark) else " "
                if k >= len(tf) or k >= len(full):
                    raise SystemExit("row %d: %r %r %r" % (i, args, tool, full))
                res.append(zero_width(full[k]) if kind != " " else tf[k])
            m = "|".join(res)
            mine = m if m != tool else ""
        elif here is not None:
            mine = here if here != tool else ""
        rows.append("\t".join([task, str(len(args))] + args + [tool, mine]))
    write("display.txt", rows)


def monitor_cases():
    # Steps: "set <reg> <value>", "call <task> <args...>", "step".
    steps = [
        "call monitor s:m_a=%0d_b=%0d a b",
        "step",
        "set a 1", "call display s:d_%0d a", "call strobe s:s_%0d a", "set a 2",
        "step",
        "set b 3",
        "step",
        "call monitoroff", "set a 4",
        "step",
        "call monitoron",
        "step",
        "set a 5", "call monitor s:m2_%0d b",
        "step",
        "set b 6", "set a 7",
        "step",
        "call strobe s:s2_%0d_%0d a b", "set a 8", "call strobe s:s3_%0d a",
        "step",
    ]
    body = ["a = 0; b = 0;"]
    for s in steps:
        w = s.split()
        if w[0] == "step":
            body.append("#1;")
        elif w[0] == "set":
            body.append("%s = %s;" % (w[1], w[2]))
        else:
            args = []
            for a in w[2:]:
                args.append('"%s"' % a[2:].replace("_", " ") if a.startswith("s:") else a)
            body.append("$%s%s;" % (w[1], "(" + ", ".join(args) + ")" if args else ""))
    src = "module t;\nreg [7:0] a; reg [3:0] b;\ninitial begin\n%s\n$finish;\nend\nendmodule\n" % "\n".join(body)
    lines, _ = run(src)
    write("monitor.txt", steps + ["="] + lines)


def file_cases():
    src = """module t;
integer f1, f2, f3, f4;
initial begin
 f1 = $fopen("a.txt"); f2 = $fopen("b.txt"); f3 = $fopen("c.txt");
 $display("%0d %0d %0d", f1, f2, f3);
 $fclose(f1); f4 = $fopen("d.txt"); $display("%0d", f4);
 $fdisplay(f2 | 1, "to b and out"); $fdisplay(0, "nowhere"); $fdisplay(3, "to d and out");
 $fwrite(f3, "c%0d", 1);
 $fdisplay(f2 | f3 | f4, "all");
 $fdisplayh(f2, 8'd171);
end
endmodule
"""
    lines, files = run(src, keep=["a.txt", "b.txt", "c.txt", "d.txt"])
    rows = lines + ["="]
    for name in sorted(files):
        rows.append("%s %s" % (name, (files[name] or "").replace("\n", "\\n")))
    write("files.txt", rows)


READMEM_FILES = {
    "plain.mem": "0a 0b 0c\n0d\n",
    "address.mem": "@10 1 2 3\n@2 ff\n",
    "comments.mem": "// head\n1_0 /* two\nlines */ 2f\n3 // tail\n\t4\r\n5\n",
    "unknown.mem": "x5 z3 zz 5x\nxx 0z\n",
    "binary.mem": "1010_0101 0000_1111\nxxxx0000 zzzz1111 zzzz0101\n1\n",
    "short.mem": "1 2\n",
    "many.mem": "1 2 3 4 5 6 7 8 9\n",
}

READMEM_CASES = [
    # (task, file, width, first, second, start, finish)
    ("readmemh", "plain.mem", 8, 0, 7, None, None),
    ("readmemh", "plain.mem", 8, 7, 0, None, None),
    ("readmemh", "plain.mem", 8, 0, 7, 2, None),
    ("readmemh", "many.mem", 8, 0, 15, 7, 4),
    ("readmemh", "address.mem", 8, 0, 31, None, None),
    ("readmemh", "comments.mem", 8, 0, 7, None, None),
    ("readmemh", "unknown.mem", 8, 0, 7, None, None),
    ("readmemh", "plain.mem", 16, 0, 7, None, None),
    ("readmemh", "plain.mem", 70, 0, 3, None, None),
    ("readmemb", "binary.mem", 8, 0, 7, None, None),
    ("readmemb", "binary.mem", 8, 4, 11, None, None),
    ("readmemh", "short.mem", 8, 0, 7, 0, 1),
]


def readmem_cases():
    decls = []
    body = []
    for i, (task, name, w, first, second, start, finish) in enumerate(READMEM_CASES):
        decls.append("reg [%d:0] m%d [%d:%d];" % (w - 1, i, first, second))
        extra = ""
        if start is not None:
            extra += ", %d" % start
        if finish is not None:
            extra += ", %d" % finish
        body.append('$%s("%s", m%d%s);' % (task, name, i, extra))
        lo, hi = min(first, second), max(first, second)
        body.append("for (k = %d; k <= %d; k = k + 1) $display(\"@%d %%0d %%b\", k, m%d[k]);" % (lo, hi, i, i))
    src = "module t;\ninteger k;\n%s\ninitial begin\n%s\nend\nendmodule\n" % ("\n".join(decls), "\n".join(body))
    lines, _ = run(src, files=READMEM_FILES)
    rows = []
    for i, case in enumerate(READMEM_CASES):
        task, name, w, first, second, start, finish = case
        rows.append("case %s %s %d %d %d %s %s" % (task, name, w, first, second,
                                                    "-" if start is None else start, "-" if finish is None else finish))
        for l in lines:
            if l.startswith("@%d " % i):
                rows.append("word " + l.split(" ", 1)[1])
    write("readmem.txt", rows)
    folder = os.path.join(OUT, "readmem")
    os.makedirs(folder, exist_ok=True)
    for name, text in READMEM_FILES.items():
        with open(os.path.join(folder, name), "w", newline="") as f:
            f.write(text)


def write(name, rows):
    with open(os.path.join(OUT, name), "w") as f:
        for r in rows:
            f.write(r + "\n")


def main():
    global OUT
    if len(sys.argv) > 1:
        OUT = sys.argv[1]
    os.makedirs(OUT, exist_ok=True)
    rng = random.Random(1364)
    display_cases(rng)
    monitor_cases()
    file_cases()
    readmem_cases()
    return 0


if __name__ == "__main__":
    sys.exit(main())
