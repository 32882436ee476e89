-- The top of drive_leaf.vhd's ports: d through a conversion of s, e
-- straight from s.
library ieee;
use ieee.std_logic_1164.all;

entity vhdl_port_drive is
end entity;

architecture tb of vhdl_port_drive is
  function weak(x : std_logic) return std_logic is
  begin
    if x = '0' then
      return 'L';
    elsif x = '1' then
      return 'H';
    end if;
    return x;
  end function;
  signal s : std_logic := '0';
begin
  u: entity work.drive_leaf port map (d => weak(s), e => s);
  process
  begin
    wait for 1 ns; s <= '1';
    wait for 2 ns; s <= '0';
    wait for 2 ns; s <= '1';
    wait for 2 ns; s <= '0';
    wait;
  end process;
end architecture tb;
