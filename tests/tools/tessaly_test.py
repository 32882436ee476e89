#!/usr/bin/env python3
"""The log-to-text converter run as a user runs it, over a log that the
log reader's tests write with the kernel's log writer: the header, the
exit-code table, the signal walk with its selections and names, and the
value lines of every change the writer was given.

    tessaly_test.py TESSALY WLF_READER_TESTS WORK_DIR"""
import os
import shutil
import subprocess
import sys

TESSALY, READER_TESTS, WORK = (os.path.abspath(a) for a in sys.argv[1:4])
USAGE = ("usage: tessaly [options...] [-o outfile] wlffile\n"
         "  options:  -input       List only input ports\n"
         "            -output      List only output ports\n"
         "            -inout       List only inout ports\n"
         "            -internal    List only internal signals\n"
         "            -l <level>   List only signals at level and below\n"
         "            -fullname    When using -l, don't remove prefix  <level>\n"
         "            -lower       Use signal names lower in hierarchy\n"
         "            -quiet       Don't report errors\n"
         "            -help        Print this message\n")
HEADER = '# loading logfile_data in file log0.wlf\n# Resolution = 6\nP timestep "1e-9"\n'
QUIET = ""   # nothing on the standard error stream
# The worked example's std_logic (its literals unquoted, so an enumeration
# of its own) declared at its first change, at time 0, then the integer;
# the values the writer was given: s1 '0', s300 0 at 0, s1 '1' and s300 1
# at 10 (the integer a delta later), s1 '0' at 300.
FIRST = ("# TYPE_ENUM #0, # enumerations = 9\n"
         "N type0 enum U X 0 1 Z W L H -\n"
         "D %s 1 [U] type0\n"
         "T 0\n"
         "S 1 ['0']\n"
         "#N integer range [-2147483648 2147483647]\n"
         "D %s 2 [0] integer\n"
         "S 2 ['0']\n"
         "T 10\n"
         "S 1 ['1']\n"
         "S 2 ['1']\n"
         "T 300\n"
         "S 1 ['0']\n")

failures = []


def check(what, got, want):
    if got != want:
        failures.append("%s:\n  got  %r\n  want %r" % (what, got, want))


def run(args):
    p = subprocess.run([TESSALY] + args, cwd=WORK, capture_output=True, text=True)
    return p.stdout, p.stderr, p.returncode


shutil.rmtree(WORK, ignore_errors=True)
os.makedirs(WORK)
# The worked example of the reader's tests: a 1 ns log of two signals.
# log0.wlf is the worked example, log1.wlf a tree of every kind of record
# without value changes.
subprocess.run([READER_TESTS, "--gtest_filter=ReaderTest.WorkedExampleOpensReplaysAndCloses:"
                "ReaderTest.TreeOfEveryKindOfRecord"],
               env=dict(os.environ, WLF_SEED_DIR=WORK), check=True, capture_output=True)

for args, want in [
    ([], ("", USAGE, 2)),
    (["-help"], ("", USAGE, 0)),
    (["-h"], ("", USAGE, 0)),
    (["-"], ("", USAGE, 0)),
    (["log0.wlf", "-he"], ("", USAGE, 0)),
    (["-o"], ("", "Missing argument for -o option\n" + USAGE, 9)),
    (["log0.wlf", "-l"], ("", "Missing argument for -l option\n" + USAGE, 9)),
    (["log0.wlf", "other.wlf"], ("", "Unrecognized parameter: other.wlf\n" + USAGE, 9)),
    (["-lower", "-quiet"], ("", USAGE, 2)),
    (["-o", "no/such/dir/out.txt", "log0.wlf"], ("", "Output File: No such file or directory\n", 5)),
    (["missing.wlf"], ("", "tessaly: couldn't open wlf file missing.wlf\n", 97)),
    (["-inputs"], ("", "tessaly: couldn't open wlf file -inputs\n", 97)),
    # The header, then each signal declared at its first change, and every value.
    (["log0.wlf"], (HEADER + FIRST % ("/top/s1", "/top/s300"), QUIET, 0)),
    (["-internal", "-l", "top", "log0.wlf"], (HEADER + FIRST % ("top/s1", "top/s300"), QUIET, 0)),
    (["-internal", "-l", "top", "-fullname", "log0.wlf"], (HEADER + FIRST % ("/top/s1", "/top/s300"), QUIET, 0)),
    (["-lower", "-l", "/top", "log0.wlf"], (HEADER + FIRST % ("/top/s1", "/top/s300"), QUIET, 0)),
    # Both signals are internal: no port selected lists nothing.
    (["-input", "-output", "-inout", "log0.wlf"], (HEADER, "", 1)),
    (["-l", "nosuch", "log0.wlf"], (HEADER, "", 1)),
    # Signals listed but no change logged: the header alone.
    (["log1.wlf"], (HEADER.replace("log0", "log1"), "", 0)),
]:
    check("tessaly %s" % " ".join(args), run(args), want)

# A 1 ps copy of the log (the resolution byte of its header, as the
# reader's own tests make one): its timestep is 1e-12.
data = bytearray(open(os.path.join(WORK, "log0.wlf"), "rb").read())
data[7] = 3
open(os.path.join(WORK, "ps.wlf"), "wb").write(data)
check("tessaly on a 1 ps log", run(["ps.wlf"]),
      ('# loading logfile_data in file ps.wlf\n# Resolution = 3\nP timestep "1e-12"\n' +
       FIRST.replace("T 0\n", "T 0.000\n").replace("T 10\n", "T 0.010\n").replace("T 300\n", "T 0.300\n")
       % ("/top/s1", "/top/s300"), QUIET, 0))

out = os.path.join(WORK, "out.txt")
check("tessaly -o", run(["-o", out, "log0.wlf"]), ("", QUIET, 0))
check("tessaly -o: the listing in the file", open(out).read(), HEADER + FIRST % ("/top/s1", "/top/s300"))

if failures:
    print("\n".join(failures))
    sys.exit(1)
print("tessaly: all cases passed")
