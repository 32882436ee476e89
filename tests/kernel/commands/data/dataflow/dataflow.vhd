-- Dataflow edge cases: a process sensitive to elements 5 downto 2 of a
-- descending vector and one to elements 2 to 5 of an ascending one, one
-- to a single element, and a process of a block whose port is collapsed
-- onto the architecture's signal (the same signal in two regions).
library ieee;
use ieee.std_logic_1164.all;

entity dataflow is
end entity;

architecture rtl of dataflow is
  signal bus8 : std_logic_vector(7 downto 0) := x"3C";
  signal up8  : bit_vector(0 to 7) := x"0F";
  signal y    : std_logic;
  signal z    : bit;
  signal t    : bit;
  signal shared_s : bit := '0';
begin
  mid : process (bus8(5), bus8(4), bus8(3), bus8(2))
  begin
    y <= bus8(5) xor bus8(2);
  end process;

  asc : process (up8(2), up8(3), up8(4), up8(5))
  begin
    z <= up8(2);
  end process;

  one : process (up8(7))
  begin
    t <= up8(7);
  end process;

  blk : block
    port (p : in std_logic_vector(7 downto 0));
    port map (p => bus8);
  begin
    whole : process (p)
    begin
      if p(0) = '1' then
        shared_s <= not shared_s;
      end if;
    end process;
  end block;
end architecture;
