#!/bin/sh
# The cost of statement coverage: a counters design in VHDL (COUNTERS
# counter processes on one clock for CYCLES cycles) run by the kernel program without and with
# -coverage in one job. Checks that both runs end with the same values and
# that the coverage run counted the clock's statements, and prints each
# wall time (LoadDesign's end to the run's end, by the kernel's Tcl
# clock) and the slowdown ratio.
#   coverage_bench.sh BUILD_DIR [COUNTERS [CYCLES]]
set -eu
build=$(cd "$1" && pwd)
counters=${2:-100}
cycles=${3:-20000}
here=$(cd "$(dirname "$0")" && pwd)
src=$(cd "$here/../../.." && pwd)
asm="$build/tests/kit/psmasm"
for tool in ghdl python3; do
    command -v $tool >/dev/null 2>&1 || { echo "$tool is not installed"; exit 77; }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
# The counters in VHDL through the kit's front end, whose units carry
# the source lines that coverage counts.
python3 - "$counters" "$cycles" > counters.vhd <<'PY'
import sys
n, cycles = int(sys.argv[1]), int(sys.argv[2])
print("entity counters is\nend entity;\narchitecture rtl of counters is\n  signal clk : bit := '0';")
for k in range(n):
    print("  signal count%d : integer := 0;" % k)
print("begin\n  clock: process\n  begin\n    for i in 1 to %d loop\n      wait for 5 ns;\n"
      "      clk <= not clk;\n    end loop;\n    wait;\n  end process;" % (2 * cycles))
for k in range(n):
    print("  c%d: process (clk)\n  begin\n    if clk = '1' then\n      count%d <= count%d + 1;\n"
          "    end if;\n  end process;" % (k, k, k))
print("end architecture;")
PY
"$asm" --lib lib/std "$src/tests/kit/units/std_standard.s"
python3 "$src/tests/kit/vhdl/vhdl_kit.py" --psmasm "$asm" --lib lib/work --keep units counters.vhd > kit.txt 2>&1 ||
    { cat kit.txt; exit 1; }
printf '[library]\nstd = lib/std\nieee = lib/ieee\nwork = lib/work\n' > sorvan.ini

run() {
    mode=$1
    {
        echo "LoadDesign work.counters"
        echo "set t0 [clock microseconds]"
        echo "tvr_run $((cycles * 10)) ns"
        echo "puts \"elapsed [format %.6f [expr {([clock microseconds] - \$t0) / 1e6}]]\""
        echo "puts \"values [tvr_examine count0 count$((counters - 1))]\""
        [ "$mode" = coverage ] && echo "puts \"files [coverage_data]\""
        echo "quit"
    } > commands.tcl
    flag=""
    [ "$mode" = coverage ] && flag=-coverage
    env -u SORVAN DEBUG_PALWIN_EXE="$build/tests/kernel/tarok/standin_shell" TVR_IPC_TYPE=sockets \
        STDOUT="$work/$mode.txt" TAVREL="$work" "$build/bin/tarok" -c $flag < commands.tcl > tarok.out 2>&1 || true
    sed -n 's/^elapsed //p' "$mode.txt"
}

plain=$(run plain)
counted=$(run coverage)
if [ -z "$plain" ] || [ -z "$counted" ]; then echo "a run did not end"; cat plain.txt coverage.txt; exit 1; fi
a=$(grep '^values ' plain.txt); b=$(grep '^values ' coverage.txt)
if [ "$a" != "$b" ]; then echo "the runs end differently: '$a' and '$b'"; exit 1; fi
# The clock's loop ran its two statements once per half cycle.
grep -q "^files {.*counters.vhd [0-9]* [0-9]* 1.000}" coverage.txt ||
    { echo "the coverage run did not count every line"; cat coverage.txt; exit 1; }
python3 - "$plain" "$counted" <<'PY'
import sys
p, c = float(sys.argv[1]), float(sys.argv[2])
print("counters  plain %.3f s   -coverage %.3f s   slowdown %.2f" % (p, c, c / p))
PY
