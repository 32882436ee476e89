-- The twin of the top with session.do's commands: s and w take the values
-- the ports show, 'H' from 2 ns to 5 ns where they are frozen and the
-- top's own values otherwise.
library ieee;
use ieee.std_logic_1164.all;
entity vhdl_port_inout_hold is
end entity;

architecture tb of vhdl_port_inout_hold is
  signal s : std_logic;
  signal w : std_logic_vector(1 downto 0);
begin
  u: entity work.iohold_leaf port map (io => s, v => w);
  process
  begin
    s <= '1';
    w <= "11";
    wait for 2 ns; s <= 'H'; w <= "H1";
    wait for 3 ns; s <= '1'; w <= "11";
    wait for 2 ns; s <= '0'; w <= "00";
    wait;
  end process;
end architecture;
