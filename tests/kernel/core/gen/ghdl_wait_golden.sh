#!/bin/sh
# Wake-up times of three kinds of wait, as GHDL runs them, for the process
# stack tests: "wait for", "wait on ... for" (timeouts and an event) and
# "wait for time'high" (never within the run). Writes
# data/ghdl_wait_times.txt (lines "<process> <time in ns>", up to 200 ns);
# with --check, writes into a temporary file and compares with the stored
# one instead (exit 77 when ghdl is missing).
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../../../regress/ghdl_common.sh"
out="$here/../data/ghdl_wait_times.txt"
ghdl_begin
cat > w.vhd <<'VHDL'
entity w is end;
architecture a of w is
  signal s : bit := '0';
begin
  pa: process
  begin
    for i in 1 to 3 loop
      wait for 10 ns;
      report "A";
    end loop;
    wait;
  end process;
  pb: process
  begin
    for i in 1 to 3 loop
      wait on s for 25 ns;
      report "B";
    end loop;
    wait;
  end process;
  ps: process
  begin
    wait for 30 ns;
    s <= '1';
    wait;
  end process;
  pc: process
  begin
    wait for time'high;
    report "C";
    wait;
  end process;
end;
VHDL
ghdl -a w.vhd
# GHDL also wakes the TIME'HIGH wait at the end of time; only the reports
# before the stop time are kept.
ghdl --elab-run w --stop-time=200ns 2>&1 |
  sed -n 's/.*:@\([0-9]*\)ns:(report note): \(.*\)$/\2 \1/p' |
  awk '$2 < 200' > times.txt
ghdl_end times.txt "$out" "ghdl wait times match"
