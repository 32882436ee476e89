-- The VHDL twin of the Verilog top: the register's values on the net.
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
    for k in 1 to 3 loop
      wait for 5 ns; n <= '0';
      wait for 5 ns; n <= '1';
    end loop;
    wait;
  end process;
end architecture;
