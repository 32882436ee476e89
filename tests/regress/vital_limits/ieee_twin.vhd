-- Written by make_vital_limits.py: do not edit by hand.
-- The twin of vital_limits.s over the IEEE VITAL packages.
library ieee;
use ieee.std_logic_1164.all;
use ieee.vital_timing.all;
use ieee.vital_primitives.all;
entity vital_limits is end;
architecture tb of vital_limits is
  signal d, e, clk : std_logic := '0';
  signal s1a, s1c, s1p, s0a, s0c, s0p, h1a, h1c, h1p, h0a, h0c, h0p : std_logic := 'U';
begin
  d <= transport '1' after 9 ns, '0' after 19 ns, '1' after 31 ns, '0' after 41 ns;
  e <= transport '1' after 2 ns;
  clk <= transport '1' after 10 ns, '0' after 15 ns, '1' after 20 ns, '0' after 25 ns, '1' after 30 ns, '0' after 35 ns, '1' after 40 ns, '0' after 45 ns;
  p_s1a : process (d, e, clk)
    variable gd : VitalGlitchDataType;
    variable v : X01;
    variable td : VitalTimingDataType;
  begin
    VitalSetupHoldCheck(v, td, d, "d", 0 ns, clk, "clk", 0 ns, 3 ns, 0 ns, 0 ns, 0 ns,
                        TRUE, '/', "s1a.sh:", TRUE, TRUE, ERROR);
    VitalPathDelay01(s1a, gd, "s1a", VitalAND2(d, e),
                     (0 => (0 ns, (2 ns, 3 ns), TRUE)), (2 ns, 3 ns),
                     OnEvent, TRUE, TRUE, WARNING);
  end process;
  p_s1c : process (d, e, clk)
    variable gd : VitalGlitchDataType;
    variable v : X01;
    variable td : VitalTimingDataType;
  begin
    VitalSetupHoldCheck(v, td, d, "d", 0 ns, clk, "clk", 0 ns, 3 ns, 0 ns, 0 ns, 0 ns,
                        TRUE, '/', "s1c.sh:", TRUE, TRUE, ERROR);
    VitalPathDelay01(s1c, gd, "s1c", VitalAND2(d, e),
                     (0 => (0 ns, (2 ns, 3 ns), TRUE)), (2 ns, 3 ns),
                     OnEvent, TRUE, TRUE, WARNING);
  end process;
  p_s1p : process (d, e, clk)
    variable gd : VitalGlitchDataType;
    variable v : X01;
    variable td : VitalTimingDataType;
  begin
    VitalSetupHoldCheck(v, td, d, "d", 0 ns, clk, "clk", 0 ns, 3 ns, 0 ns, 0 ns, 0 ns,
                        TRUE, '/', "s1p.sh:", TRUE, TRUE, ERROR);
    VitalPathDelay01(s1p, gd, "s1p", VitalAND2(d, e),
                     (0 => (0 ns, (2 ns, 3 ns), TRUE)), (2 ns, 3 ns),
                     OnEvent, TRUE, TRUE, WARNING);
  end process;
  p_s0a : process (d, e, clk)
    variable gd : VitalGlitchDataType;
    variable v : X01;
    variable td : VitalTimingDataType;
  begin
    VitalSetupHoldCheck(v, td, d, "d", 0 ns, clk, "clk", 0 ns, 0 ns, 3 ns, 0 ns, 0 ns,
                        TRUE, '/', "s0a.sh:", TRUE, TRUE, ERROR);
    VitalPathDelay01(s0a, gd, "s0a", VitalAND2(d, e),
                     (0 => (0 ns, (2 ns, 3 ns), TRUE)), (2 ns, 3 ns),
                     OnEvent, TRUE, TRUE, WARNING);
  end process;
  p_s0c : process (d, e, clk)
    variable gd : VitalGlitchDataType;
    variable v : X01;
    variable td : VitalTimingDataType;
  begin
    VitalSetupHoldCheck(v, td, d, "d", 0 ns, clk, "clk", 0 ns, 0 ns, 3 ns, 0 ns, 0 ns,
                        TRUE, '/', "s0c.sh:", TRUE, TRUE, ERROR);
    VitalPathDelay01(s0c, gd, "s0c", VitalAND2(d, e),
                     (0 => (0 ns, (2 ns, 3 ns), TRUE)), (2 ns, 3 ns),
                     OnEvent, TRUE, TRUE, WARNING);
  end process;
  p_s0p : process (d, e, clk)
    variable gd : VitalGlitchDataType;
    variable v : X01;
    variable td : VitalTimingDataType;
  begin
    VitalSetupHoldCheck(v, td, d, "d", 0 ns, clk, "clk", 0 ns, 0 ns, 3 ns, 0 ns, 0 ns,
                        TRUE, '/', "s0p.sh:", TRUE, TRUE, ERROR);
    VitalPathDelay01(s0p, gd, "s0p", VitalAND2(d, e),
                     (0 => (0 ns, (2 ns, 3 ns), TRUE)), (2 ns, 3 ns),
                     OnEvent, TRUE, TRUE, WARNING);
  end process;
  p_h1a : process (d, e, clk)
    variable gd : VitalGlitchDataType;
    variable v : X01;
    variable td : VitalTimingDataType;
  begin
    VitalSetupHoldCheck(v, td, d, "d", 0 ns, clk, "clk", 0 ns, 0 ns, 0 ns, 3 ns, 0 ns,
                        TRUE, '/', "h1a.sh:", TRUE, TRUE, ERROR);
    VitalPathDelay01(h1a, gd, "h1a", VitalAND2(d, e),
                     (0 => (0 ns, (2 ns, 3 ns), TRUE)), (2 ns, 3 ns),
                     OnEvent, TRUE, TRUE, WARNING);
  end process;
  p_h1c : process (d, e, clk)
    variable gd : VitalGlitchDataType;
    variable v : X01;
    variable td : VitalTimingDataType;
  begin
    VitalSetupHoldCheck(v, td, d, "d", 0 ns, clk, "clk", 0 ns, 0 ns, 0 ns, 3 ns, 0 ns,
                        TRUE, '/', "h1c.sh:", TRUE, TRUE, ERROR);
    VitalPathDelay01(h1c, gd, "h1c", VitalAND2(d, e),
                     (0 => (0 ns, (2 ns, 3 ns), TRUE)), (2 ns, 3 ns),
                     OnEvent, TRUE, TRUE, WARNING);
  end process;
  p_h1p : process (d, e, clk)
    variable gd : VitalGlitchDataType;
    variable v : X01;
    variable td : VitalTimingDataType;
  begin
    VitalSetupHoldCheck(v, td, d, "d", 0 ns, clk, "clk", 0 ns, 0 ns, 0 ns, 3 ns, 0 ns,
                        TRUE, '/', "h1p.sh:", TRUE, TRUE, ERROR);
    VitalPathDelay01(h1p, gd, "h1p", VitalAND2(d, e),
                     (0 => (0 ns, (2 ns, 3 ns), TRUE)), (2 ns, 3 ns),
                     OnEvent, TRUE, TRUE, WARNING);
  end process;
  p_h0a : process (d, e, clk)
    variable gd : VitalGlitchDataType;
    variable v : X01;
    variable td : VitalTimingDataType;
  begin
    VitalSetupHoldCheck(v, td, d, "d", 0 ns, clk, "clk", 0 ns, 0 ns, 0 ns, 0 ns, 3 ns,
                        TRUE, '/', "h0a.sh:", TRUE, TRUE, ERROR);
    VitalPathDelay01(h0a, gd, "h0a", VitalAND2(d, e),
                     (0 => (0 ns, (2 ns, 3 ns), TRUE)), (2 ns, 3 ns),
                     OnEvent, TRUE, TRUE, WARNING);
  end process;
  p_h0c : process (d, e, clk)
    variable gd : VitalGlitchDataType;
    variable v : X01;
    variable td : VitalTimingDataType;
  begin
    VitalSetupHoldCheck(v, td, d, "d", 0 ns, clk, "clk", 0 ns, 0 ns, 0 ns, 0 ns, 3 ns,
                        TRUE, '/', "h0c.sh:", TRUE, TRUE, ERROR);
    VitalPathDelay01(h0c, gd, "h0c", VitalAND2(d, e),
                     (0 => (0 ns, (2 ns, 3 ns), TRUE)), (2 ns, 3 ns),
                     OnEvent, TRUE, TRUE, WARNING);
  end process;
  p_h0p : process (d, e, clk)
    variable gd : VitalGlitchDataType;
    variable v : X01;
    variable td : VitalTimingDataType;
  begin
    VitalSetupHoldCheck(v, td, d, "d", 0 ns, clk, "clk", 0 ns, 0 ns, 0 ns, 0 ns, 3 ns,
                        TRUE, '/', "h0p.sh:", TRUE, TRUE, ERROR);
    VitalPathDelay01(h0p, gd, "h0p", VitalAND2(d, e),
                     (0 => (0 ns, (2 ns, 3 ns), TRUE)), (2 ns, 3 ns),
                     OnEvent, TRUE, TRUE, WARNING);
  end process;
  r_s1a : process (s1a) begin if now > 0 ns then report "s1a=" & std_logic'image(s1a)(2); end if; end process;
  r_s1c : process (s1c) begin if now > 0 ns then report "s1c=" & std_logic'image(s1c)(2); end if; end process;
  r_s1p : process (s1p) begin if now > 0 ns then report "s1p=" & std_logic'image(s1p)(2); end if; end process;
  r_s0a : process (s0a) begin if now > 0 ns then report "s0a=" & std_logic'image(s0a)(2); end if; end process;
  r_s0c : process (s0c) begin if now > 0 ns then report "s0c=" & std_logic'image(s0c)(2); end if; end process;
  r_s0p : process (s0p) begin if now > 0 ns then report "s0p=" & std_logic'image(s0p)(2); end if; end process;
  r_h1a : process (h1a) begin if now > 0 ns then report "h1a=" & std_logic'image(h1a)(2); end if; end process;
  r_h1c : process (h1c) begin if now > 0 ns then report "h1c=" & std_logic'image(h1c)(2); end if; end process;
  r_h1p : process (h1p) begin if now > 0 ns then report "h1p=" & std_logic'image(h1p)(2); end if; end process;
  r_h0a : process (h0a) begin if now > 0 ns then report "h0a=" & std_logic'image(h0a)(2); end if; end process;
  r_h0c : process (h0c) begin if now > 0 ns then report "h0c=" & std_logic'image(h0c)(2); end if; end process;
  r_h0p : process (h0p) begin if now > 0 ns then report "h0p=" & std_logic'image(h0p)(2); end if; end process;
end;
