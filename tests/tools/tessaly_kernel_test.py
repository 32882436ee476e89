#!/usr/bin/env python3
"""The log-to-text converter over logs the kernel writes: VHDL designs
translated by the test kit, run by "tarok -c -t ps -do" with "log -r /*"
(and a process's variables): the listing's header, type and signal
declarations, time and value lines as the converter's rules give them,
and its port-mode selections, -lower and -l.

    tessaly_kernel_test.py TESSALY TAROK PALWIN_DIR TCL_DIR PSMASM KIT_UNITS VHDL_KIT WAVETYPES MODES WORK_DIR

Skipped (77) without ghdl, which the kit's front end parses with."""
import os
import shutil
import subprocess
import sys

TESSALY, TAROK, PALWIN, TCL, PSMASM, UNITS, KIT, WAVETYPES, MODES, WORK = (
    os.path.abspath(a) for a in sys.argv[1:11])
if not shutil.which("ghdl"):
    print("ghdl is not installed")
    sys.exit(77)

failures = []


def check(what, got, want):
    if got != want:
        failures.append("%s:\n  got  %r\n  want %r" % (what, got, want))


shutil.rmtree(WORK, ignore_errors=True)


def simulate(name, design, top, macro):
    """The design's log, tarok.wlf in its own folder."""
    work = os.path.join(WORK, name)
    os.makedirs(work)
    subprocess.run([sys.executable, KIT, "--psmasm", PSMASM, "--lib", "lib/work", "--keep", "units", design],
                   cwd=work, check=True, capture_output=True)
    subprocess.run([PSMASM, "--lib", "lib/std", os.path.join(UNITS, "std_standard.s")], cwd=work, check=True,
                   capture_output=True)
    with open(os.path.join(work, "sorvan.ini"), "w") as f:
        f.write("[library]\nstd = lib/std\nieee = lib/ieee\nwork = lib/work\n")
    with open(os.path.join(work, "run.do"), "w") as f:
        f.write(macro)
    env = dict(os.environ, TAVREL_EXE=PALWIN, TAVREL_TCL=TCL, TAVREL=work)
    for k in ("SORVAN", "DEBUG_PALWIN_EXE", "STDOUT"):
        env.pop(k, None)
    run = subprocess.run([TAROK, "-c", "-t", "ps", "-do", "run.do", "work." + top], cwd=work, env=env,
                         stdin=subprocess.DEVNULL, capture_output=True, text=True)
    if run.returncode != 0 or not os.path.exists(os.path.join(work, "tarok.wlf")):
        print("the kernel's run of %s failed (%d):\n%s%s" % (top, run.returncode, run.stdout, run.stderr))
        sys.exit(1)
    return work


def tessaly(work, args):
    p = subprocess.run([TESSALY] + args + ["tarok.wlf"], cwd=work, capture_output=True, text=True)
    return p.stdout, p.stderr, p.returncode


def declarations(text):
    return "".join(ln for ln in text.splitlines(True) if ln[:2] not in ("T ", "S "))


HEADER = '# loading logfile_data in file tarok.wlf\n# Resolution = 3\nP timestep "1e-12"\n'
STD_ULOGIC = "# TYPE_ENUM #0, # enumerations = 9\nN std_ulogic enum_char 'U' 'X' '0' '1' 'Z' 'W' 'L' 'H' '-'\n"
INTEGER = "#N integer range [-2147483648 2147483647]\n"

# Every value kind at the top: std_logic, elements of a std_logic_vector
# and a bit_vector, integer, boolean, real, an enumeration, a record's
# fields; the process's variables are logged but, being no signals, get no
# number even when -lower walks into the process.
wave = simulate("wavetypes", WAVETYPES, "wavetypes", "log -r /*\nlog /wavetypes/counting/*\nrun 12 ns\nquit -f\n")
bit = lambda n, name: "D /wavetypes/%s %d 0\n# /wavetypes/%s : bit \n" % (name, n, name)
WAVE_DECLS = (HEADER + STD_ULOGIC + "D /wavetypes/clk 1 ['U'] std_ulogic\n" +
              "".join("D /wavetypes/bus_v(%d) %d ['U'] std_ulogic\n" % (3 - i, 2 + i) for i in range(4)) +
              "# TYPE_ENUM #1, # enumerations = 2\n#N bit ...\n" +
              "".join(bit(6 + i, "bits(%d)" % i) for i in range(3)) +
              INTEGER + "D /wavetypes/count 9 [0] integer\n"
              "# TYPE_ENUM #2, # enumerations = 2\n#N boolean ...\nD /wavetypes/enabled 10 [f] boolean\n"
              "#N real \nD /wavetypes/level 11 [0] real\n"
              "# TYPE_ENUM #3, # enumerations = 4\nN type3 enum IDLE LOAD SHIFT DONE\n"
              "D /wavetypes/state 12 [IDLE] type3\n" +
              INTEGER + "D /wavetypes/state_pos 13 [0] integer\n" +
              INTEGER + "D /wavetypes/pair.num 14 [0] integer\n" + bit(15, "pair.flag") +
              INTEGER + "D /wavetypes/pair_num 16 [0] integer\n" + bit(17, "pair_flag") +
              INTEGER + "D /wavetypes/acc_mirror 18 [0] integer\nD /wavetypes/seen_mirror 19 ['U'] std_ulogic\n")
