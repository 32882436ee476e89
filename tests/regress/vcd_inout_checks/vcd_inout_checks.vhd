-- Inout ports under the extended dump of ports: each instance's port is
-- checked along its connection; a port whose actual goes through a
-- conversion function is refused with a message and not dumped, the
-- other is dumped.
library ieee;
use ieee.std_logic_1164.all;

entity leaf is
  port (io : inout std_logic);
end entity;

architecture rtl of leaf is
begin
  io <= '1' after 2 ns;
end architecture;

library ieee;
use ieee.std_logic_1164.all;

entity vcd_inout_checks is
end entity;

architecture rtl of vcd_inout_checks is
  function pass(s : std_logic) return std_logic is
  begin
    return s;
  end function;
  signal a : std_logic;
  signal b : std_logic;
begin
  ua: entity work.leaf port map (io => a);
  ub: entity work.leaf port map (pass(io) => pass(b));
end architecture;
