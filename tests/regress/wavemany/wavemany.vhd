-- A design of more than 255 logged pieces, so that the log's archive
-- numbers from 256 on take two-byte operands: a 300-element vector set one
-- element a nanosecond in a loop, its last element's change (numbered 300)
-- the last of the run, and a counter numbered after the vector.
library ieee;
use ieee.std_logic_1164.all;

entity wavemany is
end entity;

architecture rtl of wavemany is
  signal v : std_logic_vector(0 to 299) := (others => '0');
  signal count : integer := 0;
begin
  process
  begin
    for k in 0 to 299 loop
      wait for 1 ns;
      v(k) <= '1';
      count <= k + 1;
    end loop;
    wait for 1 ns;
    for k in 299 downto 250 loop
      v(k) <= 'X';
    end loop;
    wait;
  end process;
end architecture;
