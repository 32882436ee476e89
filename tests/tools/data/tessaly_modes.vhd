-- Ports of each mode below a test bench, an enumeration of long names and
-- one of character literals the listing quotes.
library ieee;
use ieee.std_logic_1164.all;

entity modes is
  port (a : in std_logic; y : out std_logic; b : inout std_logic);
end entity;

architecture rtl of modes is
  type colour_t is (first_long_colour_name, second_long_colour_name, third_long_colour_name,
                    fourth_long_colour_name);
  type glyph_t is (' ', '#', '[', ']', 'a');
  signal colour : colour_t := first_long_colour_name;
  signal glyph : glyph_t := ' ';
begin
  y <= not a;
  b <= 'Z';
  process (a)
  begin
    if a = '1' then
      colour <= colour_t'succ(colour);
      glyph <= '#';
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;

entity tessaly_modes is
end entity;

architecture test of tessaly_modes is
  signal a, y, b : std_logic := '0';
begin
  u : entity work.modes port map (a => a, y => y, b => b);
  a <= '1' after 2 ns;
end architecture;
