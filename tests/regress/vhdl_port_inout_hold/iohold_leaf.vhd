-- Inout ports kept apart from their actuals (-nocollapse), frozen and
-- released in session.do while their actuals keep their values: a
-- std_logic port and a vector whose element is frozen, both driven 'Z'
-- here. Each report shows the port's value and 'LAST_VALUE at its events.
library ieee;
use ieee.std_logic_1164.all;
entity iohold_leaf is
  port (io : inout std_logic; v : inout std_logic_vector(1 downto 0));
end entity;

architecture rtl of iohold_leaf is
  function img(x : std_logic_vector(1 downto 0)) return string is
  begin
    return std_logic'image(x(1)) & std_logic'image(x(0));
  end function;
begin
  io <= 'Z';
  v <= "ZZ";
  process (io)
  begin
    report "io=" & std_logic'image(io) & " last=" & std_logic'image(io'last_value);
  end process;
  process (v)
  begin
    report "v=" & img(v) & " last=" & img(v'last_value);
  end process;
end architecture;
