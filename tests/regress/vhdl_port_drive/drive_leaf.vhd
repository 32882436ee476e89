-- A resolved in port whose value arrives through a conversion function,
-- and a plain one (a record of its own under -nocollapse), both forced
-- with -drive in session.do: each report shows the port's value and its
-- 'LAST_VALUE at its events.
library ieee;
use ieee.std_logic_1164.all;

entity drive_leaf is
  port (d : in std_logic; e : in std_logic);
end entity;

architecture rtl of drive_leaf is
begin
  process (d)
  begin
    report "d=" & std_logic'image(d) & " last=" & std_logic'image(d'last_value);
  end process;
  process (e)
  begin
    report "e=" & std_logic'image(e) & " last=" & std_logic'image(e'last_value);
  end process;
end architecture;
