-- Processes sensitive to signals that an instance drives through out ports
-- whose defaults differ from the signals' initial values: the
-- initialisation run's updates change the signals, and the last process
-- created (the watcher) ran a second time at time zero.
library ieee;
use ieee.std_logic_1164.all;
entity drv is
  port (o : out std_logic; v : out std_logic_vector(3 downto 0); i : in std_logic);
end entity;
architecture rtl of drv is
begin
  o <= '1' after 1 ns, 'Z' after 3 ns;
  v <= "01ZX" after 2 ns;
  process (i) begin report "drv sees i=" & std_logic'image(i); end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
entity vhdl_port_init is end entity;
architecture tb of vhdl_port_init is
  signal line_s : std_logic := 'Z';
  signal bus_v : std_logic_vector(3 downto 0) := "ZZZZ";
begin
  d1: entity work.drv port map (o => line_s, v => bus_v, i => line_s);
  line_s <= 'L' after 2 ns;
  process (line_s, bus_v)
  begin
    report "line=" & std_logic'image(line_s) & " v=" & std_logic'image(bus_v(3)) & std_logic'image(bus_v(0));
  end process;
end architecture;
