-- A top-level in port (t) and in ports mapped open (u's o and k): nothing
-- feeds them, so a forced value stays after its release. u's p takes its
-- constant actual back.
library ieee;
use ieee.std_logic_1164.all;
entity vhdl_port_release_open is
  port (t : in std_logic := 'L');
end entity;

architecture tb of vhdl_port_release_open is
begin
  u: entity work.relo_inner port map (o => open, k => open, p => '1');
  process (t)
  begin
    report "t=" & std_logic'image(t) & " last=" & std_logic'image(t'last_value);
  end process;
end architecture tb;
