#!/usr/bin/env python3
"""Writes the golden files of the four-state vector tests.

Each operator family is evaluated by Icarus Verilog (iverilog/vvp) on seeded
random four-state operands; the printed results become the rows of
tests/shared/vreg/data/<family>.txt. Rows are

    <op> <width> <u|s> <operand> [<operand> ...] <result>

with operands and results as binary text (0 1 x z, most significant bit
first) unless the family says otherwise. Run from anywhere:

    python3 tests/shared/vreg/gen/vreg_gold.py [output folder]

The folder defaults to tests/shared/vreg/data; check_vreg_golden.sh writes
to a fresh one and compares.
"""
import os
import random
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "..", "data")
WIDTHS = [1, 7, 31, 32, 33, 63, 64, 65, 100, 128]
ROWS = 8


def rand_bits(rng, w, unknown):
    """Random operand text; with unknown, some bits are x or z."""
    mode = rng.random()
    bits = []
    for _ in range(w):
        if unknown and rng.random() < 0.15:
            bits.append(rng.choice("xz"))
        else:
            bits.append(rng.choice("01"))
    s = "".join(bits)
    if mode < 0.08:
        s = "0" * w
    elif mode < 0.16:
        s = "1" * w
    elif mode < 0.24 and w > 1:
        s = "1" + "0" * (w - 1)
    elif mode < 0.30 and w > 1:
        # small values make the division and shift rows interesting
        v = rng.randrange(0, 8)
        s = format(v, "0%db" % w)[-w:]
    return s


def run_verilog(body, decls):
    src = "module t;\n%s\ninitial begin\n%s\n$finish;\nend\nendmodule\n" % (decls, body)
    with tempfile.TemporaryDirectory() as d:
        v = os.path.join(d, "t.v")
        o = os.path.join(d, "t.vvp")
        with open(v, "w") as f:
            f.write(src)
        subprocess.run(["iverilog", "-g2005", "-o", o, v], check=True,
                       stderr=subprocess.DEVNULL)
        out = subprocess.run(["vvp", "-n", o], check=True, capture_output=True, text=True).stdout
    return [l for l in out.splitlines() if l.startswith("@")]


def lit(w, s):
    return "%d'b%s" % (w, s)


def binary_family(name, ops, rng, signed_kinds=("u", "s"), unknown=True, known_only_share=0.5):
    rows = []
    for kind in signed_kinds:
        for w in WIDTHS:
            sg = "signed " if kind == "s" else ""
            decls = "reg %s[%d:0] a, b, r;\nreg c;\n" % (sg, w - 1)
            body = []
            for i in range(ROWS):
                unk = unknown and rng.random() > known_only_share
                a = rand_bits(rng, w, unk)
                b = rand_bits(rng, w, unk)
                body.append("a = %s; b = %s; c = 1'bx;" % (lit(w, a), lit(w, b)))
                for op, expr in ops:
                    body.append('r = %s; $display("@%s %d %s %%b %%b %%b", a, b, r);' % (expr, op, w, kind))
            rows += run_verilog("\n".join(body), decls)
    write(name, rows)


def write(name, rows):
    with open(os.path.join(OUT, name + ".txt"), "w") as f:
        for r in rows:
            f.write(r[1:] + "\n")


def bitwise(rng):
    binary_family("bitwise", [
        ("and", "a & b"), ("nand", "~(a & b)"), ("or", "a | b"), ("nor", "~(a | b)"),
        ("xor", "a ^ b"), ("xnor", "a ~^ b"), ("combine", "c ? a : b"),
    ], rng, signed_kinds=("u",), known_only_share=0.0)
    # invert, as a unary row
    rows = []
    for w in WIDTHS:
        decls = "reg [%d:0] a, r;\n" % (w - 1)
        body = []
        for i in range(ROWS):
            a = rand_bits(rng, w, True)
            body.append('a = %s; r = ~a; $display("@invert %d u %%b %%b", a, r);' % (lit(w, a), w))
        rows += run_verilog("\n".join(body), decls)
    write("invert", rows)


