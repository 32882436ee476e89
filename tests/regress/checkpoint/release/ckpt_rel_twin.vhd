-- The values the leaf's ports take under the session's forces at 2 ns (p
-- frozen and d driven to '0') and their release at 4 ns (the actual's '1'
-- of 1 ns), fed by a process.
library ieee;
use ieee.std_logic_1164.all;
entity ckpt_rel_leaf is
  port (p : in bit; d : in std_logic);
end entity;

architecture rtl of ckpt_rel_leaf is
begin
  process (p)
  begin
    report "p=" & bit'image(p) & " last=" & bit'image(p'last_value);
  end process;
  process (d)
  begin
    report "d=" & std_logic'image(d) & " last=" & std_logic'image(d'last_value);
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
entity ckpt_rel is
end entity;

architecture tb of ckpt_rel is
  signal pv : bit := '0';
  signal dv : std_logic := '0';
begin
  u: entity work.ckpt_rel_leaf port map (p => pv, d => dv);
  process
  begin
    wait for 1 ns; pv <= '1'; dv <= '1';
    wait for 1 ns; pv <= '0'; dv <= '0';
    wait for 2 ns; pv <= '1'; dv <= '1';
    wait for 2 ns; pv <= '0'; dv <= '0';
    wait;
  end process;
end architecture tb;
