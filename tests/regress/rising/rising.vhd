library ieee;
use ieee.std_logic_1164.all;

entity rising is
end entity;

architecture rtl of rising is
  signal clk : std_logic := '0';
  signal q   : std_logic := '0';
begin
  -- The clock passes through the weak and unknown values: a rising edge
  -- is '0' or 'L' to '1' or 'H' only.
  clock: process
  begin
    wait for 5 ns; clk <= '1';
    wait for 5 ns; clk <= 'L';
    wait for 5 ns; clk <= 'H';
    wait for 5 ns; clk <= 'X';
    wait for 5 ns; clk <= '1';
    wait for 5 ns; clk <= 'Z';
    wait for 5 ns; clk <= '1';
    wait for 5 ns; clk <= '0';
    wait for 5 ns; clk <= 'H';
    wait for 5 ns; clk <= 'L';
    wait for 5 ns; clk <= 'U';
    wait for 5 ns; clk <= '1';
    wait;
  end process;

  reg: process (clk)
  begin
    if rising_edge(clk) then
      q <= not q;
    end if;
  end process;

  reporter: process
  begin
    wait on q;
    report "q=" & std_logic'image(q);
  end process;
end architecture;
