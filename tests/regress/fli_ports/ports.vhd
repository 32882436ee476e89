-- fli_ports: a two-level port map (ptop -> mid -> inner), a bus driven by
-- the top, through the ports from inner and by the foreign probe, an
-- inout port of inner left open, and a process whose variables the probe
-- reads, splits and writes (the process reports what it sees next).
library ieee;
use ieee.std_logic_1164.all;

entity inner is
  port (a : in std_logic; y : out std_logic; io : inout std_logic := 'Z');
end entity;

architecture rtl of inner is
begin
  drv : process
  begin
    y <= '0';
    wait for 10 ns;
    y <= a;
    wait;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;

entity mid is
  port (a : in std_logic; y : out std_logic);
end entity;

architecture rtl of mid is
begin
  u_in : entity work.inner port map (a => a, y => y);
end architecture;

library ieee;
use ieee.std_logic_1164.all;

entity probe is
  generic (tag : integer := 0; flag : boolean := false; period : time := 1 ns);
  port (bus_p : inout std_logic := 'Z');
end entity;

architecture foreign of probe is
  attribute kit_foreign : string;
  attribute kit_foreign of foreign : architecture is "probe_init fli_probe.so";
begin
end architecture;

library ieee;
use ieee.std_logic_1164.all;

entity probe2 is
  port (a : inout std_logic := 'Z'; b : inout std_logic := 'Z');
end entity;

architecture foreign of probe2 is
  attribute kit_foreign : string;
  attribute kit_foreign of foreign : architecture is "probe2_init fli_probe.so";
begin
end architecture;

library ieee;
use ieee.std_logic_1164.all;

entity ptop is
end entity;

architecture rtl of ptop is
  type rec_t is record
    f : integer;
    v : bit_vector(0 to 1);
  end record;
  signal rec_s : rec_t := (f => 3, v => "10");
  signal s : std_logic := '1';
  signal bus_s : std_logic := 'Z';
begin
  u_mid : entity work.mid port map (a => s, y => bus_s);
  u_probe : entity work.probe generic map (tag => 7, period => 3 ns) port map (bus_p => bus_s);
  u_probe2 : entity work.probe2 port map (a => bus_s, b => s);

  tbdrv : process
  begin
    bus_s <= 'Z';
    wait for 5 ns;
    bus_s <= '1';
    wait;
  end process;

  counter : process
    variable count : integer := 0;
    variable vec : bit_vector(0 to 3) := "0101";
  begin
    wait for 10 ns;
    count := count + 1;
    report "count=" & integer'image(count) & " vec=" & bit'image(vec(0)) & bit'image(vec(1))
      & bit'image(vec(2)) & bit'image(vec(3));
  end process;

  show : process (bus_s)
  begin
    report "bus=" & std_logic'image(bus_s);
  end process;
end architecture;
