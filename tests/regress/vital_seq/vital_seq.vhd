-- Written by make_vital_seq.py: do not edit by hand.
-- The plain twin of vital_seq.s.
library ieee;
use ieee.std_logic_1164.all;
entity vital_seq is end;
architecture tb of vital_seq is
  signal d, clk, en, w_in : std_logic := '0';
  signal q_dff : std_logic := '0';
  signal q_latch : std_logic := '0';
  signal w_fix : std_logic;
  signal w_tab : std_logic;
  signal w_sig : std_logic;
  signal w_prop : std_logic;
  signal y1 : std_logic;
  signal y0 : std_logic;
begin
  d <= transport '1' after 3 ns, '0' after 12 ns, '1' after 21 ns, '0' after 33 ns;
  clk <= transport '1' after 5 ns, '0' after 10 ns, '1' after 15 ns, '0' after 20 ns, '1' after 25 ns, '0' after 30 ns, '1' after 35 ns, '0' after 40 ns;
  en <= transport '1' after 8 ns, '0' after 17 ns, '1' after 28 ns, '0' after 38 ns;
  w_in <= transport '1' after 1 ns, '0' after 2 ns, '1' after 3 ns, '0' after 4 ns, '1' after 5 ns, '0' after 8 ns, '1' after 10 ns, '0' after 11 ns, '1' after 14 ns, '0' after 20 ns, '1' after 23 ns, '0' after 30 ns;
  dff: process (clk) begin if rising_edge(clk) then q_dff <= d; end if; end process;
  latch: process (d, en) begin if en = '1' then q_latch <= d; end if; end process;
  w_fix <= transport w_in after 3 ns;
  w_tab <= transport w_in after 4 ns when w_in = '1' else w_in after 1 ns;
  w_sig <= transport w_in after 2 ns;
  w_prop <= transport w_in after 3 ns;
  y1 <= d and en;
  y0 <= not d and en;
  reporter: process
  begin
    wait on q_dff, q_latch, w_fix, w_tab, w_sig, w_prop, y1, y0;
    if q_dff'event then report "q_dff=" & std_logic'image(q_dff)(2); end if;
    if q_latch'event then report "q_latch=" & std_logic'image(q_latch)(2); end if;
    if w_fix'event then report "w_fix=" & std_logic'image(w_fix)(2); end if;
    if w_tab'event then report "w_tab=" & std_logic'image(w_tab)(2); end if;
    if w_sig'event then report "w_sig=" & std_logic'image(w_sig)(2); end if;
    if w_prop'event then report "w_prop=" & std_logic'image(w_prop)(2); end if;
    if y1'event then report "y1=" & std_logic'image(y1)(2); end if;
    if y0'event then report "y0=" & std_logic'image(y0)(2); end if;
  end process;
end;
