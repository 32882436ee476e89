library ieee;
use ieee.std_logic_1164.all;

-- Level sequences of std_logic nodes: 0 X 1 (a full transition through
-- X), 1 X 1 and 0 Z 0 (interrupted transitions), 0 then X (time at X
-- without a transition), a clock-like node and the elements of a vector.
entity levels is
end entity;

architecture rtl of levels is
  signal a : std_logic := '0';
  signal b : std_logic := '1';
  signal c : std_logic := '0';
  signal d : std_logic := '0';
  signal e : std_logic := '0';
  signal v : std_logic_vector(3 downto 0) := "0000";
begin
  a <= '0', 'X' after 10 ns, '1' after 20 ns;
  b <= '1', 'X' after 10 ns, '1' after 20 ns;
  c <= '0', 'Z' after 10 ns, '0' after 20 ns;
  d <= '0', 'X' after 30 ns;
  e <= '0', '1' after 5 ns, 'L' after 15 ns, 'H' after 25 ns, 'W' after 35 ns;
  v <= "0000", "0101" after 10 ns, "1111" after 20 ns, "1010" after 30 ns;
end architecture;
