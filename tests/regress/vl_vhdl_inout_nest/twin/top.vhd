-- The VHDL twin of the Verilog top under session.do: the values the inner
-- port takes, the register's and H while it is frozen.
library ieee;
use ieee.std_logic_1164.all;
entity top is
end entity;

architecture twin of top is
  signal n : std_logic := 'X';
begin
  e1: entity work.nest_wrap port map (n);
  process
  begin
    wait for 1 ns; n <= '1';
    wait for 3 ns; n <= 'H';
    wait for 2 ns; n <= '1';
    wait for 4 ns; n <= '0';
    wait;
  end process;
end architecture;
