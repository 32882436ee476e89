-- In ports whose actuals change while the ports' values stay (conversion
-- functions that map several values of the actual to one): each port is
-- active without an event. Processes waiting on a port's transactions wake,
-- those waiting on its events do not, and its attributes tell the same.
-- q is the plain actual, so that a process wakes at each change; v has an
-- element of its own read, w is read whole only. At 3 ns s has a
-- transaction without a change: p is active only, the others are quiet.
library ieee;
use ieee.std_logic_1164.all;

package quiet_types is
  subtype pair is bit_vector(1 downto 0);
end package;

library ieee;
use ieee.std_logic_1164.all;
use work.quiet_types.all;

entity quiet_leaf is
  port (p : in bit; q : in std_logic; n : in integer; w : in pair; v : in pair);
end entity;

architecture rtl of quiet_leaf is
  function img(x : pair) return string is
  begin
    return bit'image(x(1)) & bit'image(x(0));
  end function;
begin
  process (p)
  begin
    if now > 0 ns then
      report "p event " & bit'image(p);
    end if;
  end process;
  process (p'transaction)
  begin
    if now > 0 ns then
      report "p transaction active=" & boolean'image(p'active) & " event=" & boolean'image(p'event);
    end if;
  end process;
  process (n'transaction)
  begin
    if now > 0 ns then
      report "n transaction " & integer'image(n) & " event=" & boolean'image(n'event);
    end if;
  end process;
  process (w'transaction)
  begin
    if now > 0 ns then
      report "w transaction " & img(w) & " event=" & boolean'image(w'event);
    end if;
  end process;
  process (v(0))
  begin
    if now > 0 ns then
      report "v0 event " & bit'image(v(0)) & " last=" & bit'image(v(0)'last_value);
    end if;
  end process;
  process (w)
  begin
    if now > 0 ns then
      report "w event " & img(w) & " last=" & img(w'last_value);
    end if;
  end process;
  process (v)
  begin
    if now > 0 ns then
      report "v event " & img(v) & " last=" & img(v'last_value);
    end if;
  end process;
  process (p'quiet)
  begin
    if now > 0 ns then
      report "p quiet " & boolean'image(p'quiet);
    end if;
  end process;
  process (p'stable)
  begin
    if now > 0 ns then
      report "p stable " & boolean'image(p'stable);
    end if;
  end process;
  process (q'transaction)
  begin
    if now > 0 ns then
      report "q=" & std_logic'image(q) & " active " & boolean'image(p'active) & " " &
             boolean'image(n'active) & " " & boolean'image(w'active) & " " & boolean'image(v'active) &
             " " & boolean'image(v'event) &
             " last_active " & time'image(p'last_active) & " " & time'image(n'last_active) & " " &
             time'image(w'last_active) & " " & time'image(v'last_active) &
             " last_event " & time'image(p'last_event) & " " & time'image(w'last_event) & " " &
             time'image(v'last_event) &
             " last_value " & bit'image(p'last_value) & " " & integer'image(n'last_value) & " " &
             img(w'last_value) & " " & img(v'last_value) & " " & bit'image(v(1)'last_value);
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use work.quiet_types.all;

entity vhdl_port_quiet is
end entity;

architecture tb of vhdl_port_quiet is
  function to_b(x : std_logic) return bit is
  begin
    if x = '1' or x = 'H' then
      return '1';
    end if;
    return '0';
  end function;
  function half(k : integer) return integer is
  begin
    return k / 2;
  end function;
  function high(x : pair) return pair is
    variable r : pair;
  begin
    r(1) := x(1);
    r(0) := x(1);
    return r;
  end function;
  signal s : std_logic := '0';
  signal k : integer := 0;
  signal x : pair := "00";
  signal y : pair := "00";
begin
  u: entity work.quiet_leaf port map (p => to_b(s), q => s, n => half(k), w => high(x), v => high(y));
  process
  begin
    wait for 1 ns; s <= '1'; k <= 2; x <= "10"; y <= "10";
    wait for 1 ns; s <= 'H'; k <= 3; x <= "11"; y <= "11";
    wait for 1 ns; s <= 'H';
    wait for 1 ns; s <= 'L'; k <= 4; x <= "00"; y <= "01";
    wait for 1 ns; s <= '0'; k <= 5; x <= "01"; y <= "00";
    wait;
  end process;
end architecture;
