-- In ports whose values arrive through conversion functions that map
-- several values of the actual to one: a change of the actual that leaves
-- the converted value as it was is no event of the port (no process wakes
-- on it, 'EVENT is false, 'LAST_EVENT and 'LAST_VALUE keep the last real
-- change). t is the plain actual, so that a process wakes at each change.
library ieee;
use ieee.std_logic_1164.all;

package conv_event_types is
  subtype pair is bit_vector(1 downto 0);
end package;

library ieee;
use ieee.std_logic_1164.all;
use work.conv_event_types.all;

entity conv_event_leaf is
  port (p : in bit; n : in integer; v : in pair; t : in std_logic);
end entity;

architecture rtl of conv_event_leaf is
  function img(x : pair) return string is
  begin
    return bit'image(x(1)) & bit'image(x(0));
  end function;
begin
  process (p)
  begin
    if now > 0 ns then
      report "p=" & bit'image(p) & " last=" & bit'image(p'last_value);
    end if;
  end process;
  process (n)
  begin
    if now > 0 ns then
      report "n=" & integer'image(n) & " last=" & integer'image(n'last_value);
    end if;
  end process;
  process (v)
  begin
    if now > 0 ns then
      report "v=" & img(v) & " last=" & img(v'last_value) & " v0last=" & bit'image(v(0)'last_value);
    end if;
  end process;
  process (v(0))
  begin
    if now > 0 ns then
      report "v0=" & bit'image(v(0));
    end if;
  end process;
  process (t)
  begin
    if now > 0 ns then
      report "t=" & std_logic'image(t) & " events " & boolean'image(p'event) & " " &
             boolean'image(n'event) & " " & boolean'image(v'event) & " since " &
             time'image(p'last_event) & " " & time'image(n'last_event) & " " & time'image(v'last_event);
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use work.conv_event_types.all;

entity vhdl_port_conv_event is
end entity;

architecture tb of vhdl_port_conv_event is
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
  signal w : pair := "00";
begin
  u: entity work.conv_event_leaf port map (p => to_b(s), n => half(k), v => high(w), t => s);
  process
  begin
    wait for 1 ns; s <= '1'; k <= 2; w <= "10";
    wait for 1 ns; s <= 'H'; k <= 3; w <= "11";
    wait for 1 ns; s <= 'L'; k <= 4; w <= "01";
    wait for 1 ns; s <= '0'; k <= 5; w <= "00";
    wait for 1 ns; s <= '1'; k <= 6; w <= "11";
    wait;
  end process;
end architecture;
