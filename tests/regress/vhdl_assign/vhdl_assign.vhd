-- Signal assignments: inertial and transport delays, reject limits,
-- waveforms of several elements, pulses shorter than the delay, and the
-- concurrent simple, conditional and selected forms.
entity vhdl_assign is
end entity;

architecture test of vhdl_assign is
  signal a, b, c, d, e : integer := 0;
  signal sel : integer := 0;
  signal en  : boolean := false;
  signal y_cond, y_sel, y_conc : integer := -1;
  signal pulse : bit := '0';
  signal p_inertial, p_transport, p_reject : bit := '0';
begin
  stimulus: process
  begin
    a <= 1 after 2 ns, 2 after 4 ns, 3 after 6 ns;
    b <= transport 10 after 3 ns;
    b <= transport 20 after 1 ns;          -- earlier: the 10 is removed
    c <= transport 5 after 5 ns;
    c <= transport 6 after 8 ns;           -- later: both stay
    d <= 7 after 5 ns;
    d <= 8 after 3 ns;                     -- inertial: 7 is removed
    e <= reject 1 ns inertial 9 after 4 ns;
    pulse <= '1' after 10 ns, '0' after 11 ns, '1' after 20 ns, '0' after 24 ns;
    sel <= 1 after 12 ns, 2 after 14 ns, 5 after 16 ns;
    en <= true after 13 ns, false after 15 ns;
    wait;
  end process;

  p_inertial <= pulse after 2 ns;
  p_transport <= transport pulse after 2 ns;
  p_reject <= reject 1 ns inertial pulse after 3 ns;

  y_conc <= a + b;
  y_cond <= 100 when en else
            200 when sel = 2 else
            300;
  with sel select
    y_sel <= 10 when 0,
             11 when 1 | 2,
             12 when 3 to 4,
             13 when others;

  watch: process (a, b, c, d, e, y_cond, y_sel, y_conc, p_inertial, p_transport, p_reject)
  begin
    report "a=" & integer'image(a) & " b=" & integer'image(b) & " c=" & integer'image(c)
      & " d=" & integer'image(d) & " e=" & integer'image(e) & " cond=" & integer'image(y_cond)
      & " sel=" & integer'image(y_sel) & " conc=" & integer'image(y_conc)
      & " pi=" & bit'image(p_inertial) & " pt=" & bit'image(p_transport) & " pr=" & bit'image(p_reject);
  end process;
end architecture;
