-- TIME values: NOW, time variables, signals and generics, arithmetic with
-- integers, computed waits and delays, comparisons, TIME'IMAGE and
-- 'LAST_EVENT; 'VALUE of integers, booleans and characters.
entity ticker is
  generic (period : time := 10 ns; count : positive := 3);
  port (tick : out bit := '0');
end entity;

architecture rtl of ticker is
begin
  process
  begin
    for i in 1 to count loop
      wait for period / 2;
      tick <= '1';
      wait for period - period / 2;
      tick <= '0';
    end loop;
    wait;
  end process;
end architecture;

entity vhdl_time is
end entity;

architecture test of vhdl_time is
  signal t1, t2 : bit;
  signal stamp : time := 0 ns;
begin
  u1: entity work.ticker generic map (period => 6 ns, count => 2) port map (tick => t1);
  u2: entity work.ticker port map (tick => t2);

  watch: process (t1, t2)
  begin
    report "t1=" & bit'image(t1) & " t2=" & bit'image(t2) & " at " & time'image(now)
      & " t1 changed " & time'image(t1'last_event) & " ago";
  end process;

  values: process
  begin
    report "value " & integer'image(integer'value("  -42 ")) & " " & boolean'image(boolean'value("TRUE"))
      & " " & integer'image(character'pos(character'value("'A'")));
    wait;
  end process;

  compute: process
    variable start, elapsed : time;
    variable step : time := 1500 ps;
    variable n : integer;
  begin
    start := now;
    wait for step * 2;
    elapsed := now - start;
    report "elapsed " & time'image(elapsed) & " ratio " & integer'image(elapsed / step);
    stamp <= now + 1 ns after step;
    wait for 3 * step;
    report "stamp " & time'image(stamp) & " later " & boolean'image(stamp > start)
      & " " & boolean'image(now >= 7500 ps) & " neg " & time'image(-step);
    n := 0;
    while now < 40 ns loop
      wait for step + step;
      n := n + 1;
    end loop;
    report "steps " & integer'image(n) & " now " & time'image(now);
    wait;
  end process;
end architecture;
