#!/bin/sh
# The waveform log's cost: the counters design (COUNTERS counters on one
# clock for CYCLES cycles) and a std_logic shift chain of 1000 stages, each
# run by the kernel program without logging and with "log -r /*" in one
# job. Checks that both runs end with the same values, and prints each
# wall time (LoadDesign's end to the run's end, by the kernel's Tcl
# clock), the time with the log against the time without (the aim: under
# 2) and the log's bytes per logged change (the checker counts them).
#   log_bench.sh BUILD_DIR [COUNTERS [CYCLES]]
set -eu
build=$(cd "$1" && pwd)
counters=${2:-100}
cycles=${3:-20000}
here=$(cd "$(dirname "$0")" && pwd)
src=$(cd "$here/../../.." && pwd)
asm="$build/tests/kit/psmasm"
dump="$build/tests/kernel/commands/wlfcheckdump"
for tool in ghdl python3; do
    command -v $tool >/dev/null 2>&1 || { echo "$tool is not installed"; exit 77; }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

# The designs: the counters in the kit's text form, the chain in VHDL
# through the kit's front end.
python3 "$here/make_counters.py" counters "$counters" "$cycles"
cat > shift.vhd <<VHD
library ieee;
use ieee.std_logic_1164.all;
entity shift is
end entity;
architecture rtl of shift is
  signal clk : std_logic := '0';
  signal s : std_logic_vector(0 to 1000) := (others => '0');
begin
  clock: process
  begin
    for i in 1 to 2 * $cycles loop
      wait for 5 ns;
      clk <= not clk;
    end loop;
    wait;
  end process;
  chain: process (clk)
  begin
    if rising_edge(clk) then
      s(0) <= not s(0);
      for i in 1 to 1000 loop
        s(i) <= s(i - 1);
      end loop;
    end if;
  end process;
end architecture;
VHD
"$asm" --lib lib/std "$src/tests/kit/units/std_standard.s"
"$asm" --lib lib/work counters/counters.s
python3 "$src/tests/kit/vhdl/vhdl_kit.py" --psmasm "$asm" --lib lib/work --keep units shift.vhd > kit.txt 2>&1 ||
    { cat kit.txt; exit 1; }
printf '[library]\nstd = lib/std\nieee = lib/ieee\nwork = lib/work\n' > sorvan.ini

# One run: the design, with or without the log; its answer lines land in
# the transcript RUN.txt.
run() {
    design=$1; mode=$2; shown=$3
    {
        echo "LoadDesign work.$design"
        [ "$mode" = log ] && echo "tvr_log -r /*"
        echo "set t0 [clock microseconds]"
        echo "tvr_run $((cycles * 10)) ns"
        echo "puts \"elapsed [format %.6f [expr {([clock microseconds] - \$t0) / 1e6}]]\""
        echo "puts \"values [tvr_examine $shown]\""
        echo "quit"
    } > commands.tcl
    rm -f tarok.wlf
    env -u SORVAN DEBUG_PALWIN_EXE="$build/tests/kernel/tarok/standin_shell" TVR_IPC_TYPE=sockets \
        STDOUT="$work/$design.$mode.txt" TAVREL="$work" "$build/bin/tarok" -c < commands.tcl > tarok.out 2>&1 || true
    sed -n 's/^elapsed //p' "$design.$mode.txt"
}

for design in counters shift; do
    if [ "$design" = counters ]; then shown="count0 count$((counters - 1))"; else shown="s(1000) s(500)"; fi
    plain=$(run $design plain "$shown")
    logged=$(run $design log "$shown")
    if [ -z "$plain" ] || [ -z "$logged" ]; then echo "$design: a run did not end"; cat "$design".*.txt; exit 1; fi
    a=$(grep '^values ' "$design.plain.txt"); b=$(grep '^values ' "$design.log.txt")
    if [ "$a" != "$b" ]; then echo "$design: the runs end differently: '$a' and '$b'"; exit 1; fi
    bytes=$(wc -c < tarok.wlf)
    changes=$("$dump" tarok.wlf | sed '1,/^# changes$/d' | wc -l)
    python3 - "$design" "$plain" "$logged" "$bytes" "$changes" <<'PY'
import sys
d, p, l, b, c = sys.argv[1], float(sys.argv[2]), float(sys.argv[3]), int(sys.argv[4]), int(sys.argv[5])
print("%-9s no log %.3f s   log -r /* %.3f s   ratio %.2f%s   %d records, %.2f bytes per record"
      % (d, p, l, l / p, "" if l / p < 2 else " (over 2)", c, b / max(c, 1)))
PY
done
