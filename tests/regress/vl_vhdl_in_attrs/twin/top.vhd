-- The VHDL twin of the Verilog top: the registers' values at the same
-- times, on signals joined to the entity's ports.
library ieee;
use ieee.std_logic_1164.all;
entity top is
end entity;

architecture twin of top is
  signal n : std_logic := '1';
  signal m : bit := '0';
  signal w : std_logic_vector(3 downto 0) := "0000";
begin
  e1: entity work.rdr port map (n, m, w);
  process
  begin
    wait for 5 ns; n <= '0'; m <= '1'; w <= "0101";
    wait for 5 ns; n <= '1'; w <= "0111";
    wait for 2 ns; m <= '0';
    wait for 3 ns; n <= 'Z'; w <= "1111";
    wait for 5 ns; n <= 'X'; w <= "0Z11";
    wait for 5 ns; n <= '1';
    wait for 15 ns; n <= '0';
    wait for 2 ns; m <= '1';
    wait for 2 ns; w <= "0Z01";
    wait for 3 ns; n <= '1';
    wait;
  end process;
end architecture;