for args in ([], ["-lower"]):
    out, err, rc = tessaly(wave, args)
    check("wavetypes %s: declarations" % args, (declarations(out), err, rc), (WAVE_DECLS, "", 0))
out = tessaly(wave, [])[0]
lines = out.splitlines()
# One time line per time with changes, ps in ns with three decimals; the
# plain form for bit, the bracketed one for the others.
check("wavetypes: time lines", [ln for ln in lines if ln.startswith("T ")],
      ["T 0.000", "T 3.000", "T 5.000", "T 10.000"])
at3 = lines[lines.index("T 3.000") + 1:lines.index("T 5.000")]
check("wavetypes: the changes at 3 ns", sorted(at3),
      sorted(["S 2 ['0']", "S 3 ['0']", "S 5 ['0']", "S 6 0", "S 7 1", "S 8 0", "S 11 ['-2.25']",
              "S 10 ['TRUE']", "S 9 ['100000']"]))
check("wavetypes: the last change", lines[-2:], ["T 10.000", "S 1 ['0']"])

# Ports of each mode in an instance, and enumerations whose declaration
# continues past 72 columns and whose character literals are quoted.
modes = simulate("modes", MODES, "tessaly_modes", "log -r /*\nrun 5 ns\nquit -f\n")
su = lambda path, n: "D %s %d ['U'] std_ulogic\n" % (path, n)
COLOUR = ("# TYPE_ENUM #1, # enumerations = 4\n"
          "N type1 enum FIRST_LONG_COLOUR_NAME SECOND_LONG_COLOUR_NAME THIRD_LONG_COLOUR_NAME \\\n"
          " FOURTH_LONG_COLOUR_NAME\n")
GLYPH = "# TYPE_ENUM #2, # enumerations = 5\nN type2 enum_char \"' '\" \"'#'\" \"'['\" \"']'\" 'a'\n"
for args, want in [
    # Without -lower the walk enters only the test bench.
    ([], (HEADER + STD_ULOGIC + su("/tessaly_modes/a", 1) + su("/tessaly_modes/y", 2) +
          su("/tessaly_modes/b", 3), "", 0)),
    (["-lower"], (HEADER + STD_ULOGIC + su("/tessaly_modes/a", 1) + su("/tessaly_modes/u/a", 4) +
                  su("/tessaly_modes/y", 2) + su("/tessaly_modes/u/y", 5) + su("/tessaly_modes/b", 3) +
                  su("/tessaly_modes/u/b", 6) + COLOUR + "D /tessaly_modes/u/colour 7 [FIRST_LONG_COLOUR_NAME] type1\n" +
                  GLYPH + "D /tessaly_modes/u/glyph 8 [\"' '\"] type2\n", "", 0)),
    (["-input", "-lower"], (HEADER + STD_ULOGIC + su("/tessaly_modes/u/a", 1), "", 0)),
    (["-output", "-lower"], (HEADER + STD_ULOGIC + su("/tessaly_modes/u/y", 1), "", 0)),
    (["-inout", "-lower"], (HEADER + STD_ULOGIC + su("/tessaly_modes/u/b", 1), "", 0)),
    (["-input", "-output", "-l", "tessaly_modes/u"],
     (HEADER + STD_ULOGIC + su("tessaly_modes/u/a", 1) + su("tessaly_modes/u/y", 2), "", 0)),
    (["-inout", "-l", "tessaly_modes/u", "-fullname"], (HEADER + STD_ULOGIC + su("/tessaly_modes/u/b", 1), "", 0)),
    # The test bench has no ports.
    (["-input"], (HEADER, "", 1)),
]:
    out, err, rc = tessaly(modes, args)
    check("modes %s" % args, (declarations(out), err, rc), want)
out = tessaly(modes, ["-lower"])[0].splitlines()
at2 = out[out.index("T 2.000") + 1:]
check("modes: the changes at 2 ns", sorted(at2),
      sorted(["S 1 ['1']", "S 4 ['1']", "S 8 ['#']", "S 7 ['SECOND_LONG_COLOUR_NAME']", "S 2 ['0']", "S 5 ['0']"]))

if failures:
    print("\n".join(failures))
    sys.exit(1)
print("tessaly over the kernel's logs: all cases passed")
