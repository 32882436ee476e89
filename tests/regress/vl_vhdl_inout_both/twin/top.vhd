-- The VHDL twin of the Verilog top: the register as a driver of the
-- port's actual, x until its first assignment.
library ieee;
use ieee.std_logic_1164.all;
entity top is
end entity;

architecture twin of top is
  signal n : std_logic := 'X';
begin
  e1: entity work.iob port map (n);
  process
  begin
    wait for 1 ns; n <= '0';
    wait for 4 ns; n <= '1';
    wait for 4 ns; n <= 'Z';
    wait for 4 ns; n <= 'X';
    wait for 4 ns; n <= '0';
    wait for 4 ns; n <= '1';
    wait for 4 ns; n <= 'Z';
    wait for 4 ns; n <= '0';
    wait;
  end process;
end architecture;
