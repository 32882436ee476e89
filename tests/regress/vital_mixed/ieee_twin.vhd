-- Written by make_vital_mixed.py: do not edit by hand.
-- The twin of vital_mixed.s over the IEEE VITAL packages.
library ieee;
use ieee.std_logic_1164.all;
use ieee.vital_timing.all;
use ieee.vital_primitives.all;
entity vital_mixed is end;
architecture tb of vital_mixed is
  signal a, b, s : std_logic := '0';
  signal xa, xc, xb, la, lb, xp, lp : std_logic := 'U';
  constant mux : VitalTruthTableType(0 to 5, 0 to 3) := (('1', '-', '1', '1'), ('0', '-', '1', '0'), ('-', '1', '0', '1'), ('-', '0', '0', '0'), ('1', '1', 'X', '1'), ('0', '0', 'X', '0'));
  constant latch : VitalTruthTableType(0 to 5, 0 to 3) := (('1', '1', '-', '1'), ('0', '1', '-', '0'), ('-', '0', '1', '1'), ('-', '0', '0', '0'), ('1', 'X', '1', '1'), ('0', 'X', '0', '0'));
  -- The table's rows give '0' or '1'; no row gives 'X', or 'U' when an
  -- input is 'U'.
  function sel(t : VitalTruthTableType; d : std_logic_vector) return std_ulogic is
    variable r : std_ulogic;
  begin
    r := VitalTruthTable(t, d);
    if r = 'X' then
      for i in d'range loop
        if d(i) = 'U' then return 'U'; end if;
      end loop;
    end if;
    return r;
  end;
begin
  a <= transport '1' after 10 ns, '0' after 30 ns, '1' after 45 ns, 'U' after 60 ns, '1' after 70 ns, 'L' after 90 ns, 'L' after 110 ns, '1' after 120 ns, 'L' after 121 ns;
  b <= transport '1' after 20 ns, 'H' after 40 ns, '0' after 50 ns, 'L' after 80 ns, '1' after 100 ns, 'X' after 118 ns;
  s <= transport '1' after 15 ns, '0' after 25 ns, 'X' after 35 ns, '1' after 55 ns, 'Z' after 65 ns, '1' after 75 ns, '0' after 85 ns, 'W' after 95 ns, '1' after 105 ns, '0' after 106 ns, '1' after 115 ns, '-' after 125 ns;
  p_xa : process (a, b, s)
    variable gd : VitalGlitchDataType;
  begin
    VitalPathDelay01(xa, gd, "xa", sel(mux, (a, b, s)),
                     (0 => (0 ns, (2 ns, 3 ns), TRUE)), (2 ns, 3 ns),
                     OnEvent, TRUE, TRUE, WARNING);
  end process;
  p_xc : process (a, b, s)
    variable gd : VitalGlitchDataType;
  begin
    VitalPathDelay01(xc, gd, "xc", sel(mux, (a, b, s)),
                     (0 => (0 ns, (2 ns, 3 ns), TRUE)), (2 ns, 3 ns),
                     OnEvent, TRUE, TRUE, WARNING);
  end process;
  p_xb : process (a, b, s)
    variable gd : VitalGlitchDataType;
  begin
    VitalPathDelay01(xb, gd, "xb", sel(mux, (a, b, s)),
                     (0 => (0 ns, (2 ns, 3 ns), TRUE)), (2 ns, 3 ns),
                     OnEvent, TRUE, TRUE, WARNING);
  end process;
  p_xp : process (a, b, s)
    variable gd : VitalGlitchDataType;
  begin
    VitalPathDelay01(xp, gd, "xp", sel(mux, (a, b, s)),
                     (0 => (0 ns, (2 ns, 3 ns), TRUE)), (2 ns, 3 ns),
                     OnEvent, TRUE, TRUE, WARNING);
  end process;
  p_la : process (a, s)
    variable gd : VitalGlitchDataType;
    variable q : std_ulogic := 'U';
  begin
    q := sel(latch, (a, s, q));
    VitalPathDelay01(la, gd, "la", q,
                     (0 => (0 ns, (2 ns, 3 ns), TRUE)), (2 ns, 3 ns),
                     OnEvent, TRUE, TRUE, WARNING);
  end process;
  p_lb : process (a, s)
    variable gd : VitalGlitchDataType;
    variable q : std_ulogic := 'U';
  begin
    q := sel(latch, (a, s, q));
    VitalPathDelay01(lb, gd, "lb", q,
                     (0 => (0 ns, (2 ns, 3 ns), TRUE)), (2 ns, 3 ns),
                     OnEvent, TRUE, TRUE, WARNING);
  end process;
  p_lp : process (a, s)
    variable gd : VitalGlitchDataType;
    variable q : std_ulogic := 'U';
  begin
    q := sel(latch, (a, s, q));
    VitalPathDelay01(lp, gd, "lp", q,
                     (0 => (0 ns, (2 ns, 3 ns), TRUE)), (2 ns, 3 ns),
                     OnEvent, TRUE, TRUE, WARNING);
  end process;
  r_xa : process (xa) begin if now > 0 ns then report "xa=" & std_logic'image(xa)(2); end if; end process;
  r_xc : process (xc) begin if now > 0 ns then report "xc=" & std_logic'image(xc)(2); end if; end process;
  r_xb : process (xb) begin if now > 0 ns then report "xb=" & std_logic'image(xb)(2); end if; end process;
  r_la : process (la) begin if now > 0 ns then report "la=" & std_logic'image(la)(2); end if; end process;
  r_lb : process (lb) begin if now > 0 ns then report "lb=" & std_logic'image(lb)(2); end if; end process;
  r_xp : process (xp) begin if now > 0 ns then report "xp=" & std_logic'image(xp)(2); end if; end process;
  r_lp : process (lp) begin if now > 0 ns then report "lp=" & std_logic'image(lp)(2); end if; end process;
end;
