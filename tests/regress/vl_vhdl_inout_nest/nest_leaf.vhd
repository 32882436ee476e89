-- The inner entity: it drives its inout port 'Z' and reports each event
-- of the port from 2 ns on, with its last value.
library ieee;
use ieee.std_logic_1164.all;
entity nest_leaf is
  port (io : inout std_logic);
end entity;

architecture rtl of nest_leaf is
begin
  io <= 'Z';
  process (io)
  begin
    if now >= 2 ns then
      report "io=" & std_logic'image(io) & " last=" & std_logic'image(io'last_value);
    end if;
  end process;
end architecture;
