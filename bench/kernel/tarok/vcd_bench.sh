#!/bin/sh
# The VCD writer's cost: COUNTERS 16-bit std_logic_vector counters on one
# clock for CYCLES cycles, run by the kernel program without dumping and
# with "vcd file d.vcd; vcd add -r /*" in one job, and by GHDL with --vcd.
# Checks that the kernel's file holds GHDL's values (the form of
# vcd_form.py), and prints each wall time (LoadDesign's end to the run's
# end, by the kernel's Tcl clock), the time with the dump against the time
# without, the changes written per second and the bytes per change.
#   vcd_bench.sh BUILD_DIR [COUNTERS [CYCLES]]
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

python3 - "$counters" "$cycles" > counters_slv.vhd <<'PY'
import sys
n, cycles = int(sys.argv[1]), int(sys.argv[2])
print("""library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
entity counters_slv is
end entity;
architecture rtl of counters_slv is
  signal clk : std_logic := '0';""")
for i in range(n):
    print("  signal count%d : std_logic_vector(15 downto 0) := (others => '0');" % i)
print("""begin
  clock: process
  begin
    for i in 1 to %d loop
      wait for 5 ns;
      clk <= not clk;
    end loop;
    wait;
  end process;""" % (2 * cycles))
for i in range(n):
    print("""  c%d: process (clk)
  begin
    if rising_edge(clk) then
      count%d <= std_logic_vector(unsigned(count%d) + %d);
    end if;
  end process;""" % (i, i, i, i % 7 + 1))
print("end architecture;")
PY
"$asm" --lib lib/std "$src/tests/kit/units/std_standard.s"
python3 "$src/tests/kit/vhdl/vhdl_kit.py" --psmasm "$asm" --lib lib/work --keep units counters_slv.vhd > kit.txt 2>&1 ||
    { cat kit.txt; exit 1; }
printf '[library]\nstd = lib/std\nieee = lib/ieee\nwork = lib/work\n[tarok]\nResolution = fs\n' > sorvan.ini
shown="count0 count$((counters - 1))"

run() {
    mode=$1
    {
        echo "LoadDesign work.counters_slv"
        if [ "$mode" = vcd ]; then echo "tvr_vcd file d.vcd"; echo "tvr_vcd add -r /*"; fi
        echo "set t0 [clock microseconds]"
        echo "tvr_run $((cycles * 10)) ns"
        echo "puts \"elapsed [format %.6f [expr {([clock microseconds] - \$t0) / 1e6}]]\""
        echo "puts \"values [tvr_examine $shown]\""
        echo "quit"
    } > commands.tcl
    env -u SORVAN DEBUG_PALWIN_EXE="$build/tests/kernel/tarok/standin_shell" TVR_IPC_TYPE=sockets \
        STDOUT="$work/$mode.txt" TAVREL="$work" "$build/bin/tarok" -c < commands.tcl > tarok.out 2>&1 || true
    sed -n 's/^elapsed //p' "$mode.txt"
}

plain=$(run plain)
dumped=$(run vcd)
if [ -z "$plain" ] || [ -z "$dumped" ]; then echo "a run did not end"; cat plain.txt vcd.txt tarok.out; exit 1; fi
a=$(grep '^values ' plain.txt); b=$(grep '^values ' vcd.txt)
if [ "$a" != "$b" ]; then echo "the runs end differently: '$a' and '$b'"; exit 1; fi

mkdir -p ghdl && cd ghdl
ghdl -a --std=93c -fexplicit ../counters_slv.vhd
start=$(date +%s.%N)
ghdl --elab-run --std=93c -fexplicit counters_slv --vcd=twin.vcd --stop-time=$((cycles * 10))ns > ghdl.txt 2>&1 || true
end=$(date +%s.%N)
cd ..
python3 "$src/tests/regress/vcd_form.py" tarok d.vcd > ours.txt
python3 "$src/tests/regress/vcd_form.py" ghdl ghdl/twin.vcd > theirs.txt
if ! cmp -s ours.txt theirs.txt; then echo "the kernel's VCD differs from GHDL's"; diff ours.txt theirs.txt | head; exit 1; fi
bytes=$(wc -c < d.vcd)
changes=$(grep -c '^[01xz]' d.vcd || true)
python3 - "$plain" "$dumped" "$bytes" "$changes" "$start" "$end" "$(wc -c < ghdl/twin.vcd)" <<'PY'
import sys
p, d, b, c, s, e, gb = float(sys.argv[1]), float(sys.argv[2]), int(sys.argv[3]), int(sys.argv[4]), \
    float(sys.argv[5]), float(sys.argv[6]), int(sys.argv[7])
print("no dump %.3f s   vcd add -r /* %.3f s   ratio %.2f   %d changes, %.0f changes/s, %.2f bytes per change"
      % (p, d, d / p, c, c / max(d - p, 1e-9), b / max(c, 1)))
print("GHDL --vcd %.3f s (%d bytes)   kernel with the dump against GHDL: %.2f   files equal" % (e - s, gb, d / (e - s)))
PY
