-- The VCD writer's text rules: identifiers past one character, the
-- std_logic map, bit values, one time marker for several changes in a
-- step, and the on, off and checkpoint blocks.
library ieee;
use ieee.std_logic_1164.all;

entity vcd_rules is
end entity;

architecture a of vcd_rules is
  signal s : std_logic := 'U';
  signal b : bit := '0';
  signal v : std_logic_vector(1 downto 0) := "01";
  signal many : std_logic_vector(0 to 95) := (others => '0');
begin
  process
  begin
    s <= '1';
    b <= '1';
    wait for 1 ns;
    s <= 'Z';
    wait for 0 ns;
    s <= 'W';
    wait for 0 ns;
    s <= 'H';
    wait for 1 ns;
    v <= "LX";
    many(91) <= '1';
    b <= '0';
    wait for 1 ns;
    s <= '-';
    wait;
  end process;
end architecture;
