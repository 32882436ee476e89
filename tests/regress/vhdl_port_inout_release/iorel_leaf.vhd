-- Inout ports kept apart from their actuals (-nocollapse), frozen and
-- released in session.do: a std_logic port the leaf drives 'Z', whose
-- actual the top drives too, and a plain vector (each element a signal of
-- its own) the leaf drives itself. Each report shows the port's value and
-- 'LAST_VALUE at its events.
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
    wait for 3 ns; v <= "01";
    wait for 4 ns; v <= "11";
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
