#!/usr/bin/env python3
"""The library lister run as a user runs it, over libraries the test kit
writes: its listings are compared with what this script derives from the
kit's unit texts (their .unit, .attr and .pattr lines), and a table of
usage cases with their texts and exit codes.

    lissen_test.py LISSEN PSMASM KIT_UNITS WORK_DIR [VHDL_KIT]

The counter's library is translated from tests/regress/counter by the
kit's VHDL front end (VHDL_KIT) when GHDL is installed."""
import os
import re
import shutil
import subprocess
import sys

LISSEN, PSMASM, KIT_UNITS, WORK = sys.argv[1:5]
VHDL_KIT = sys.argv[5] if len(sys.argv) > 5 else None
HERE = os.path.dirname(os.path.abspath(__file__))
FIXTURE = os.path.join(HERE, "data", "kitlib")
COUNTER = os.path.join(HERE, "..", "regress", "counter", "counter.vhd")

USAGE = "Usage: lissen [-help] [-l] [-r] [-lib path] [primary]\n"

LABELS = {
    "3": "Language standard", "D": "Depends on", "F": "Source file",
    "I": "Verilog Version", "M": "Package reference number", "V": "Version number",
    "a": "Configuration for arch", "b": "Needs a body", "d": "Source directory",
    "e": "Configuration for entity", "h": "Verilog Optimized Version", "i": "Module Inlined",
    "n": "Short name", "o": "Compile options", "r": "Optimized Verilog design root",
    "t": "Compile defaults", "w": "Source modified time", "O": "Opcode format",
}
EDITIONS = {"B": "Base Edition", "E": "Embedded Edition", "L": "Lite Edition",
            "P": "Personal Edition", "T": "Team Edition", "V": "Verification Edition",
            "X": "Extended Edition"}
PRIMARY_OF = {"A": "E", "B": "P", "q": "v", "u": "U"}
LINE = {"E": "ENTITY %s", "P": "PACKAGE %s", "C": "CONFIG %s", "v": "MODULE %s", "U": "UDP %s",
        "A": "  ARCH %s", "B": "  PACKAGE BODY %s", "q": "  Optimized Module %s",
        "u": "  Optimized UDP %s"}

failures = []


def check(what, got, want):
    if got != want:
        failures.append("%s:\n--- got\n%s--- want\n%s" % (what, got, want))


# ---- What the kit's unit texts say ----

def strip_comment(line):
    """The kit's comments: ";" outside double quotes."""
    quoted = False
    for i, c in enumerate(line):
        if c == '"':
            quoted = not quoted
        elif c == ";" and not quoted:
            return line[:i]
    return line


def attr_text(rest):
    """An .attr line's text as the kit writes it: letter, then the text
    (a text in double quotes without them)."""
    letter, after = rest[0], rest[1:]
    if after[:1] in (" ", "\t") or after == "":
        after = after.strip()
    if len(after) > 1 and after[0] == '"' and after[-1] == '"':
        after = after[1:-1]
    return letter + after


def read_units(paths):
    """Primaries by name: kind, attribute lines, secondaries in the order
    the kit wrote them. A secondary's .pattr lines replace the primary's
    lines of the same letters."""
    prims = {}
    for path in paths:
        unit, attrs, pattrs = None, [], []
        for line in open(path):
            line = strip_comment(line.rstrip("\n")).strip()
            m = re.match(r"\.(unit|attr|pattr)\s+(.*)", line)
            if not m:
                continue
            if m.group(1) == "unit":
                unit = m.group(2).split()
            else:
                (attrs if m.group(1) == "attr" else pattrs).append(attr_text(m.group(2).strip()))
        kind, primary = unit[0], unit[1]
        pk = PRIMARY_OF.get(kind, kind)
        p = prims.setdefault(primary.lower(), {"kind": pk, "name": primary, "attrs": [], "secs": []})
        if len(unit) == 3:
            letters = {a[0] for a in pattrs}
            p["attrs"] = pattrs + [a for a in p["attrs"] if a[0] not in letters]
            p["secs"] = [s for s in p["secs"] if s["name"] != unit[2]]
            p["secs"].append({"kind": kind, "name": unit[2], "attrs": attrs, "primary": primary})
        else:
            p["attrs"] = attrs
    return prims


def defaults_text(text):
    words = text.split(" ")
    return " ".join("=".join(words[i:i + 2]) for i in range(0, len(words), 2))


def opcode_text(text):
    parts = text.split(";", 2)
    if len(parts) < 3 or len(text) < 5:
        return text
    edition, compiler, rest = parts
    fmt, _, version = rest.partition(";")
    comp = {"C": "CORRA", "L": "MIRAX"}.get(compiler[:1], "unknown compiler type")
    return "%s; %s %s Object version %s" % (fmt, comp, EDITIONS.get(edition[:1], "unknown object type"), version)


def unit_lines(u, long_form):
    name = u["primary"] if u["kind"] == "B" else u["name"]
    out = [LINE[u["kind"]] % name + "\n"] if u["kind"] in LINE else []
    if long_form:
        for a in u["attrs"]:
            if a[0] not in LABELS:
                continue
            text = a[1:]
            if a[0] == "t":
                text = defaults_text(text)
            elif a[0] == "O":
                text = opcode_text(text)
            out.append("    %s: %s\n" % (LABELS[a[0]], text))
    return out


