-- The twin of the top with session.do's commands: s takes what the top's
-- driver and the frozen port resolve to ('1' from 2 ns to 5 ns, over the
-- top's 'L' and 'H'), and the top's own values otherwise.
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
    wait for 2 ns; s <= '1';
    wait for 3 ns; s <= 'H';
    wait for 2 ns; s <= '0';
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
