#!/bin/sh
# Statement counts of a unit whose code spills into a second code chunk:
# a process of N assignments (N 30000, native code well over a chunk's 512
# kilobytes) that runs 4 times, translated by the test kit's VHDL front end
# and run by the kernel program with -coverage. Every assignment line must
# count 4, the clock's loop lines 3, the run-once lines 1.
#   coverage_seam.sh PSMASM WORK_DIR
# Needs TVR_TAROK, TVR_PALWIN, TVR_TCL, TVR_KIT_UNITS and ghdl (exit 77
# without).
set -u
asm=$1; work=$2
here=$(cd "$(dirname "$0")" && pwd)
if [ ! -x "${TVR_TAROK:-}" ] || [ ! -d "${TVR_PALWIN:-}" ]; then echo "no kernel program or shell"; exit 77; fi
command -v ghdl >/dev/null 2>&1 || { echo "ghdl is not installed (it parses the VHDL)"; exit 77; }
rm -rf "$work"; mkdir -p "$work" && cd "$work" || exit 2
n=30000
first=18
python3 - "$n" > seam.vhd <<'PY'
import sys
n = int(sys.argv[1])
print("""entity seam is
end entity;
architecture rtl of seam is
  signal clk : bit := '0';
  signal total : integer := 0;
begin
  clock: process
  begin
    for i in 1 to 3 loop
      wait for 5 ns;
      clk <= not clk;
    end loop;
    wait;
  end process;
  work: process (clk)
    variable v : integer := 0;
  begin""")
for i in range(n):
    print("    v := v + %d;" % (i % 7 + 1))
print("""    total <= v;
  end process;
end architecture;""")
PY
"$asm" --lib lib/std "$TVR_KIT_UNITS/std_standard.s" || exit 1
python3 "$here/../kit/vhdl/vhdl_kit.py" --psmasm "$asm" --lib lib/work seam.vhd > kit.txt 2>&1 || { cat kit.txt; exit 1; }
printf '[library]\nstd = lib/std\nieee = lib/ieee\nwork = lib/work\n' > sorvan.ini
printf 'run 100 ns\ncoverage report -lines -file cov.txt\nquit -f\n' > run.do
env -u SORVAN -u DEBUG_PALWIN_EXE -u STDOUT TAVREL_EXE="$TVR_PALWIN" TAVREL_TCL="$TVR_TCL" TAVREL="$work" \
    "$TVR_TAROK" -c -coverage -do run.do work.seam < /dev/null > run.txt 2>&1 || { cat run.txt; exit 1; }
# The line rows of seam.vhd: line and count; what each line should count.
awk -v first=$first -v last=$((first + n)) '
NF == 4 && $1 ~ /^[^#]/ { inside = $1 ~ /seam.vhd$/; next }
inside && NF == 2 && $1 ~ /^[0-9]+$/ {
    line = $1; count = $2; seen++
    want = 1
    if (line == 10 || line == 11) want = 3
    if (line >= first && line <= last) want = 4
    if (count != want) { print "line " line " counted " count ", not " want; bad++ }
}
END {
    # The declarations, the process statements, the loop and the last wait.
    if (seen != (last - first + 1) + 8) { print "the report has " seen " lines of seam.vhd"; bad++ }
    exit bad ? 1 : 0
}' cov.txt || exit 1
echo ok
