#!/usr/bin/env python3
"""Writes the golden files of the numeric operator tests from GHDL.

For each operator family it generates a VHDL test bench that evaluates the
operators of ieee.numeric_std, ieee.numeric_bit or (with -fsynopsys)
ieee.std_logic_arith over operand tables, runs it with GHDL and records,
row by row, the result and the assertion messages the package wrote while
computing it.

Golden rows (tab-separated):
    routine  argc  arg...  result  [W:text | E:text | F:text]...
Arguments: u"0101" (STD_ULOGIC elements), b"0101" (BIT elements), an
integer, or 'X' (a STD_ULOGIC). Results: "0101", true/false, an integer.

Rows the package bodies cannot evaluate (GHDL stops with a bound or
overflow failure) are dropped and the script runs the bench again; the
dropped rows are listed on standard error. Run from anywhere:
    python3 tests/shared/numeric/gen/numeric_gold.py
"""
import os
import random
import re
import shutil
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "..", "data")

LENGTHS = [0, 1, 4, 31, 32, 33, 64, 65, 100]
META = "UXZW-"
NATURALS = [0, 1, 3, 5, 9, 15, 16, 100, 1000, 65535, 2**20 + 7, 2**31 - 1]
INTEGERS = [0, 1, -1, 5, -5, 7, -8, 100, -100, 2**20, -(2**20) - 3, 2**31 - 1, -(2**31)]
SIZES = [0, 1, 4, 8, 31, 32, 33, 40, 64, 100]
LOGIC = "UX01ZWLH-"


def rnd_bits(rng, n, first=None):
    s = "".join(rng.choice("01") for _ in range(n))
    if first is not None and n:
        s = first + s[1:]
    return s


