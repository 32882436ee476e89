-- Concurrent assignments that the kernel runs as specialised processes,
-- with watchers printing every event of their signal as "name time value";
-- the kernel tests build the same designs with the test kit and compare.
library ieee;
use ieee.std_logic_1164.all;
use std.textio.all;

entity process_twins is
end entity;

architecture tb of process_twins is
  signal a, b       : std_logic := '0';
  signal y2, y0     : std_logic;
  signal ck, yc     : std_logic := '0';
  signal rst        : std_logic := '1';
  signal d, clk     : std_logic := '0';
  signal q, q2, qn  : std_logic;
  signal s, t, ia   : std_logic := '0';
  signal ib         : std_logic := '1';
  signal yi         : std_logic;
  signal c          : std_logic := '0';
  signal v          : std_logic_vector(0 to 1);

  procedure show (name : string; x : std_logic) is
    variable l : line;
    variable i : string(1 to 3);
  begin
    i := std_logic'image(x);
    write(l, name); write(l, string'(" ")); write(l, now / 1 ns);
    write(l, string'(" ")); write(l, i(2 to 2)); writeline(output, l);
  end procedure;
begin
  -- A gate with glitching inputs, delayed, at zero delay and clocked.
  y2 <= a and b after 2 ns;
  y0 <= a and b;
  yc <= a and b when ck'event and ck = '1';
  gate_stim : process
  begin
    wait for 1 ns;  a <= '1';     -- 1
    wait for 2 ns;  b <= '1';     -- 3
    wait for 1 ns;  ck <= '1';    -- 4
    wait for 6 ns;  b <= '0';     -- 10
    wait for 1 ns;  b <= '1';     -- 11
    wait for 1 ns;  ck <= '0';    -- 12
    wait for 8 ns;  a <= '0';     -- 20
    wait for 1 ns;  a <= 'X';     -- 21
    wait for 1 ns;  a <= '0';     -- 22
    wait for 1 ns;  ck <= '1';    -- 23
    wait;
  end process;

  -- A flip-flop with an asynchronous reset, with a complemented twin.
  q  <= '0' when rst = '1' else d when clk'event and clk = '1';
  q2 <= '0' when rst = '1' else d when clk'event and clk = '1';
  qn <= '1' when rst = '1' else not d when clk'event and clk = '1';
  ff_stim : process
  begin
    wait for 2 ns;  clk <= '1';   -- 2
    wait for 2 ns;  clk <= '0';   -- 4
    wait for 1 ns;  rst <= '0';   -- 5
    wait for 1 ns;  d <= '1';     -- 6
    wait for 2 ns;  clk <= '1';   -- 8
    wait for 2 ns;  clk <= '0';   -- 10
    wait for 1 ns;  d <= '0';     -- 11
    wait for 1 ns;  clk <= '1';   -- 12
    wait for 1 ns;  d <= '1';     -- 13
    wait for 1 ns;  clk <= '0';   -- 14
    wait for 1 ns;  clk <= '1';   -- 15
    wait for 1 ns;  rst <= '1';   -- 16
    wait;
  end process;

  -- A conditional assignment comparing two signals, its else branch delayed.
  yi <= ia when s = t else ib after 3 ns;
  if_stim : process
  begin
    wait for 2 ns;  t <= '1';     -- 2
    wait for 4 ns;  s <= '1';     -- 6
    wait for 2 ns;  s <= '0';     -- 8
    wait for 1 ns;  s <= '1';     -- 9
    wait for 3 ns;  ia <= '1';    -- 12
    wait for 2 ns;  t <= '0';     -- 14
    wait for 1 ns;  ib <= '0';    -- 15
    wait;
  end process;

  -- An array conditional assignment.
  v <= "01" when c = '1' else "10";
  arr_stim : process
  begin
    wait for 3 ns;  c <= '1';     -- 3
    wait for 2 ns;  c <= '0';     -- 5
    wait for 2 ns;  c <= 'H';     -- 7
    wait;
  end process;

  w_y2 : process begin wait on y2; show("y2", y2); end process;
  w_y0 : process begin wait on y0; show("y0", y0); end process;
  w_yc : process begin wait on yc; show("yc", yc); end process;
  w_q  : process begin wait on q; show("q", q); end process;
  w_q2 : process begin wait on q2; show("q2", q2); end process;
  w_qn : process begin wait on qn; show("qn", qn); end process;
  w_yi : process begin wait on yi; show("yi", yi); end process;
  w_v  : process
    variable l : line;
  begin
    wait on v;
    write(l, string'("v ")); write(l, now / 1 ns); write(l, string'(" "));
    for i in v'range loop
      write(l, std_logic'image(v(i))(2));
    end loop;
    writeline(output, l);
  end process;
end architecture;
