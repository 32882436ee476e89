#!/usr/bin/env python3
# Writes two benchmark designs, each in VHDL and in Verilog:
#   unsigned_counters: COUNT counters of numeric_std UNSIGNED(31 downto 0)
#     on one 10 ns clock; each reports "count<i>=<FINAL>" when it reaches
#     FINAL.
#   shift: a std_logic shift chain of STAGES stages whose head toggles on
#     every rising clock edge; after CYCLES cycles the clock process reports
#     the values of the last, the middle and the first stage.
#   make_designs.py DIR COUNT FINAL STAGES CYCLES
import os
import sys

out, count, final, stages, cycles = sys.argv[1], int(sys.argv[2]), int(sys.argv[3]), int(sys.argv[4]), int(sys.argv[5])
os.makedirs(out, exist_ok=True)
mid = stages // 2


def unsigned_vhdl():
    s = ["-- Written by make_designs.py.", "library ieee;", "use ieee.std_logic_1164.all;",
         "use ieee.numeric_std.all;", "entity unsigned_counters is", "end entity;", "",
         "architecture rtl of unsigned_counters is", "  signal clk : std_logic := '0';"]
    s += ["  signal count%d : unsigned(31 downto 0) := (others => '0');" % i for i in range(count)]
    s += ["begin", "  clock: process", "  begin", "    clk <= not clk after 5 ns;", "    wait for 5 ns;",
          "  end process;"]
    for i in range(count):
        s += ["  incr%d: process (clk)" % i, "  begin", "    if clk = '1' then",
              "      count%d <= count%d + 1;" % (i, i),
              "      if count%d = %d then report \"count%d=%d\"; end if;" % (i, final - 1, i, final),
              "    end if;", "  end process;"]
    s += ["end architecture;"]
    return "\n".join(s) + "\n"


def unsigned_verilog():
    s = ["// Written by make_designs.py.", "`timescale 1ns/1ns", "module unsigned_counters;", "  reg clk = 0;",
         "  always #5 clk = ~clk;"]
    for i in range(count):
        s += ["  reg [31:0] count%d = 0;" % i, "  always @(posedge clk) begin",
              "    count%d <= count%d + 1;" % (i, i),
              "    if (count%d == %d) $display(\"%%0t count%d=%d\", $time);" % (i, final - 1, i, final),
              "  end"]
    s += ["  initial #%d $finish;" % (10 * final), "endmodule"]
    return "\n".join(s) + "\n"


def shift_vhdl():
    s = ["-- Written by make_designs.py.", "library ieee;", "use ieee.std_logic_1164.all;",
         "entity shift is", "end entity;", "architecture rtl of shift is",
         "  signal clk : std_logic := '0';",
         "  signal s : std_logic_vector(0 to %d) := (others => '0');" % stages, "begin",
         "  clock: process", "  begin", "    for i in 1 to %d loop" % (2 * cycles), "      wait for 5 ns;",
         "      clk <= not clk;", "    end loop;", "    wait for 1 ns;"]
    for k in (stages, mid, 0):
        s += ["    if s(%d) = '1' then report \"s%d=1\"; else report \"s%d=0\"; end if;" % (k, k, k)]
    s += ["    wait;", "  end process;", "  chain: process (clk)", "  begin", "    if rising_edge(clk) then",
          "      s(0) <= not s(0);", "      for i in 1 to %d loop" % stages, "        s(i) <= s(i - 1);",
          "      end loop;", "    end if;", "  end process;", "end architecture;"]
    return "\n".join(s) + "\n"


def shift_verilog():
    s = ["// Written by make_designs.py.", "`timescale 1ns/1ns", "module shift;", "  reg clk = 0;",
         "  reg [0:%d] s = 0;" % stages, "  integer i;",
         "  initial begin", "    repeat (%d) #5 clk = ~clk;" % (2 * cycles), "    #1;"]
    for k in (stages, mid, 0):
        s += ["    $display(\"%%0t s%d=%%0d\", $time, s[%d]);" % (k, k)]
    s += ["    $finish;", "  end", "  always @(posedge clk) begin", "    s[0] <= ~s[0];",
          "    for (i = 1; i <= %d; i = i + 1) s[i] <= s[i - 1];" % stages, "  end", "endmodule"]
    return "\n".join(s) + "\n"


for name, text in (("unsigned_counters.vhd", unsigned_vhdl()), ("unsigned_counters.v", unsigned_verilog()),
                   ("shift.vhd", shift_vhdl()), ("shift.v", shift_verilog())):
    with open(os.path.join(out, name), "w") as f:
        f.write(text)
