#!/usr/bin/env python3
# Writes the skewed counters design (counters.vhd): one clock of 10 ns and
# COUNT counters on it, like the counters benchmark, except that the
# process hot0 runs an inner loop of WORK steps on every rising edge, so
# that nearly all of the run's time is spent on its loop line (the line
# marked "-- hot loop").
#   make_skewed.py DIR [COUNT [WORK]]        (defaults: 4, 2000)
import os
import sys

out = sys.argv[1]
count = int(sys.argv[2]) if len(sys.argv) > 2 else 4
work = int(sys.argv[3]) if len(sys.argv) > 3 else 2000
os.makedirs(out, exist_ok=True)
s = ["-- Written by make_skewed.py.", "entity counters is", "end entity;", "",
     "architecture rtl of counters is", "  signal clk : bit := '0';", "  signal hot : integer := 0;"]
s += ["  signal count%d : integer := 0;" % i for i in range(count)]
s += ["begin", "  clock: process", "  begin", "    clk <= not clk after 5 ns;", "    wait for 5 ns;",
      "  end process;",
      "  hot0: process (clk)", "    variable acc : integer := 0;", "  begin", "    if clk = '1' then",
      "      for i in 1 to %d loop" % work,
      "        acc := (acc + i) mod 65536; -- hot loop",
      "      end loop;", "      hot <= acc;", "    end if;", "  end process;"]
for i in range(count):
    s += ["  incr%d: process (clk)" % i, "  begin", "    if clk = '1' then",
          "      count%d <= count%d + 1;" % (i, i), "    end if;", "  end process;"]
s += ["end architecture;"]
with open(os.path.join(out, "counters.vhd"), "w") as f:
    f.write("\n".join(s) + "\n")
