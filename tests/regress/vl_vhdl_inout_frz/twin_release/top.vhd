-- The VHDL twin of the Verilog top under release.do: the values the port
-- takes, the net's where nothing is frozen and the frozen ones where
-- something is; each release gives the port the net's value once its own
-- driver is 'Z' again.
library ieee;
use ieee.std_logic_1164.all;
entity top is
end entity;

architecture twin of top is
  signal n : std_logic := '1';
begin
  e1: entity work.iop port map (n);
  process
  begin
    wait for 5 ns; n <= '0';
    wait for 7 ns; n <= '1';
    wait for 3 ns; n <= '0';
    wait for 4 ns; n <= 'H';
    wait for 5 ns; n <= '1';
    wait for 1 ns; n <= '0';
    wait for 2 ns; n <= '1';
    wait for 2 ns; n <= '0';
    wait for 1 ns; n <= '1';
    wait;
  end process;
end architecture;
