-- Written by make_vital_cond7.py: do not edit by hand.
-- The twin of vital_cond7.s over the IEEE VITAL packages.
library ieee;
use ieee.std_logic_1164.all;
use ieee.vital_timing.all;
entity vital_cond7 is end;
architecture tb of vital_cond7 is
  signal d, clk : std_logic := '0';
  signal e0, e1, e2, e3, e4, e5, e6, e7 : std_logic := '1';
begin
  d <= transport '1' after 9 ns, '0' after 21 ns, '1' after 29 ns, '0' after 41 ns, '1' after 48 ns, '0' after 58 ns, '1' after 68 ns, '0' after 78 ns, '1' after 89 ns;
  clk <= transport '1' after 10 ns, '0' after 15 ns, '1' after 20 ns, '0' after 25 ns, '1' after 30 ns, '0' after 35 ns, '1' after 40 ns, '0' after 45 ns, '1' after 50 ns, '0' after 55 ns, '1' after 60 ns, '0' after 65 ns, '1' after 70 ns, '0' after 75 ns, '1' after 80 ns, '0' after 85 ns, '1' after 90 ns, '0' after 95 ns;
  e3 <= transport 'H' after 15 ns;
  e5 <= transport 'X' after 25 ns, '1' after 35 ns;
  e6 <= transport 'L' after 45 ns, 'H' after 55 ns;
  e7 <= transport '0' after 65 ns;
  e0 <= transport 'U' after 75 ns, '1' after 85 ns;
  cell_s7 : process (d, clk)
    variable v : X01;
    variable td : VitalTimingDataType;
  begin
    VitalSetupHoldCheck(v, td, d, "d", 0 ns, clk, "clk", 0 ns, 3 ns, 3 ns, 2 ns, 2 ns,
                        (e0 and e1 and e2 and e3 and e4 and e5 and e6) = '1', '/', "s7:", TRUE, TRUE, ERROR);
  end process;
  cell_s8 : process (d, clk)
    variable v : X01;
    variable td : VitalTimingDataType;
  begin
    VitalSetupHoldCheck(v, td, d, "d", 0 ns, clk, "clk", 0 ns, 3 ns, 3 ns, 2 ns, 2 ns,
                        (e0 and e1 and e2 and e3 and e4 and e5 and e6 and e7) = '1', '/', "s8:", TRUE, TRUE, ERROR);
  end process;
  cell_p7 : process (d, clk)
    variable v : X01;
    variable td : VitalTimingDataType;
  begin
    VitalSetupHoldCheck(v, td, d, "d", 0 ns, clk, "clk", 0 ns, 3 ns, 3 ns, 2 ns, 2 ns,
                        (e0 and e1 and e2 and e3 and e4 and e5 and e6) = '1', '/', "p7:", TRUE, TRUE, ERROR);
  end process;
  cell_p8 : process (d, clk)
    variable v : X01;
    variable td : VitalTimingDataType;
  begin
    VitalSetupHoldCheck(v, td, d, "d", 0 ns, clk, "clk", 0 ns, 3 ns, 3 ns, 2 ns, 2 ns,
                        (e0 and e1 and e2 and e3 and e4 and e5 and e6 and e7) = '1', '/', "p8:", TRUE, TRUE, ERROR);
  end process;
end;
