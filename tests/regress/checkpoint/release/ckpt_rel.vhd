-- In ports with records of their own (run under -nocollapse) whose
-- actual changes at 1 ns and 6 ns only: the session freezes p and drives
-- d while the actual stands, so that their release gives them its value.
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
  signal b : bit := '0';
  signal s : std_logic := '0';
begin
  u: entity work.ckpt_rel_leaf port map (p => b, d => s);
  process
  begin
    wait for 1 ns; b <= '1'; s <= '1';
    wait for 5 ns; b <= '0'; s <= '0';
    wait;
  end process;
end architecture tb;
