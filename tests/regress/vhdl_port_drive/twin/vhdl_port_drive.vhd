-- The twin of the top with session.do's commands: the leaf's ports are fed
-- by a process with the actual's value (converted for d) at each event of
-- it and with the forced values at the times of the forces; the release
-- at 4 ns changes nothing.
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
  signal dv : std_logic := 'L';
  signal ev : std_logic := '0';
begin
  u: entity work.drive_leaf port map (d => dv, e => ev);
  process
  begin
    wait for 1 ns; s <= '1';
    wait for 2 ns; s <= '0';
    wait for 2 ns; s <= '1';
    wait for 2 ns; s <= '0';
    wait;
  end process;
  feed: process
  begin
    wait on s;
    dv <= weak(s); ev <= s;
    wait for 1 ns;
    dv <= '0'; ev <= '0';
    wait on s;
    dv <= weak(s); ev <= s;
    wait on s;
    dv <= weak(s); ev <= s;
    wait for 1 ns;
    dv <= '1'; ev <= '1';
    wait on s;
    dv <= weak(s); ev <= s;
    wait for 1 ns;
    dv <= 'X'; ev <= 'X';
    wait;
  end process;
end architecture tb;
