-- Testbenches whose watcher processes print every event of their signal
-- as "name time value"; the kernel tests build the same designs with the
-- test kit and compare their events with these lists.
library ieee;
use ieee.std_logic_1164.all;
use std.textio.all;

entity sub is
  port (i : in bit);
end entity;

architecture a of sub is
begin
  watch : process (i)
    variable l : line;
  begin
    if now > 0 ns then
      write(l, string'("formal ")); write(l, now / 1 ns); write(l, string'(" "));
      write(l, bit'image(i)); writeline(output, l);
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use std.textio.all;

package wired is
  type mybit is ('0', '1');
  type mybit_vector is array (natural range <>) of mybit;
  function wired_or (v : mybit_vector) return mybit;
  subtype rbit is wired_or mybit;
end package;

package body wired is
  function wired_or (v : mybit_vector) return mybit is
  begin
    for i in v'range loop
      if v(i) = '1' then return '1'; end if;
    end loop;
    return '0';
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use std.textio.all;
use work.wired.all;

entity signal_twins is
end entity;

architecture tb of signal_twins is
  signal w  : rbit := '0';
  signal a  : std_logic := '0';
  signal b  : std_logic := '0';
  signal c1 : std_logic := 'U';
  signal c2 : std_logic := 'U';
  signal e  : std_logic := '0';
  signal r  : std_logic := 'Z';
  signal g  : std_logic bus := 'H';
  signal rg : std_logic register := 'H';
  signal cv : std_logic := '0';
  signal s  : std_logic := '0';
  signal v  : std_logic_vector(0 to 1) := "00";

  procedure show (name : string; value : string) is
    variable l : line;
  begin
    write(l, name); write(l, string'(" ")); write(l, now / 1 ns);
    write(l, string'(" ")); write(l, value); writeline(output, l);
  end procedure;
  function to_b (x : std_logic) return bit is
  begin
    if x = '1' or x = 'H' then return '1'; else return '0'; end if;
  end function;
  function img (x : std_logic) return string is
    variable t : string(1 to 3);
  begin
    t := std_logic'image(x);
    return t(2 to 2);
  end function;
begin
  stim : process
  begin
    b <= transport '1' after 10 ns, '0' after 20 ns;
    c1 <= '1' after 10 ns;
    c2 <= '1' after 10 ns;
    e <= '1' after 5 ns;
    e <= 'L' after 5 ns;
    wait for 2 ns;                                  -- 2
    a <= '1' after 10 ns;
    c1 <= reject 1 ns inertial '0' after 10 ns;
    c2 <= reject 3 ns inertial '0' after 10 ns;
    wait for 3 ns;                                  -- 5
    a <= '0' after 10 ns;
    b <= transport 'H' after 8 ns;
    cv <= '1';
    wait for 5 ns;                                  -- 10
    cv <= 'H';
    s <= '1';
    wait for 1 ns;                                  -- 11
    s <= '0';
    wait for 4 ns;                                  -- 15
    cv <= 'L';
    wait for 5 ns;                                  -- 20
    a <= '1' after 3 ns;
    s <= '0';
    wait for 10 ns;                                 -- 30
    a <= '0' after 5 ns;
    wait for 2 ns;                                  -- 32
    a <= '0' after 5 ns;
    wait;
  end process;

  drive_r1 : process
  begin
    wait for 10 ns; r <= '1';
    wait for 10 ns; r <= 'Z';
    wait;
  end process;
  drive_r2 : process
  begin
    wait for 15 ns; r <= '0';
    wait;
  end process;

  drive_w1 : process
  begin
    wait for 3 ns; w <= '1';
    wait for 6 ns; w <= '0';
    wait;
  end process;
  drive_w2 : process
  begin
    wait for 6 ns; w <= '1';
    wait for 6 ns; w <= '0';
    wait;
  end process;

  drive_g1 : process
  begin
    wait for 5 ns; g <= '1'; rg <= '1';
    wait for 5 ns; g <= null; rg <= null;
    wait;
  end process;
  drive_g2 : process
  begin
    wait for 5 ns; g <= null; rg <= null;
    wait;
  end process;

  -- An element changed one delta before the other.
  drive_v : process
  begin
    wait for 40 ns;
    v(0) <= '1';
    wait for 0 ns;
    v(1) <= '1';
    wait;
  end process;

  u : entity work.sub port map (i => to_b(cv));

  watch_a : process (a) begin if now > 0 ns then show("a", img(a)); end if; end process;
  watch_b : process (b) begin if now > 0 ns then show("b", img(b)); end if; end process;
  watch_c1 : process (c1) begin if now > 0 ns then show("c1", img(c1)); end if; end process;
  watch_c2 : process (c2) begin if now > 0 ns then show("c2", img(c2)); end if; end process;
  watch_e : process (e) begin if now > 0 ns then show("e", img(e)); end if; end process;
  watch_r : process (r) begin if now > 0 ns then show("r", img(r)); end if; end process;
  watch_w : process (w) begin if now > 0 ns then show("w", mybit'image(w)); end if; end process;
  watch_g : process (g) begin if now > 0 ns then show("g", img(g)); end if; end process;
  watch_rg : process (rg) begin if now > 0 ns then show("rg", img(rg)); end if; end process;
  watch_delayed : process (s'delayed(4 ns))
  begin if now > 0 ns then show("delayed", img(s'delayed(4 ns))); end if; end process;
  watch_stable : process (s'stable(3 ns))
  begin if now > 0 ns then show("stable", boolean'image(s'stable(3 ns))); end if; end process;
  watch_quiet : process (s'quiet(3 ns))
  begin if now > 0 ns then show("quiet", boolean'image(s'quiet(3 ns))); end if; end process;
  watch_transaction : process (s'transaction)
  begin if now > 0 ns then show("transaction", bit'image(s'transaction)); end if; end process;
  -- Woken in every cycle in which s is active, with or without an event.
  watch_active : process (s'transaction)
  begin
    if now > 0 ns then
      show("active", boolean'image(s'active) & " " & boolean'image(s'event));
    end if;
  end process;
  watch_s : process (s)
  begin
    if now > 0 ns then
      show("s_event", boolean'image(s'event) & " " & img(s'last_value) & " " &
           integer'image(s'last_event / 1 ns));
    end if;
  end process;
  watch_v : process (v)
    variable lv : std_logic_vector(0 to 1);
  begin
    if now > 0 ns then
      lv := v'last_value;
      show("v", img(v(0)) & img(v(1)) & " last " & img(lv(0)) & img(lv(1)));
    end if;
  end process;
end architecture;
