-- Written by make_vital_cells.py: do not edit by hand.
-- The twin of vital_cells.s over the IEEE VITAL packages.
library ieee;
use ieee.std_logic_1164.all;
use ieee.vital_timing.all;
use ieee.vital_primitives.all;
entity vital_cells is end;
architecture tb of vital_cells is
  signal a, b, c : std_logic := '0';
  signal za, zc, zb, zp, ma, na, mb, nb, mp, np : std_logic := 'U';
begin
  a <= transport '1' after 10 ns, '0' after 30 ns, 'X' after 50 ns, '1' after 60 ns, 'Z' after 80 ns, '0' after 90 ns;
  b <= transport '1' after 20 ns, '0' after 40 ns, '1' after 55 ns, 'H' after 70 ns, 'L' after 85 ns;
  c <= transport '1' after 35 ns, '0' after 45 ns, '1' after 100 ns, '0' after 101 ns, 'W' after 115 ns, '0' after 120 ns;
  p_za : process (a, b, c)
    variable gd : VitalGlitchDataType;
  begin
    VitalPathDelay01(za, gd, "za", VitalOR2(VitalAND2(a, b), c),
                     (0 => (0 ns, (2 ns, 3 ns), TRUE)), (2 ns, 3 ns),
                     OnEvent, TRUE, TRUE, WARNING);
  end process;
  r_za : process (za) begin if now > 0 ns then report "za=" & std_logic'image(za)(2); end if; end process;
  p_zc : process (a, b, c)
    variable gd : VitalGlitchDataType;
  begin
    VitalPathDelay01(zc, gd, "zc", VitalOR2(VitalAND2(a, b), c),
                     (0 => (0 ns, (2 ns, 3 ns), TRUE)), (2 ns, 3 ns),
                     OnEvent, TRUE, TRUE, WARNING);
  end process;
  r_zc : process (zc) begin if now > 0 ns then report "zc=" & std_logic'image(zc)(2); end if; end process;
  p_zb : process (a, b, c)
    variable gd : VitalGlitchDataType;
  begin
    VitalPathDelay01(zb, gd, "zb", VitalOR2(VitalAND2(a, b), c),
                     (0 => (0 ns, (2 ns, 3 ns), TRUE)), (2 ns, 3 ns),
                     OnEvent, TRUE, TRUE, WARNING);
  end process;
  r_zb : process (zb) begin if now > 0 ns then report "zb=" & std_logic'image(zb)(2); end if; end process;
  p_zp : process (a, b, c)
    variable gd : VitalGlitchDataType;
  begin
    VitalPathDelay01(zp, gd, "zp", VitalOR2(VitalAND2(a, b), c),
                     (0 => (0 ns, (2 ns, 3 ns), TRUE)), (2 ns, 3 ns),
                     OnEvent, TRUE, TRUE, WARNING);
  end process;
  r_zp : process (zp) begin if now > 0 ns then report "zp=" & std_logic'image(zp)(2); end if; end process;
  p_ma : process (a, b, c)
    variable gm, gn : VitalGlitchDataType;
    variable v : std_ulogic;
  begin
    v := VitalMUX2(a, b, c);
    VitalPathDelay01(ma, gm, "ma", v, (0 => (0 ns, (2 ns, 3 ns), TRUE)), (2 ns, 3 ns),
                     OnEvent, TRUE, TRUE, WARNING);
    VitalPathDelay01(na, gn, "na", VitalINV(v), (0 => (0 ns, (2 ns, 3 ns), TRUE)), (2 ns, 3 ns),
                     OnEvent, TRUE, TRUE, WARNING);
  end process;
  r_ma : process (ma) begin if now > 0 ns then report "ma=" & std_logic'image(ma)(2); end if; end process;
  r_na : process (na) begin if now > 0 ns then report "na=" & std_logic'image(na)(2); end if; end process;
  p_mb : process (a, b, c)
    variable gm, gn : VitalGlitchDataType;
    variable v : std_ulogic;
  begin
    v := VitalMUX2(a, b, c);
    VitalPathDelay01(mb, gm, "mb", v, (0 => (0 ns, (2 ns, 3 ns), TRUE)), (2 ns, 3 ns),
                     OnEvent, TRUE, TRUE, WARNING);
    VitalPathDelay01(nb, gn, "nb", VitalINV(v), (0 => (0 ns, (2 ns, 3 ns), TRUE)), (2 ns, 3 ns),
                     OnEvent, TRUE, TRUE, WARNING);
  end process;
  r_mb : process (mb) begin if now > 0 ns then report "mb=" & std_logic'image(mb)(2); end if; end process;
  r_nb : process (nb) begin if now > 0 ns then report "nb=" & std_logic'image(nb)(2); end if; end process;
  p_mp : process (a, b, c)
    variable gm, gn : VitalGlitchDataType;
    variable v : std_ulogic;
  begin
    v := VitalMUX2(a, b, c);
    VitalPathDelay01(mp, gm, "mp", v, (0 => (0 ns, (2 ns, 3 ns), TRUE)), (2 ns, 3 ns),
                     OnEvent, TRUE, TRUE, WARNING);
    VitalPathDelay01(np, gn, "np", VitalINV(v), (0 => (0 ns, (2 ns, 3 ns), TRUE)), (2 ns, 3 ns),
                     OnEvent, TRUE, TRUE, WARNING);
  end process;
  r_mp : process (mp) begin if now > 0 ns then report "mp=" & std_logic'image(mp)(2); end if; end process;
  r_np : process (np) begin if now > 0 ns then report "np=" & std_logic'image(np)(2); end if; end process;
end;
