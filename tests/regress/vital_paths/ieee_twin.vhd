-- Written by make_vital_paths.py: do not edit by hand.
-- The twin of vital_paths.s over the IEEE VITAL packages.
library ieee;
use ieee.std_logic_1164.all;
use ieee.vital_timing.all;
entity vital_paths is end;
architecture tb of vital_paths is
  signal a, c : std_logic := '0';
  signal ea, eb, ga, gb, ca, cb, xa, xb, fa, fb, ka, kb, va, vb, ep, gp, cp, kp, vp : std_logic := 'U';
begin
  a <= transport '1' after 10 ns, '0' after 20 ns, '1' after 30 ns, '0' after 40 ns, 'H' after 50 ns, 'L' after 60 ns, '1' after 70 ns, '0' after 80 ns, 'X' after 90 ns, '1' after 100 ns, '0' after 110 ns;
  c <= transport '1' after 10 ns, '0' after 25 ns, '1' after 30 ns, 'H' after 35 ns, 'L' after 50 ns, '1' after 55 ns, '0' after 70 ns, 'X' after 75 ns, '1' after 90 ns, '0' after 100 ns, '1' after 105 ns;
  p_ea : process (a, c)
    variable gd : VitalGlitchDataType;
    variable rose : boolean := false;
  begin
    VitalPathDelay01(ea, gd, "ea", To_UX01(a),
                     (0 => (a'last_event, (2 ns, 3 ns), c'event)), (7 ns, 9 ns),
                     OnEvent, TRUE, TRUE, WARNING, IgnoreDefaultDelay => TRUE);
  end process;
  r_ea : process (ea) begin if now > 0 ns then report "ea=" & std_logic'image(ea)(2); end if; end process;
  p_eb : process (a, c)
    variable gd : VitalGlitchDataType;
    variable rose : boolean := false;
  begin
    VitalPathDelay01(eb, gd, "eb", To_UX01(a),
                     (0 => (a'last_event, (2 ns, 3 ns), c'event)), (7 ns, 9 ns),
                     OnEvent, TRUE, TRUE, WARNING, IgnoreDefaultDelay => TRUE);
  end process;
  r_eb : process (eb) begin if now > 0 ns then report "eb=" & std_logic'image(eb)(2); end if; end process;
  p_ga : process (a, c)
    variable gd : VitalGlitchDataType;
    variable rose : boolean := false;
  begin
    if c'event then rose := To_X01(c'last_value) = '0' and To_X01(c) = '1'; end if;
    VitalPathDelay01(ga, gd, "ga", To_UX01(a),
                     (0 => (a'last_event, (2 ns, 3 ns), rose)), (7 ns, 9 ns),
                     OnEvent, TRUE, TRUE, WARNING, IgnoreDefaultDelay => TRUE);
  end process;
  r_ga : process (ga) begin if now > 0 ns then report "ga=" & std_logic'image(ga)(2); end if; end process;
  p_gb : process (a, c)
    variable gd : VitalGlitchDataType;
    variable rose : boolean := false;
  begin
    if c'event then rose := To_X01(c'last_value) = '0' and To_X01(c) = '1'; end if;
    VitalPathDelay01(gb, gd, "gb", To_UX01(a),
                     (0 => (a'last_event, (2 ns, 3 ns), rose)), (7 ns, 9 ns),
                     OnEvent, TRUE, TRUE, WARNING, IgnoreDefaultDelay => TRUE);
  end process;
  r_gb : process (gb) begin if now > 0 ns then report "gb=" & std_logic'image(gb)(2); end if; end process;
  p_ca : process (a, c)
    variable gd : VitalGlitchDataType;
    variable rose : boolean := false;
  begin
    VitalPathDelay01(ca, gd, "ca", To_UX01(a),
                     (0 => (a'last_event, (2 ns, 3 ns), c = '1')), (7 ns, 9 ns),
                     OnEvent, TRUE, TRUE, WARNING, IgnoreDefaultDelay => TRUE);
  end process;
  r_ca : process (ca) begin if now > 0 ns then report "ca=" & std_logic'image(ca)(2); end if; end process;
  p_cb : process (a, c)
    variable gd : VitalGlitchDataType;
    variable rose : boolean := false;
  begin
    VitalPathDelay01(cb, gd, "cb", To_UX01(a),
                     (0 => (a'last_event, (2 ns, 3 ns), c = '1')), (7 ns, 9 ns),
                     OnEvent, TRUE, TRUE, WARNING, IgnoreDefaultDelay => TRUE);
  end process;
  r_cb : process (cb) begin if now > 0 ns then report "cb=" & std_logic'image(cb)(2); end if; end process;
  p_xa : process (a, c)
    variable gd : VitalGlitchDataType;
    variable rose : boolean := false;
  begin
    VitalPathDelay01(xa, gd, "xa", To_UX01(a),
                     (0 => (a'last_event, (2 ns, 3 ns), c = '1')), (7 ns, 9 ns),
                     OnEvent, TRUE, TRUE, WARNING, IgnoreDefaultDelay => TRUE);
  end process;
  r_xa : process (xa) begin if now > 0 ns then report "xa=" & std_logic'image(xa)(2); end if; end process;
  p_xb : process (a, c)
    variable gd : VitalGlitchDataType;
    variable rose : boolean := false;
  begin
    VitalPathDelay01(xb, gd, "xb", To_UX01(a),
                     (0 => (a'last_event, (2 ns, 3 ns), c = '1')), (7 ns, 9 ns),
                     OnEvent, TRUE, TRUE, WARNING, IgnoreDefaultDelay => TRUE);
  end process;
  r_xb : process (xb) begin if now > 0 ns then report "xb=" & std_logic'image(xb)(2); end if; end process;
  p_fa : process (a, c)
    variable gd : VitalGlitchDataType;
    variable rose : boolean := false;
  begin
    VitalPathDelay01(fa, gd, "fa", To_UX01(a),
                     (0 => (a'last_event, (2 ns, 3 ns), c = '1')), (7 ns, 9 ns),
                     OnEvent, TRUE, TRUE, WARNING, IgnoreDefaultDelay => TRUE);
  end process;
  r_fa : process (fa) begin if now > 0 ns then report "fa=" & std_logic'image(fa)(2); end if; end process;
  p_fb : process (a, c)
    variable gd : VitalGlitchDataType;
    variable rose : boolean := false;
  begin
    VitalPathDelay01(fb, gd, "fb", To_UX01(a),
                     (0 => (a'last_event, (2 ns, 3 ns), c = '1')), (7 ns, 9 ns),
                     OnEvent, TRUE, TRUE, WARNING, IgnoreDefaultDelay => TRUE);
  end process;
  r_fb : process (fb) begin if now > 0 ns then report "fb=" & std_logic'image(fb)(2); end if; end process;
  p_ka : process (a, c)
    variable gd : VitalGlitchDataType;
    variable rose : boolean := false;
  begin
    VitalPathDelay01(ka, gd, "ka", To_UX01(a),
                     (0 => (a'last_event, (2 ns, 3 ns), TRUE)), (7 ns, 9 ns),
                     OnEvent, TRUE, TRUE, WARNING, IgnoreDefaultDelay => TRUE);
  end process;
  r_ka : process (ka) begin if now > 0 ns then report "ka=" & std_logic'image(ka)(2); end if; end process;
  p_kb : process (a, c)
    variable gd : VitalGlitchDataType;
    variable rose : boolean := false;
  begin
    VitalPathDelay01(kb, gd, "kb", To_UX01(a),
                     (0 => (a'last_event, (2 ns, 3 ns), TRUE)), (7 ns, 9 ns),
                     OnEvent, TRUE, TRUE, WARNING, IgnoreDefaultDelay => TRUE);
  end process;
  r_kb : process (kb) begin if now > 0 ns then report "kb=" & std_logic'image(kb)(2); end if; end process;
  p_va : process (a, c)
    variable gd : VitalGlitchDataType;
    variable rose : boolean := false;
  begin
    VitalPathDelay01(va, gd, "va", To_UX01(a and c),
                     (0 => (a'last_event, (2 ns, 3 ns), TRUE)), (7 ns, 9 ns),
                     OnEvent, TRUE, TRUE, WARNING, IgnoreDefaultDelay => TRUE);
  end process;
  r_va : process (va) begin if now > 0 ns then report "va=" & std_logic'image(va)(2); end if; end process;
  p_vb : process (a, c)
    variable gd : VitalGlitchDataType;
    variable rose : boolean := false;
  begin
    VitalPathDelay01(vb, gd, "vb", To_UX01(a and c),
                     (0 => (a'last_event, (2 ns, 3 ns), TRUE)), (7 ns, 9 ns),
                     OnEvent, TRUE, TRUE, WARNING, IgnoreDefaultDelay => TRUE);
  end process;
  r_vb : process (vb) begin if now > 0 ns then report "vb=" & std_logic'image(vb)(2); end if; end process;
  p_ep : process (a, c)
    variable gd : VitalGlitchDataType;
    variable rose : boolean := false;
  begin
    VitalPathDelay01(ep, gd, "ep", To_UX01(a),
                     (0 => (a'last_event, (2 ns, 3 ns), c'event)), (7 ns, 9 ns),
                     OnEvent, TRUE, TRUE, WARNING, IgnoreDefaultDelay => TRUE);
  end process;
  r_ep : process (ep) begin if now > 0 ns then report "ep=" & std_logic'image(ep)(2); end if; end process;
  p_gp : process (a, c)
    variable gd : VitalGlitchDataType;
    variable rose : boolean := false;
  begin
    if c'event then rose := To_X01(c'last_value) = '0' and To_X01(c) = '1'; end if;
    VitalPathDelay01(gp, gd, "gp", To_UX01(a),
                     (0 => (a'last_event, (2 ns, 3 ns), rose)), (7 ns, 9 ns),
                     OnEvent, TRUE, TRUE, WARNING, IgnoreDefaultDelay => TRUE);
  end process;
  r_gp : process (gp) begin if now > 0 ns then report "gp=" & std_logic'image(gp)(2); end if; end process;
  p_cp : process (a, c)
    variable gd : VitalGlitchDataType;
    variable rose : boolean := false;
  begin
    VitalPathDelay01(cp, gd, "cp", To_UX01(a),
                     (0 => (a'last_event, (2 ns, 3 ns), c = '1')), (7 ns, 9 ns),
                     OnEvent, TRUE, TRUE, WARNING, IgnoreDefaultDelay => TRUE);
  end process;
  r_cp : process (cp) begin if now > 0 ns then report "cp=" & std_logic'image(cp)(2); end if; end process;
  p_kp : process (a, c)
    variable gd : VitalGlitchDataType;
    variable rose : boolean := false;
  begin
    VitalPathDelay01(kp, gd, "kp", To_UX01(a),
                     (0 => (a'last_event, (2 ns, 3 ns), TRUE)), (7 ns, 9 ns),
                     OnEvent, TRUE, TRUE, WARNING, IgnoreDefaultDelay => TRUE);
  end process;
  r_kp : process (kp) begin if now > 0 ns then report "kp=" & std_logic'image(kp)(2); end if; end process;
  p_vp : process (a, c)
    variable gd : VitalGlitchDataType;
    variable rose : boolean := false;
  begin
    VitalPathDelay01(vp, gd, "vp", To_UX01(a and c),
                     (0 => (a'last_event, (2 ns, 3 ns), TRUE)), (7 ns, 9 ns),
                     OnEvent, TRUE, TRUE, WARNING, IgnoreDefaultDelay => TRUE);
  end process;
  r_vp : process (vp) begin if now > 0 ns then report "vp=" & std_logic'image(vp)(2); end if; end process;
end;
