-- The twin of the top with session.do's commands: the ports are fed by a
-- process with the forced values, which stay after each release.
library ieee;
use ieee.std_logic_1164.all;
entity vhdl_port_release_open is
end entity;

architecture tb of vhdl_port_release_open is
  signal t : std_logic := 'L';
  signal ov : bit := '1';
  signal kv : integer := 3;
  signal pv : bit := '1';
begin
  u: entity work.relo_inner port map (o => ov, k => kv, p => pv);
  process (t)
  begin
    report "t=" & std_logic'image(t) & " last=" & std_logic'image(t'last_value);
  end process;
  process
  begin
    wait for 2 ns; t <= '1'; ov <= '0'; kv <= 9; pv <= '0';
    wait for 2 ns; pv <= '1';
    wait for 2 ns; t <= '0'; ov <= '1';
    wait for 4 ns; ov <= '0';
    wait;
  end process;
end architecture tb;
