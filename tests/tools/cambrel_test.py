#!/usr/bin/env python3
"""The component declaration generator run as a user runs it, over a
library the test kit writes (modules with their _primary.vhd, a VHDL
entity, a module without its file). Each output is compared with the
rewrite this script applies to the entity file itself, and GHDL analyses
each declaration inside a package.

    cambrel_test.py CAMBREL PSMASM WORK_DIR"""
import os
import shutil
import subprocess
import sys

CAMBREL, PSMASM, WORK = sys.argv[1:4]
HERE = os.path.dirname(os.path.abspath(__file__))
FIXTURE = os.path.join(HERE, "data", "cambrel")
USAGE = ("Usage: cambrel [options] <module>\n"
         "Options: -help            Print this message\n"
         "         -lib name        Library name (default is work)\n"
         "         -s               Generate std_logic port types (default)\n"
         "         -b               Generate bit port types\n"
         "         -v               Generate vl_logic port types\n")

failures = []


def check(what, got, want):
    if got != want:
        failures.append("%s:\n--- got\n%r\n--- want\n%r" % (what, got, want))


def expected(text, kind):
    """The rules: skip to the entity line, which names the component; an
    "end" line closes it; after the "port(" line the first vl_logic of a
    line becomes bit (five blanks before) or std_logic (over the blank
    before it when two blanks stand there; after a single blank the name
    grows; in the first column it stays)."""
    out, entity, ports = [], False, False
    for line in text.splitlines(keepends=True):
        body = line.rstrip("\r\n")
        end = line[len(body):] or "\n"
        if not entity:
            if line.startswith("entity"):
                entity = True
                out.append("component " + body[7:-2] + end if len(body) >= 9 else line)
            continue
        if line.startswith("end"):
            out.append("end component;" + end)
            continue
        if ports:
            at = line.find("vl_logic")
            if at >= 0 and kind == "b":
                line = line[:at] + "     bit" + line[at + 8:]
            elif at >= 2 and line[at - 2:at] == "  " and kind == "s":
                line = line[:at - 1] + "std" + line[at + 2:]
            elif at > 0 and kind == "s":
                line = line[:at] + "std" + line[at + 2:]
        elif "port(" in line:
            ports = True
        out.append(line)
    return "".join(out)


def run(args, cwd):
    env = {k: v for k, v in os.environ.items() if k not in ("SORVAN", "TAVREL_OVERRIDE")}
    p = subprocess.run([CAMBREL] + args, cwd=cwd, env=env, capture_output=True)
    return p.stdout.decode("latin-1"), p.stderr.decode("latin-1"), p.returncode


PACKAGES = {
    "s": "library ieee;\nuse ieee.std_logic_1164.all;\npackage comps is\n%s\nend package;\n",
    "b": "package comps is\n%s\nend package;\n",
    "v": ("package vl_types is\n"
          "    type vl_logic is ('U', 'X', '0', '1', 'Z', 'W', 'L', 'H', '-');\n"
          "    type vl_logic_vector is array (natural range <>) of vl_logic;\n"
          "end package;\n"
          "use work.vl_types.all;\npackage comps is\n%s\nend package;\n"),
}


def ghdl_analyses(decl, kind, name):
    d = os.path.join(WORK, "ghdl_%s_%s" % (name, kind))
    os.makedirs(d, exist_ok=True)
    src = os.path.join(d, "comps.vhd")
    with open(src, "w", newline="") as f:
        f.write(PACKAGES[kind] % decl)
    p = subprocess.run(["ghdl", "-a", "--std=93", src], cwd=d, capture_output=True, text=True)
    if p.returncode != 0:
        failures.append("GHDL refuses the -%s declaration of %s:\n%s%s" % (kind, name, p.stdout, p.stderr))


shutil.rmtree(WORK, ignore_errors=True)
os.makedirs(WORK)
with open(os.path.join(WORK, "sorvan.ini"), "w") as f:
    f.write("[library]\nwork = lib/work\nother = lib/other\n")
for n in sorted(os.listdir(FIXTURE)):
    if n.endswith(".s"):
        subprocess.run([PSMASM, "--lib", os.path.join(WORK, "lib", "work"), os.path.join(FIXTURE, n)], check=True)
subprocess.run([PSMASM, "--lib", os.path.join(WORK, "lib", "other"), os.path.join(FIXTURE, "shifter.s")], check=True)
os.remove(os.path.join(WORK, "lib", "work", "nofile", "_primary.vhd")) if os.path.exists(
    os.path.join(WORK, "lib", "work", "nofile", "_primary.vhd")) else None

have_ghdl = shutil.which("ghdl") is not None
for name in ("shifter", "shifter_crlf", "odd"):
    with open(os.path.join(WORK, "lib", "work", name, "_primary.vhd"), "rb") as f:
        text = f.read().decode("latin-1")
    for opts, kind in ([], "s"), (["-s"], "s"), (["-b"], "b"), (["-v"], "v"), (["-bit"], "b"):
        got = run(opts + [name], WORK)
        check("cambrel %s %s" % (" ".join(opts), name), got, (expected(text, kind), "", 0))
        if have_ghdl and name != "odd" and got[2] == 0:
            ghdl_analyses(got[0], kind, name)

# The two column cases, written out.
out = run(["-b", "shifter"], WORK)[0]
check("-b: five blanks before vl_logic become ten before bit",
      [l for l in out.splitlines() if l.startswith("        q ")], ["        q               : out          bit_vector(7 downto 0);"])
out = run(["shifter"], WORK)[0]
check("-s: four blanks before vl_logic_vector become three before std_logic_vector",
      [l for l in out.splitlines() if l.startswith("        d ")], ["        d               : in   std_logic_vector(7 downto 0);"])
check("-s: the header and the end", (out.splitlines()[0], out.splitlines()[-1]), ("component shifter ", "end component;"))
# A single blank before the type is kept: the mode and the type stay apart.
check("-s: one blank before vl_logic", [l for l in out.splitlines() if l.startswith("        rst")],
      ["        rst: in std_logic;"])
# A line far longer than any buffer stays one line.
out = run(["odd"], WORK)[0]
check("the long port line is whole", sum(1 for l in out.splitlines() if l.startswith("        p000")), 1)
check("the last line without a line end", out.endswith("end component;\n"), True)

for args, want in [
    (["-help"], (USAGE, "", 0)),
    (["-help", "x", "y"], (USAGE, "", 0)),
    ([], ("", USAGE, 1)),
    (["a", "b"], ("", USAGE, 1)),
    (["-lib"], ("", USAGE, 1)),
    (["-x", "shifter"], ("", USAGE, 1)),
    (["-h", "shifter"], ("", USAGE, 1)),
    (["-lib", "other", "-b", "shifter"], (run(["-b", "shifter"], WORK)[0], "", 0)),
    (["ent"], ("", "ERROR: Design unit is not a Verilog module: ent.\n", 1)),
    (["nosuch"], ("", "ERROR: Verilog module is not in the library: nosuch.\n", 1)),
    (["nofile"], ("", "ERROR: Failed to open 'lib/work/nofile/_primary.vhd' for reading.\n", 1)),
    (["-lib", "nolib", "shifter"], ("", "ERROR: Could not open library nolib at nolib: No such file or directory\n", 1)),
]:
    check("cambrel %s" % " ".join(args), run(args, WORK), want)

if not have_ghdl:
    print("ghdl is not installed: the declarations were not analysed")
if failures:
    print("\n".join(failures))
    sys.exit(1)
print("cambrel: all cases passed")
