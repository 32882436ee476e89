-- The kinds of type the log keeps, for the types check's own test: an
-- enumeration, integer subtypes, a record, an array of records, a matrix,
-- vectors of both directions, a real, a generate's signals, a process's
-- variables and an instance's port.
library ieee;
use ieee.std_logic_1164.all;

entity leaf is
  port (d : in std_logic_vector(1 to 3));
end entity;

architecture a of leaf is
  signal seen : natural range 0 to 5 := 0;
begin
end architecture;

library ieee;
use ieee.std_logic_1164.all;

entity typed is
end entity;

architecture a of typed is
  type colour_t is (red, green, blue);
  type pair_t is record
    f : integer;
    g : bit;
  end record;
  type pairs_t is array (0 to 2) of pair_t;
  type matrix_t is array (0 to 1, 2 downto 0) of integer;
  signal colour : colour_t := green;
  signal small : integer range -2 to 7 := 0;
  signal r : pair_t := (1, '0');
  signal ra : pairs_t;
  signal m : matrix_t;
  signal v8 : std_logic_vector(7 downto 0) := (others => '0');
  signal up : bit_vector(0 to 3) := "0101";
  signal level : real := 0.5;
begin
  u : entity work.leaf port map (d => v8(3 downto 1));
  g : for i in 1 to 2 generate
    signal s : integer := i;
  begin
  end generate;
  worker : process
    variable n : integer := 7;
    variable c : colour_t := blue;
  begin
    wait;
  end process;
end architecture;
