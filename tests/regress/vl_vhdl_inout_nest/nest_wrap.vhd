-- The entity under the Verilog top: its inout port is the actual of the
-- inner entity's.
library ieee;
use ieee.std_logic_1164.all;
entity nest_wrap is
  port (io : inout std_logic);
end entity;

architecture rtl of nest_wrap is
begin
  u: entity work.nest_leaf port map (io => io);
end architecture;
