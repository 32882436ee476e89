-- The top of iohold_leaf.vhd's ports: s and w, which it drives strongly.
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
    wait for 7 ns; s <= '0'; w <= "00";
    wait;
  end process;
end architecture;