def arith(rng):
    binary_family("arith", [("add", "a + b"), ("sub", "a - b"), ("mul", "a * b")], rng,
                  signed_kinds=("u",), known_only_share=0.8)
    rows = []
    for w in WIDTHS:
        decls = "reg [%d:0] a, r;\n" % (w - 1)
        body = []
        for i in range(ROWS):
            a = rand_bits(rng, w, rng.random() > 0.8)
            body.append('a = %s; r = -a; $display("@neg %d u %%b %%b", a, r);' % (lit(w, a), w))
        rows += run_verilog("\n".join(body), decls)
    write("neg", rows)


def divide(rng):
    binary_family("divide", [("div", "a / b"), ("mod", "a % b")], rng, known_only_share=0.85)


def compare(rng):
    rows = []
    for kind in ("u", "s"):
        for w in WIDTHS:
            sg = "signed " if kind == "s" else ""
            decls = "reg %s[%d:0] a, b;\nreg m;\n" % (sg, w - 1)
            body = []
            for i in range(ROWS):
                unk = rng.random() > 0.6
                a = rand_bits(rng, w, unk)
                b = a if rng.random() < 0.2 else rand_bits(rng, w, unk)
                if rng.random() < 0.2 and w > 1:
                    # differ only in the low bits: the walk must reach them
                    b = a[:-1] + ("0" if a[-1] == "1" else "1")
                body.append("a = %s; b = %s;" % (lit(w, a), lit(w, b)))
                for op, expr in [("lt", "a < b"), ("le", "a <= b"), ("gt", "a > b"), ("ge", "a >= b"),
                                 ("eq", "a == b"), ("neq", "a != b"), ("match", "a === b"),
                                 ("nmatch", "a !== b")]:
                    body.append('$display("@%s %d %s %%b %%b %%b", a, b, %s);' % (op, w, kind, expr))
                for op in ("case", "casex", "casez"):
                    body.append('%s (a) b: m = 1; default: m = 0; endcase $display("@%s %d %s %%b %%b %%b", a, b, m);'
                                % (op, op, w, kind))
            rows += run_verilog("\n".join(body), decls)
    write("compare", rows)


def reduce_(rng):
    rows = []
    for w in WIDTHS:
        decls = "reg [%d:0] a;\n" % (w - 1)
        body = []
        for i in range(ROWS):
            a = rand_bits(rng, w, rng.random() > 0.4)
            if rng.random() < 0.2:
                # one unknown bit among known ones
                p = rng.randrange(w)
                a = a[:p] + rng.choice("xz") + a[p + 1:]
            body.append("a = %s;" % lit(w, a))
            for op, expr in [("red_and", "&a"), ("red_nand", "~&a"), ("red_or", "|a"), ("red_nor", "~|a"),
                             ("red_xor", "^a"), ("red_xnor", "~^a"), ("not", "!a"), ("test", "a && 1'b1")]:
                body.append('$display("@%s %d u %%b %%b", a, %s);' % (op, w, expr))
        rows += run_verilog("\n".join(body), decls)
    write("reduce", rows)


def shift(rng):
    rows = []
    for w in WIDTHS:
        decls = "reg [%d:0] a, r;\nreg [39:0] s;\n" % (w - 1)
        body = []
        for i in range(ROWS):
            a = rand_bits(rng, w, rng.random() > 0.7)
            pick = rng.random()
            if pick < 0.55:
                s = format(rng.randrange(0, w + 2), "040b")
            elif pick < 0.7:
                s = format(w + rng.randrange(0, 40), "040b")
            elif pick < 0.85:
                s = format((1 << 32) + rng.randrange(0, 3), "040b")
            else:
                s = format(rng.randrange(0, 8), "040b")
                p = rng.randrange(40)
                s = s[:p] + "x" + s[p + 1:]
            body.append("a = %s; s = 40'b%s;" % (lit(w, a), s))
            body.append('r = a << s; $display("@shl %d u %%b %%b %%b", a, s, r);' % w)
            body.append('r = a >> s; $display("@shr %d u %%b %%b %%b", a, s, r);' % w)
        rows += run_verilog("\n".join(body), decls)
    write("shift", rows)