def vector_pool(rng, bit):
    """Values per length: zeros, ones, random, negative random, L/H, metavalue."""
    pool = {}
    for n in LENGTHS:
        vals = []
        if n == 0:
            vals = [""]
        else:
            vals.append("0" * n)
            vals.append("1" * n)
            vals.append(rnd_bits(rng, n, "0"))
            vals.append(rnd_bits(rng, n, "1"))
            vals.append("0" * (n - 1) + "1")
            if not bit:
                s = list(rnd_bits(rng, n))
                for _ in range(max(1, n // 8)):
                    k = rng.randrange(n)
                    s[k] = "L" if s[k] == "0" else "H"
                vals.append("".join(s))
                s = list(rnd_bits(rng, n))
                s[rng.randrange(n)] = rng.choice(META)
                vals.append("".join(s))
        pool[n] = vals
    return pool


def value_of(v):
    x = 0
    for c in v:
        x = x * 2 + (1 if c in "1H" else 0)
    return x


def has_meta(v):
    return any(c in META for c in v)


def sval(v):
    x = value_of(v)
    if v and v[0] in "1H":
        x -= 1 << len(v)
    return x


def ubits(x):
    n = 1
    while x > 1:
        n += 1
        x //= 2
    return n


def sbits(x):
    m = x if x >= 0 else -(x + 1)
    n = 1
    while m > 0:
        n += 1
        m //= 2
    return n


class Bench:
    """One VHDL test bench: a list of rows, each an expression to print."""

    def __init__(self, name, context, std, types):
        self.name = name
        self.context = context
        self.std = std
        self.types = types      # VHDL types that get an image function
        self.rows = []          # (golden argument text, VHDL report line)

    def add(self, routine, args, expr, kind):
        img = {"a": "img(%s)", "av": "imgv(%s)", "b": "boolean'image(%s)", "i": "integer'image(%s)"}[kind]
        self.rows.append((routine, args, img % expr, kind))

    def vhdl(self, rows):
        funcs = []
        for t in self.types:
            fn = "imgv" if t == "std_logic_vector" else "img"
            funcs.append(f"""
  function {fn}(v: {t}) return string is
    variable s: string(1 to v'length);
    variable k: integer := 1;
  begin
    for i in v'range loop
      s(k) := {"bit" if t.startswith("bit") or self.name == "numeric_bit" else "std_ulogic"}'image(v(i))(2);
      k := k + 1;
    end loop;
    return s;
  end;""")
        lines = [f'    report "R {i} " & {r[2]};' for i, r in rows]
        return f"""{self.context}
entity {self.name}_tb is end;
architecture a of {self.name}_tb is
{getattr(self, "nulls", "")}{''.join(funcs)}
begin
  process begin
{chr(10).join(lines)}
    wait;
  end process;
end;
"""

    def run(self):
        flags = self.std
        keep = list(range(len(self.rows)))
        dropped = []
        work = tempfile.mkdtemp(prefix="numgold")
        try:
            while True:
                rows = [(i, self.rows[i]) for i in keep]
                src = os.path.join(work, f"{self.name}_tb.vhd")
                with open(src, "w") as f:
                    f.write(self.vhdl(rows))
                for step in (["-a"] + flags + [src], ["-e"] + flags + [f"{self.name}_tb"]):
                    p = subprocess.run(["ghdl"] + step, cwd=work, capture_output=True, text=True)
                    if p.returncode:
                        sys.exit(f"ghdl {' '.join(step)} failed:\n{p.stdout}{p.stderr}")
                p = subprocess.run(["ghdl", "-r"] + flags + [f"{self.name}_tb", "--ieee-asserts=enable"],
                                   cwd=work, capture_output=True, text=True)
                out = (p.stdout + p.stderr).splitlines()
                results, done = parse(out)
                if p.returncode == 0:
                    break
                # The row after the last printed one stopped the simulation.
                pos = [k for k, (i, _) in enumerate(rows) if i in done]
                bad = rows[max(pos) + 1 if pos else 0][0]
                dropped.append(self.rows[bad])
                keep.remove(bad)
        finally:
            shutil.rmtree(work)
        for r in dropped:
            print(f"{self.name}: dropped {r[0]} {r[1]}", file=sys.stderr)
        return [(self.rows[i], results[i]) for i in keep]


def parse(lines):
    sev = {"warning": "W", "error": "E", "failure": "F"}
    results, pending = {}, []
    for ln in lines:
        m = re.search(r"\(report note\): R (\d+) (.*)$", ln)
        if m:
            results[int(m.group(1))] = (m.group(2), pending)
            pending = []
            continue
        m = re.search(r"\(assertion (warning|error|failure)\): (.*)$", ln)
        if m:
            pending.append(sev[m.group(1)] + ":" + m.group(2))
    return results, set(results)


def write(path, header, rows):
    with open(path, "w") as f:
        f.write(f"# {header}\n# Written by tests/shared/numeric/gen/numeric_gold.py from GHDL; do not edit.\n")
        for (routine, args, _, kind), (res, warns) in rows:
            kind_res = '"' + res + '"' if kind in ("a", "av") else res
            f.write("\t".join([routine, str(len(args))] + args + [kind_res] + warns) + "\n")


# ------------------------------------------------------------------ tables

def lit(v, vt):
    return f'{vt}\'("{v}")' if v else f"N_{vt.upper()}"


def pairs(rng, pool, count, same_len_bias=0.6):
    lens = [n for n in LENGTHS]
    out = []
    for _ in range(count):
        la = rng.choice(lens)
        lb = la if rng.random() < same_len_bias else rng.choice(lens)
        out.append((rng.choice(pool[la]), rng.choice(pool[lb])))
    return out


def numeric_std_bench(bit):
    rng = random.Random(1076 + bit)
    pool = vector_pool(rng, bit)
    tag = "b" if bit else "u"
    pkg = "numeric_bit" if bit else "numeric_std"
    ctx = ("library ieee; use ieee.numeric_bit.all;" if bit else
           "library ieee; use ieee.std_logic_1164.all; use ieee.numeric_std.all;")
    types = ["unsigned", "signed"] + ([] if bit else ["std_ulogic_vector"])
    b = Bench(pkg, ctx, ["--std=93"], types)
    nulls = ("  constant N_UNSIGNED : unsigned(0 downto 1) := (others => '0');\n"
             "  constant N_SIGNED : signed(0 downto 1) := (others => '0');\n"
             + ("" if bit else "  constant N_SUV : std_ulogic_vector(0 downto 1) := (others => '0');\n"))
    b.context = ctx
    b.nulls = nulls

    def A(v):
        return f'{tag}"{v}"'

    ops = [("plus", "+"), ("minus", "-"), ("mult", "*"), ("div", "/"), ("rem", "rem"), ("mod", "mod")]
    for name, op in ops:
        for form in ["uuu", "sss", "unu", "nuu", "sis", "iss"]:
            routine = f"numstd_{name}_{form}"
            vt = "signed" if form[0] == "s" or form[1] == "s" else "unsigned"
            count = 14 if name in ("plus", "minus", "mult") else 18
            if form in ("uuu", "sss"):
                for x, y in pairs(rng, pool, count):
                    if name in ("div", "rem", "mod") and y and not has_meta(y) and value_of(y) == 0:
                        continue
                    b.add(routine, [A(x), A(y)], f"{lit(x, vt)} {op} {lit(y, vt)}", "a")
            else:
                scal = NATURALS if "n" in form else INTEGERS
                for _ in range(count):
                    v = rng.choice(pool[rng.choice(LENGTHS)])
                    s = rng.choice(scal)
                    if name in ("div", "rem", "mod"):
                        if form in ("unu", "sis") and s == 0:
                            continue
                        if form in ("nuu", "iss") and v and not has_meta(v) and value_of(v) == 0:
                            continue
                    sv = f"({s})" if s < 0 else str(s)
                    if s == -(2**31):
                        sv = "integer'low"
                    if form in ("unu", "sis"):
                        b.add(routine, [A(v), str(s)], f"{lit(v, vt)} {op} {sv}", "a")
                    else:
                        b.add(routine, [str(s), A(v)], f"{sv} {op} {lit(v, vt)}", "a")
    for name, op in [("gt", ">"), ("lt", "<"), ("lte", "<="), ("gte", ">="), ("eq", "="), ("neq", "/=")]:
        for form in ["uu", "ss", "nu", "is", "un", "si"]:
            routine = f"numstd_{name}_{form}"
            vt = "signed" if "s" in form else "unsigned"
            if form in ("uu", "ss"):
                for x, y in pairs(rng, pool, 12):
                    b.add(routine, [A(x), A(y)], f"{lit(x, vt)} {op} {lit(y, vt)}", "b")
            else:
                scal = NATURALS if "n" in form else INTEGERS
                for _ in range(12):
                    v = rng.choice(pool[rng.choice(LENGTHS)])
                    s = rng.choice(scal)
                    sv = "integer'low" if s == -(2**31) else (f"({s})" if s < 0 else str(s))
                    if form in ("un", "si"):
                        b.add(routine, [A(v), str(s)], f"{lit(v, vt)} {op} {sv}", "b")
                    else:
                        b.add(routine, [str(s), A(v)], f"{sv} {op} {lit(v, vt)}", "b")
    for n in LENGTHS:
        for v in pool[n][:6]:
            b.add("numstd_abs_ss", [A(v)], f"abs {lit(v, 'signed')}", "a")
            b.add("numstd_unary_minus_ss", [A(v)], f"- {lit(v, 'signed')}", "a")
    for _ in range(20):
        v = rng.choice(pool[rng.choice(LENGTHS)])
        s = rng.choice(SIZES)
        b.add("numstd_resize_sns", [A(v), str(s)], f"resize({lit(v, 'signed')}, {s})", "a")
        v = rng.choice(pool[rng.choice(LENGTHS)])
        b.add("numstd_resize_unu", [A(v), str(s)], f"resize({lit(v, 'unsigned')}, {s})", "a")
    # TO_INTEGER within the range the package bodies can compute.
    for n in [0, 1, 4, 31]:
        for v in pool[n]:
            b.add("numstd_conv_integer_un", [A(v)], f"to_integer({lit(v, 'unsigned')})", "i")
            b.add("numstd_conv_integer_un2", [A(v)], f"to_integer({lit(v, 'unsigned')})", "i")
    for n in [0, 1, 4, 31, 32]:
        for v in pool[n]:
            b.add("numstd_conv_integer_si", [A(v)], f"to_integer({lit(v, 'signed')})", "i")
    conv_u = "numbit_conv_unsigned_nu" if bit else "numstd_conv_unsigned_nu"
    conv_s = "numbit_conv_signed_is" if bit else "numstd_conv_signed_is"
    for s in SIZES:
        for _ in range(2):
            n = rng.choice(NATURALS)
            b.add(conv_u, [str(n), str(s)], f"to_unsigned({n}, {s})", "a")
            i = rng.choice(INTEGERS)
            iv = "integer'low" if i == -(2**31) else f"({i})"
            b.add(conv_s, [str(i), str(s)], f"to_signed({iv}, {s})", "a")
    if not bit:
        for x in LOGIC:
            for y in LOGIC:
                b.add("numstd_match_xx", [f"'{x}'", f"'{y}'"], f"std_match(std_ulogic'('{x}'), std_ulogic'('{y}'))", "b")
        for _ in range(24):
            la = rng.choice([0, 1, 4, 33])
            lb = la if rng.random() < 0.8 else rng.choice([0, 1, 4, 33])
            x = "".join(rng.choice(LOGIC) for _ in range(la))
            y = list(x[:lb].ljust(lb, "0")) if lb <= la else list(x + "0" * (lb - la))
            for k in range(len(y)):
                r = rng.random()
                if r < 0.2:
                    y[k] = rng.choice(LOGIC)
                elif r < 0.4 and y[k] in "01":
                    y[k] = "L" if y[k] == "0" else "H"
            y = "".join(y)
            lx = f'std_ulogic_vector\'("{x}")' if x else "N_SUV"
            ly = f'std_ulogic_vector\'("{y}")' if y else "N_SUV"
            b.add("numstd_array_match_1164", [A(x), A(y)], f"std_match({lx}, {ly})", "b")
        for n in [0, 1, 4, 33]:
            for v in pool[n]:
                for xm in "0X":
                    b.add("numstd_to01_uu", [A(v), str(LOGIC.index(xm))], f"to_01({lit(v, 'unsigned')}, '{xm}')", "a")
                b.add("numstd_to01_ss", [A(v), str(LOGIC.index("X"))], f"to_01({lit(v, 'signed')}, 'X')", "a")
    return b


def stdarith_bench():
    rng = random.Random(1164)
    pool = vector_pool(rng, False)
    for n in pool:
        pool[n] = [v for v in pool[n] if v]   # null operands stop the package bodies
    lens = [n for n in LENGTHS if n]
    ctx = "library ieee; use ieee.std_logic_1164.all; use ieee.std_logic_arith.all;"
    b = Bench("std_logic_arith", ctx, ["--std=93c", "-fsynopsys"], ["unsigned", "signed", "std_logic_vector"])
    b.nulls = ""
    T = {"u": "unsigned", "s": "signed"}

    def A(v):
        return f'u"{v}"'

    def vec():
        return rng.choice(pool[rng.choice(lens)])

    def operand(k):
        if k in "us":
            v = vec()
            return A(v), f'{T[k]}\'("{v}")'
        if k == "i":
            i = rng.choice(INTEGERS)
            return str(i), ("integer'low" if i == -(2**31) else f"({i})")
        x = rng.choice(LOGIC)
        return f"'{x}'", f"std_ulogic'('{x}')"

    for name, op in [("plus", "+"), ("minus", "-")]:
        for form in ["uuu", "sss", "uss", "sus", "uiu", "iuu", "sis", "iss", "uxu", "xuu", "sxs", "xss"]:
            for _ in range(12):
                a, ea = operand(form[0])
                c, ec = operand(form[1])
                b.add(f"stdarith_{name}_{form}", [a, c], f"{ea} {op} {ec}", "a")
    for form in ["uu", "ss"]:
        for n in lens:
            for v in pool[n][:5]:
                e = f'{T[form[0]]}\'("{v}")'
                if form == "ss":
                    b.add("stdarith_unary_minus_ss", [A(v)], f"- {e}", "a")
                    b.add("stdarith_abs_ss", [A(v)], f"abs {e}", "a")
    for form in ["uuu", "sss", "sus", "uss"]:
        for _ in range(16):
            a, ea = operand(form[0])
            c, ec = operand(form[1])
            b.add(f"stdarith_mult_{form}", [a, c], f"{ea} * {ec}", "a")
    for name, op in [("lt", "<"), ("lte", "<="), ("gt", ">"), ("gte", ">="), ("eq", "="), ("neq", "/=")]:
        for form in ["uu", "ss", "us", "su", "ui", "iu", "si", "is"]:
            for _ in range(10):
                a, ea = operand(form[0])
                c, ec = operand(form[1])
                b.add(f"stdarith_{name}_{form}", [a, c], f"{ea} {op} {ec}", "b")
    counts = ["0", "1", "10", "11", "100", "101", "0X", "111"]
    for name, fn in [("shl", "shl"), ("shr", "shr")]:
        for form in ["uuu", "sus"]:
            for _ in range(14):
                v = vec()
                c = rng.choice(counts)
                b.add(f"stdarith_{name}_{form}", [A(v), A(c)],
                      f'{fn}({T[form[0]]}\'("{v}"), unsigned\'("{c}"))', "a")
    for i in INTEGERS:
        b.add("stdarith_conv_integer_ii", [str(i)], "conv_integer(integer'low)" if i == -(2**31) else f"conv_integer(integer'({i}))", "i")
    for n in [1, 4, 31]:
        for v in pool[n]:
            b.add("stdarith_conv_integer_ui", [A(v)], f'conv_integer(unsigned\'("{v}"))', "i")
            b.add("stdarith_conv_integer_ui2", [A(v)], f'conv_integer(unsigned\'("{v}"))', "i")
    for n in [1, 4, 31, 32]:
        for v in pool[n]:
            b.add("stdarith_conv_integer_si", [A(v)], f'conv_integer(signed\'("{v}"))', "i")
    for x in LOGIC:
        b.add("stdarith_conv_integer_xz", [f"'{x}'"], f"conv_integer(std_ulogic'('{x}'))", "i")
    for fn, res, pre in [("conv_unsigned", "u", "stdarith_conv_unsigned_"),
                         ("conv_signed", "s", "stdarith_conv_signed_"),
                         ("conv_std_logic_vector", "v", "stdarith_conv_slv_")]:
        kind = "av" if res == "v" else "a"
        for s in SIZES:
            i = rng.choice([x for x in INTEGERS if x != -(2**31)])
            b.add(pre + "i" + res, [str(i), str(s)], f"{fn}(integer'({i}), {s})", kind)
            for src in "us":
                v = vec()
                if pre + src + res == "stdarith_conv_unsigned_uu" or True:
                    b.add(pre + src + res, [A(v), str(s)], f'{fn}({T[src]}\'("{v}"), {s})', kind)
            if s:
                x = rng.choice(LOGIC)
                b.add(pre + "x" + res, [f"'{x}'", str(s)], f"{fn}(std_ulogic'('{x}'), {s})", kind)
    for fn, name in [("ext", "stdarith_zeroextend_vv"), ("sxt", "stdarith_signextend_vv")]:
        for s in SIZES:
            for _ in range(2):
                v = vec()
                b.add(name, [A(v), str(s)], f'{fn}(std_logic_vector\'("{v}"), {s})', "av")
    return b


def main():
    if not shutil.which("ghdl"):
        sys.exit("ghdl is not installed")
    os.makedirs(OUT, exist_ok=True)
    for bench, fname, header in [
        (numeric_std_bench(False), "numeric_std.gold", "ieee.numeric_std, GHDL --std=93"),
        (numeric_std_bench(True), "numeric_bit.gold", "ieee.numeric_bit, GHDL --std=93"),
        (stdarith_bench(), "std_logic_arith.gold", "ieee.std_logic_arith, GHDL --std=93c -fsynopsys"),
    ]:
        bench.context = bench.context
        rows = bench.run()
        write(os.path.join(OUT, fname), header, rows)
        print(f"{fname}: {len(rows)} rows", file=sys.stderr)


if __name__ == "__main__":
    main()
