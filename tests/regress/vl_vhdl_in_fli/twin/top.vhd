-- The VHDL twin of the Verilog top: the registers' values at the same
-- times, and the values set at 2 ns, on signals joined to the entity's
-- ports. Each element of w reads a net bit of its own: an element keeps
-- its set value until its own bit changes (w(3) and w(1) at 5 ns do not).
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
    wait for 2 ns; n <= '0'; m <= '1'; w <= "1100";
    wait for 3 ns; n <= '0'; m <= '1'; w <= "1101";
    wait for 5 ns; n <= '1'; w <= "1111";
    wait;
  end process;
end architecture;