def shift_signed(rng):
    """Shifts by signed amounts: the amount is read as an unsigned count."""
    rows = []
    for w, aw in ((16, 4), (40, 8), (70, 4)):
        decls = "reg [%d:0] a, r;\nreg signed [%d:0] s;\n" % (w - 1, aw - 1)
        body = []
        a = rand_bits(rng, w, False)
        for amount in list(range(0, 1 << aw, max(1, (1 << aw) // 16))) + [(1 << aw) - 1]:
            s = format(amount, "0%db" % aw)
            body.append("a = %s; s = %d'b%s;" % (lit(w, a), aw, s))
            body.append('r = a << s; $display("@shl %d s %%b %%b %%b", a, s, r);' % w)
            body.append('r = a >> s; $display("@shr %d s %%b %%b %%b", a, s, r);' % w)
        rows += run_verilog("\n".join(body), decls)
    write("shift_signed", rows)


def selects(rng):
    decls = "reg [7:0] d; reg [0:7] u; reg [5:2] n; reg [4:0] idx; reg r;\nreg [7:0] m [0:3]; reg [7:0] md [3:0]; reg [7:0] mw;\n"
    body = []
    for i in range(40):
        d = rand_bits(rng, 8, rng.random() > 0.6)
        pick = rng.random()
        if pick < 0.7:
            idx = format(rng.randrange(0, 10), "05b")
        else:
            idx = format(rng.randrange(0, 4), "05b")
            p = rng.randrange(5)
            idx = idx[:p] + rng.choice("xz") + idx[p + 1:]
        body.append("d = 8'b%s; u = 8'b%s; idx = 5'b%s;" % (d, d, idx))
        body.append('r = d[idx]; $display("@bitsel_down 8 u %b %b %b", d, idx, r);')
        body.append('r = u[idx]; $display("@bitsel_up 8 u %b %b %b", u, idx, r);')
        body.append('n = d[5:2]; $display("@partsel_down 8 u %b 5:2 %b", d, n);')
        body.append('n = u[2:5]; $display("@partsel_up 8 u %b 2:5 %b", u, n);')
    for i in range(4):
        body.append("m[%d] = 8'b%s; md[%d] = 8'b%s;" % (i, rand_bits(rng, 8, True), i, rand_bits(rng, 8, True)))
    body.append('$display("@mem_up 8 u %b %b %b %b", m[0], m[1], m[2], m[3]);')
    body.append('$display("@mem_down 8 u %b %b %b %b", md[0], md[1], md[2], md[3]);')
    for i in range(16):
        idx = format(rng.randrange(0, 6), "05b")
        if i % 5 == 4:
            idx = "0x0" + idx[3:]
        body.append("idx = 5'b%s;" % idx)
        body.append('mw = m[idx]; $display("@memsel_up 8 u %b %b", idx, mw);')
        body.append('mw = md[idx]; $display("@memsel_down 8 u %b %b", idx, mw);')
    write("selects", run_verilog("\n".join(body), decls))


def text(rng):
    rows = []
    for kind in ("u", "s"):
        for w in WIDTHS + [8, 12, 200]:
            sg = "signed " if kind == "s" else ""
            decls = "reg %s[%d:0] a;\n" % (sg, w - 1)
            body = []
            for i in range(ROWS):
                unk = rng.random() > 0.6
                a = rand_bits(rng, w, unk)
                if rng.random() < 0.15:
                    a = rng.choice("xz") * w
                body.append("a = %s;" % lit(w, a))
                # a bar closes every field so that padding blanks survive
                for fmt in ("b", "o", "h", "d", "0d"):
                    body.append('$display("@%s %d %s %%b |%%%s|", a, a);' % (fmt, w, kind, fmt))
            rows += run_verilog("\n".join(body), decls)
    body = ['a = 12\'hz3x; $display("@h 12 u %b |%h|", a, a);', 'a = 12\'b0000_0000_0101; $display("@d 12 u %b |%d|", a, a);']
    rows += run_verilog("\n".join(body), "reg [11:0] a;\n")
    write("text", rows)


def real_conv(rng):
    body = []
    values = ["2.5", "-2.5", "0.5", "-0.5", "1.49", "3.0e9", "-3.0e9", "1.0e20", "-1.0e20", "123456789.75", "0.0"]
    decls = "real rv; reg [31:0] r32; reg [99:0] r100; reg [63:0] r64; reg signed [99:0] s100; reg [7:0] r8;\n"
    for v in values:
        body.append('rv = %s; r32 = rv; r100 = rv; r64 = rv; r8 = rv; $display("@from_real %s %%b %%b %%b %%b", r8, r32, r64, r100);' % (v, v))
    for i in range(12):
        w = rng.choice([8, 32, 64, 100])
        a = rand_bits(rng, 100, False)
        body.append("r100 = 100'b%s; s100 = 100'b%s; rv = r100; $display(\"@to_real 100 u %%b %%h\", r100, $realtobits(rv)); rv = s100; $display(\"@to_real 100 s %%b %%h\", s100, $realtobits(rv));" % (a, a))
    write("real", run_verilog("\n".join(body), decls))


def literals(rng):
    cases = [(8, "b", "1010_1010"), (12, "h", "x1"), (4, "d", "17"), (8, "h", "z"), (8, "b", "x"),
             (16, "h", "?a"), (12, "o", "7x5"), (8, "b", "z1"), (40, "h", "ff_ffff_ffff"),
             (100, "d", "1267650600228229401496703205375"), (65, "h", "1_0000_0000_0000_0000"),
             (33, "o", "77777777777"), (7, "h", "zf"), (128, "h", "x0123456789abcdef0123456789abcdef"),
             (32, "d", "4294967295"), (64, "d", "18446744073709551615")]
    body = []
    decls = ""
    for i, (w, b, digits) in enumerate(cases):
        decls += "reg [%d:0] v%d;\n" % (w - 1, i)
        body.append("v%d = %d'%s%s; $display(\"@lit %d %s %s %%b\", v%d);" % (i, w, b, digits, w, b, digits, i))
    write("literals", run_verilog("\n".join(body), decls))


def ascii_text(rng):
    rows = []
    for nchars in (1, 3, 4, 5, 9):
        w = 8 * nchars
        decls = "reg [%d:0] a;\n" % (w - 1)
        body = []
        for i in range(6):
            chars = [rng.choice([0, 0x20] + list(range(0x41, 0x5b)) + list(range(0x61, 0x7b))) for _ in range(nchars)]
            bits = "".join(format(c, "08b") for c in chars)
            body.append('a = %d\'b%s; $display("@a %d u %%b |%%s|", a, a);' % (w, bits, w))
        rows += run_verilog("\n".join(body), decls)
    write("ascii", rows)


def replicate(rng):
    rows = []
    for w in (1, 3, 7, 32, 33):
        for n in (1, 2, 3, 5):
            rw = w * n
            decls = "reg [%d:0] a; reg [%d:0] r;\n" % (w - 1, rw - 1)
            body = []
            for i in range(3):
                a = rand_bits(rng, w, True)
                body.append('a = %s; r = {%d{a}}; $display("@replicate %d u %d %%b %%b", a, r);' % (lit(w, a), n, w, n))
            rows += run_verilog("\n".join(body), decls)
    write("replicate", rows)


def strengths(rng):
    # Each net is driven so that its strength byte is the one named beside
    # it: (logic value 0 1 2=z 3=x, level of the 0 component, level of the
    # 1 component); the tool prints the %v text.
    nets = [
        ("assign (strong0, strong1) n0 = 1'b0;", 0, 6, 6),
        ("assign (pull0, pull1) n1 = 1'b1;", 1, 5, 5),
        ("assign (supply0, supply1) n2 = 1'b1;", 1, 7, 7),
        ("assign (weak0, weak1) n3 = 1'b0;", 0, 3, 3),
        ("assign (strong0, strong1) n4 = 1'b0; assign (strong0, strong1) n4 = 1'b1;", 3, 6, 6),
        ("bufif1 (strong0, strong1) (n5, 1'b1, 1'bx);", 3, 0, 6),
        ("bufif1 (strong0, strong1) (n6, 1'b0, 1'bx); assign (weak0, weak1) n6 = 1'b1;", 3, 6, 3),
        ("bufif1 (pull0, pull1) (n7, 1'b0, 1'bx);", 3, 5, 0),
        ("", 2, 0, 0),
        ("assign (pull0, weak1) n9 = 1'b1; assign (weak0, weak1) n9 = 1'b0;", 3, 3, 3),
    ]
    decls = "wire " + ", ".join("n%d" % i for i in range(len(nets))) + ";\n"
    decls += "\n".join(n[0] for n in nets)
    body = ["#1;"]
    for i, (_, v, s0, s1) in enumerate(nets):
        body.append('$display("@strength %d %d %d %%v", n%d);' % (v, s0, s1, i))
    write("strength", run_verilog("\n".join(body), decls))


def widen(rng):
    """Signed values widened by assignment and by mixed-width operators.

    Rows "asgn <source width> <destination width> s <source> <result>" and
    "<op> <left width> <right width> s <left> <right> <result>"; both
    operands of an operator are signed, so the narrower one is
    sign-extended to the wider width before the operator applies."""
    rng = random.Random(2005)
    rows = []
    pairs = [(31, 32), (31, 33), (32, 33), (33, 63), (63, 64), (64, 65), (63, 65),
             (65, 127), (127, 128), (128, 129), (127, 129), (2, 9), (33, 129)]
    for sw, dw in pairs:
        decls = "reg signed [%d:0] a;\nreg signed [%d:0] r;\nreg [%d:0] ru;\n" % (sw - 1, dw - 1, dw - 1)
        body = []
        for sign in "01xz":
            a = sign + rand_bits(rng, sw - 1, rng.random() < 0.5) if sw > 1 else sign
            body.append('a = %s; r = a; $display("@asgn %d %d s %%b %%b", a, r);' % (lit(sw, a), sw, dw))
        rows += run_verilog("\n".join(body), decls)
    ops = [("and", "a & b"), ("or", "a | b"), ("xor", "a ^ b"), ("xnor", "a ~^ b"),
           ("eq", "a == b"), ("neq", "a != b")]
    for wa, wb in [(31, 32), (32, 33), (63, 65), (64, 65), (127, 129), (2, 9)]:
        decls = "reg signed [%d:0] a;\nreg signed [%d:0] b;\nreg signed [%d:0] r;\nreg e;\n" % (wa - 1, wb - 1, wb - 1)
        body = []
        for sign in "01xz":
            a = sign + rand_bits(rng, wa - 1, False)
            # a known right operand that agrees with a's extension in the
            # upper bits when the sign is known, so equality can hold
            fill = sign if sign in "01" else rng.choice("01")
            b = fill * (wb - wa) + (a[1:] if rng.random() < 0.5 else rand_bits(rng, wa - 1, False))
            b = b[:wb - wa] + fill + b[wb - wa:] if len(b) < wb else b
            body.append("a = %s; b = %s;" % (lit(wa, a), lit(wb, b)))
            for op, expr in ops:
                target = "e" if op in ("eq", "neq") else "r"
                body.append('%s = %s; $display("@%s %d %d s %%b %%b %%b", a, b, %s);'
                            % (target, expr, op, wa, wb, target))
        rows += run_verilog("\n".join(body), decls)
    write("widen", rows)


def main():
    global OUT
    if len(sys.argv) > 1:
        OUT = sys.argv[1]
    if not os.path.isdir(OUT):
        os.makedirs(OUT)
    rng = random.Random(1364)
    for fam in (bitwise, arith, divide, compare, reduce_, shift, selects, text, real_conv, literals, ascii_text,
                replicate, strengths, shift_signed, widen):
        fam(rng)
    return 0


if __name__ == "__main__":
    sys.exit(main())
