#!/bin/sh
# The profiler's shares against perf's for the same run: the skewed
# counters design run by the kernel under "perf record", with the profile
# on. For the kernel's own functions that hold 5 % or more of the samples
# in the ranked report (the two largest at least), each function's share
# of their sum (its In count, the samples that ended in it) must agree
# with perf's self share of the same functions within 10 percentage
# points. A sample each 2 ms gives
# some 700 samples in those functions, so that 10 points are several
# times the spread of either count. Skipped when perf cannot record here.
#   perf_agree.sh BUILD_DIR PSMASM SOURCE_DIR
set -eu
build=$1 psmasm=$2 src=$3
here=$src/tests/kernel/commands/profile
for tool in ghdl perf python3; do
  command -v $tool >/dev/null 2>&1 || { echo "$tool is not installed"; exit 77; }
done
work=$(mktemp -d "${TMPDIR:-/tmp}/perf_agree.XXXXXX")
trap 'rm -rf "$work"' EXIT
cd "$work"
python3 "$here/make_skewed.py" . 4 2000
"$psmasm" --lib lib/std "$src/tests/kit/units/std_standard.s" >/dev/null
python3 "$src/tests/kit/vhdl/vhdl_kit.py" --psmasm "$psmasm" --lib lib/work counters.vhd
printf '[library]\nstd = lib/std\nwork = lib/work\n' > sorvan.ini
perf record -q -o perf.data -F 997 -- env -i PATH=/usr/bin:/bin HOME="$work" "$build/bin/tarok" -c \
  -do "profile interval 1; profile on; profile option raw_data; run 1500 us; profile report -ranked -file r.txt; quit -f" work.counters \
  < /dev/null > out.txt 2> err.txt || { echo "perf cannot record here:"; cat err.txt; exit 77; }
[ -f r.txt ] || { cat out.txt err.txt; echo "no report"; exit 1; }
# The kernel's own functions are those of its program file. (Its process
# is not named "tarok" throughout: the kernel may start itself again
# through /proc/self/exe, which perf names "exe".)
perf report -i perf.data --no-children --no-demangle --sort sym --stdio -q --dsos tarok 2>/dev/null > perf.txt
python3 "$here/check_report.py" r.txt > r.entries
python3 - <<'PY'
import re, sys
ours = {}
for line in open("r.entries"):
    name, under, inside = line.rstrip("\n").split("\t")
    ours[name] = int(inside)
total = sum(ours.values())
theirs = {}
for line in open("perf.txt"):
    m = re.match(r"\s*([\d.]+)%\s+\[\.\]\s+(\S+)", line)
    if m:
        theirs[m.group(2)] = theirs.get(m.group(2), 0.0) + float(m.group(1))
# The kernel's functions: named entries that are neither design lines,
# objects, actions nor unknown.
functions = sorted((n for n in ours if not re.match(r"(counters\.vhd:|/|<|qv)", n)),
                   key=lambda n: -ours[n])
kernel = [n for n in functions if ours[n] >= 0.05 * total]
# Under the sanitizers one built-in takes half the run and may leave a
# single function above 5 %: the two largest are compared at least.
if len(kernel) < 2:
    kernel = [n for n in functions[:2] if ours[n] > 0]
if len(kernel) < 2:
    print("too few kernel functions above 5 %:", ours)
    sys.exit(1)
a = sum(ours[n] for n in kernel)
b = sum(theirs.get(n, 0.0) for n in kernel)
bad = 0
for n in kernel:
    x, y = 100.0 * ours[n] / a, 100.0 * theirs.get(n, 0.0) / b if b else 0.0
    print("%-40s profile %5.1f %%  perf %5.1f %%" % (n, x, y))
    if abs(x - y) > 10:
        bad += 1
sys.exit(1 if bad else 0)
PY
