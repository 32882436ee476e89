-- Conversion functions in a port map: the actual of an in port through a
-- function of the design, an out port's formal through another, and an
-- inout port through one on each side; the values that cross are the
-- functions' results.
library ieee;
use ieee.std_logic_1164.all;

entity conv_leaf is
  port (i : in bit; o : out integer; io : inout std_logic);
end entity;

architecture rtl of conv_leaf is
begin
  o <= 10 when i = '1' else 20;
  io <= '0' after 3 ns, 'Z' after 5 ns;
  process
  begin
    wait on i, io;
    report "leaf i=" & bit'image(i) & " io=" & std_logic'image(io);
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;

entity vhdl_port_conv is
end entity;

architecture rtl of vhdl_port_conv is
  function to_b(s : std_logic) return bit is
  begin
    if s = '1' or s = 'H' then
      return '1';
    end if;
    return '0';
  end function;
  function plus_one(n : integer) return integer is
  begin
    return n + 1;
  end function;
  function weak(s : std_logic) return std_logic is
  begin
    if s = '0' then
      return 'L';
    elsif s = '1' then
      return 'H';
    end if;
    return s;
  end function;
  signal sl : std_logic := '0';
  signal n : integer := 0;
  signal sio : std_logic := 'Z';
begin
  u: entity work.conv_leaf port map (i => to_b(sl), plus_one(o) => n, weak(io) => weak(sio));
  sl <= '1' after 2 ns, '0' after 6 ns;
  sio <= '1' after 1 ns, 'Z' after 7 ns;
  process
  begin
    wait on n, sio;
    report "top n=" & integer'image(n) & " sio=" & std_logic'image(sio);
  end process;
end architecture;