def listing(prims, long_form=False, secondaries=False, only=None):
    """Primaries in name order (the library file's order); a primary's
    secondaries newest first."""
    out = []
    for key in sorted(prims):
        if only and key != only.lower():
            continue
        p = prims[key]
        out += unit_lines(p, long_form)
        if secondaries or only:
            for s in reversed(p["secs"]):
                out += unit_lines(s, long_form)
    return "".join(out)


# ---- Running the program ----

def run(args, cwd, env_extra=None):
    env = {k: v for k, v in os.environ.items() if k not in ("SORVAN", "TAVREL_OVERRIDE", "GRV_LOCATION_MAP")}
    env.update(env_extra or {})
    p = subprocess.run([LISSEN] + args, cwd=cwd, env=env, capture_output=True, text=True)
    return p.stdout, p.stderr, p.returncode


def assemble(paths, lib):
    for path in paths:
        subprocess.run([PSMASM, "--lib", lib, path], check=True)


shutil.rmtree(WORK, ignore_errors=True)
os.makedirs(WORK)
with open(os.path.join(WORK, "sorvan.ini"), "w") as f:
    f.write("[library]\nkit = lib/kit\nstd = lib/std\nwork = lib/work\n")

kit_units = sorted(os.path.join(FIXTURE, n) for n in os.listdir(FIXTURE) if n.endswith(".s"))
assemble(kit_units, os.path.join(WORK, "lib", "kit"))
kit = read_units(kit_units)

# Every kind letter and every attribute letter, in each form of listing.
for args, want in [
    (["-lib", "kit"], listing(kit)),
    (["-lib", "kit", "-r"], listing(kit, secondaries=True)),
    (["-lib", "kit", "-l"], listing(kit, long_form=True)),
    (["-l", "-r", "-lib", "kit"], listing(kit, long_form=True, secondaries=True)),
    (["-lib", "kit", "alu"], listing(kit, only="alu")),
    (["-lib", "kit", "-l", "MUX"], listing(kit, long_form=True, only="mux")),
]:
    out, err, rc = run(args, WORK)
    check("lissen %s" % " ".join(args), (out, err, rc), (want, "", 0))

# The regression designs' libraries: std and the counter's work.
std_units = [os.path.join(KIT_UNITS, "std_standard.s")]
assemble(std_units, os.path.join(WORK, "lib", "std"))
std = read_units(std_units)
check("lissen -lib std -r", run(["-lib", "std", "-r"], WORK), (listing(std, secondaries=True), "", 0))
check("lissen -lib std -l", run(["-lib", "std", "-l"], WORK), (listing(std, long_form=True), "", 0))
if VHDL_KIT and shutil.which("ghdl"):
    keep = os.path.join(WORK, "counter_units")
    subprocess.run([sys.executable, VHDL_KIT, "--psmasm", PSMASM, "--lib", os.path.join(WORK, "lib", "work"),
                    "--keep", keep, COUNTER], check=True, cwd=WORK, capture_output=True)
    work = read_units(sorted(os.path.join(keep, n) for n in os.listdir(keep) if n.endswith(".s")))
    check("lissen (counter)", run([], WORK), (listing(work), "", 0))
    check("lissen -r -l (counter)", run(["-r", "-l"], WORK), (listing(work, True, True), "", 0))
    check("lissen counter", run(["counter"], WORK), (listing(work, only="counter"), "", 0))
else:
    print("ghdl is not installed: the counter's library is not listed")

# Usage cases and errors.
long_lib = "x" * 1100   # longer than any fixed buffer of the name
for args, want in [
    (["-lib"], (USAGE, "", 1)),
    (["-h"], (USAGE, "", 0)),
    (["-us"], (USAGE, "", 0)),
    (["-"], (USAGE, "", 0)),
    (["-help", "-x"], (USAGE, "", 0)),
    (["-x"], (USAGE, "", 1)),
    (["-li", "kit"], (USAGE, "", 1)),
    (["-R"], (USAGE, "", 1)),
    (["-lib", "kit", "alu", "pkg"], (USAGE, "", 1)),
    (["-lib", "kit", "nosuch"], ("Design unit not found: nosuch\n", "", 1)),
    (["-lib", "nolib"], ("ERROR: Could not open library nolib at nolib: No such file or directory\n", "", 1)),
    (["-lib", long_lib], ("ERROR: Could not open library %s at %s: File name too long\n" % (long_lib, long_lib), "", 1)),
]:
    check("lissen %s" % " ".join(args)[:40], run(args, WORK), want)

# Environment references in the library's name.
kitdir = os.path.join(WORK, "lib", "kit")
check("lissen -lib ${KITDIR}", run(["-lib", "${KITDIR}/../kit", "cfg"], WORK, {"KITDIR": kitdir}),
      (listing(kit, only="cfg"), "", 0))
check("lissen -lib $KITDIR", run(["-lib", "$KITDIR", "cfg"], WORK, {"KITDIR": kitdir}),
      (listing(kit, only="cfg"), "", 0))

if failures:
    print("\n".join(failures))
    sys.exit(1)
print("lissen: all cases passed")
