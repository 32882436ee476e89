-- The twin of the leaf with session.do's commands: v takes the leaf's
-- values where nothing is frozen and '1' for v(1) from 2 ns to 5 ns.
library ieee;
use ieee.std_logic_1164.all;
entity iorel_leaf is
  port (io : inout std_logic; v : inout bit_vector(1 downto 0));
end entity;

architecture rtl of iorel_leaf is
  function img(x : bit_vector(1 downto 0)) return string is
  begin
    return bit'image(x(1)) & bit'image(x(0));
  end function;
begin
  io <= 'Z';
  process
  begin
    v <= "00";
    wait for 2 ns; v <= "10";
    wait for 1 ns; v <= "11";
    wait for 2 ns; v <= "01";
    wait for 2 ns; v <= "11";
    wait;
  end process;
  process (io)
  begin
    report "io=" & std_logic'image(io) & " last=" & std_logic'image(io'last_value);
  end process;
  process (v)
  begin
    report "v=" & img(v) & " last=" & img(v'last_value);
  end process;
end architecture;
