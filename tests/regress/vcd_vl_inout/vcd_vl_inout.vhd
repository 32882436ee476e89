-- An inout std_logic port whose connection below is a Verilog module's
-- port: under the extended dump of ports it is refused (the net is no
-- std_logic signal) and not dumped, and so is the port above it, into
-- which it collapses.
library ieee;
use ieee.std_logic_1164.all;

entity mid is
  port (io : inout std_logic);
end entity;

architecture rtl of mid is
  component vlio is
    port (io : inout std_logic);
  end component;
begin
  u: vlio port map (io => io);
end architecture;

library ieee;
use ieee.std_logic_1164.all;

entity outer is
  port (io : inout std_logic);
end entity;

architecture rtl of outer is
begin
  m: entity work.mid port map (io => io);
end architecture;

library ieee;
use ieee.std_logic_1164.all;

entity vcd_vl_inout is
end entity;

architecture rtl of vcd_vl_inout is
  signal s : std_logic;
begin
  o: entity work.outer port map (io => s);
  s <= 'L' after 2 ns;
end architecture;
