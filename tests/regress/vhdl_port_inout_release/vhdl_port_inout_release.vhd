-- The top of iorel_leaf.vhd's ports: s, which the top drives weakly and
-- then strongly, and w; each event of theirs is reported too.
library ieee;
use ieee.std_logic_1164.all;
entity vhdl_port_inout_release is
end entity;

architecture tb of vhdl_port_inout_release is
  signal s : std_logic;
  signal w : bit_vector(1 downto 0);
begin
  u: entity work.iorel_leaf port map (io => s, v => w);
  process
  begin
    s <= 'L';
    wait for 3 ns; s <= 'H';
    wait for 4 ns; s <= '0';
    wait;
  end process;
  process (s)
  begin
    report "s=" & std_logic'image(s);
  end process;
  process (w)
  begin
    report "w=" & bit'image(w(1)) & bit'image(w(0));
  end process;
end architecture;
