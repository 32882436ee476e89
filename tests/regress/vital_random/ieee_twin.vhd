-- Written by make_vital_random.py: do not edit by hand.
-- The twin of vital_random.s over the IEEE VITAL packages.
library ieee;
use ieee.std_logic_1164.all;
use ieee.vital_timing.all;
use ieee.vital_primitives.all;
entity vital_random is end;
architecture tb of vital_random is
  signal a, b, c, d : std_logic := '0';
  signal k0t, k0b, k0p, k1t, k1b, k1p, k2t, k2b, k2p, k3t, k3b, k3p, k4t, k4b, k4p, k5t, k5b, k5p, k6t, k6b, k6p, k7t, k7b, k7p : std_logic := 'U';
begin
  a <= transport '0' after 5 ns, 'W' after 8 ns, 'L' after 10 ns, 'H' after 15 ns, '1' after 18 ns, '1' after 25 ns, 'W' after 27 ns, '1' after 34 ns, '1' after 36 ns, '1' after 37 ns, '1' after 40 ns, '1' after 42 ns, 'Z' after 45 ns, '0' after 52 ns, '1' after 63 ns, 'L' after 64 ns, '1' after 71 ns, 'W' after 82 ns, '0' after 87 ns, '1' after 89 ns, 'H' after 92 ns, 'L' after 97 ns, '1' after 98 ns, '0' after 103 ns, 'Z' after 114 ns, '0' after 119 ns, 'Z' after 122 ns, 'X' after 124 ns, '1' after 131 ns, 'W' after 136 ns, 'L' after 143 ns, 'W' after 144 ns, '1' after 151 ns, 'X' after 156 ns, 'W' after 163 ns, '1' after 165 ns, 'X' after 172 ns, '1' after 175 ns, 'H' after 178 ns;
  b <= transport '0' after 2 ns, '0' after 5 ns, 'W' after 12 ns, '1' after 17 ns, 'X' after 28 ns, '0' after 30 ns, 'Z' after 41 ns, '0' after 42 ns, '0' after 45 ns, '1' after 47 ns, 'W' after 48 ns, '0' after 55 ns, 'W' after 56 ns, 'W' after 58 ns, 'X' after 61 ns, '1' after 66 ns, '0' after 73 ns, '1' after 78 ns, '0' after 79 ns, '1' after 80 ns, 'H' after 81 ns, '1' after 82 ns, 'W' after 87 ns, 'Z' after 98 ns, '0' after 99 ns, '1' after 102 ns, 'W' after 109 ns, 'X' after 120 ns, '1' after 125 ns, '0' after 128 ns, '1' after 133 ns, 'W' after 134 ns, '0' after 135 ns, '0' after 137 ns, '0' after 138 ns, '0' after 139 ns, 'L' after 150 ns, '0' after 153 ns, 'X' after 155 ns, '1' after 156 ns, 'L' after 163 ns, 'L' after 166 ns, '0' after 173 ns, '1' after 175 ns;
  c <= transport '1' after 5 ns, '0' after 12 ns, '0' after 14 ns, 'Z' after 21 ns, 'W' after 24 ns, '0' after 27 ns, '0' after 30 ns, 'X' after 32 ns, '0' after 37 ns, 'H' after 39 ns, '1' after 40 ns, 'L' after 45 ns, 'X' after 48 ns, '1' after 55 ns, 'X' after 56 ns, '0' after 57 ns, '0' after 58 ns, '1' after 69 ns, '0' after 74 ns, 'H' after 77 ns, 'Z' after 88 ns, 'H' after 90 ns, '1' after 93 ns, 'W' after 100 ns, '1' after 102 ns, '1' after 105 ns, 'X' after 106 ns, '0' after 111 ns, '1' after 113 ns, '0' after 124 ns, '0' after 135 ns, 'L' after 136 ns, 'X' after 139 ns, 'H' after 140 ns, 'W' after 142 ns, '1' after 147 ns, '0' after 152 ns, '0' after 159 ns, '0' after 166 ns, '1' after 171 ns, '0' after 173 ns, 'X' after 176 ns, '0' after 178 ns;
  d <= transport 'H' after 2 ns, '0' after 7 ns, 'W' after 18 ns, 'W' after 23 ns, 'X' after 34 ns, '1' after 41 ns, '0' after 43 ns, '0' after 46 ns, '1' after 48 ns, '0' after 50 ns, 'L' after 51 ns, '1' after 56 ns, 'L' after 59 ns, '1' after 64 ns, '1' after 66 ns, 'Z' after 71 ns, '1' after 72 ns, 'H' after 73 ns, '0' after 76 ns, '0' after 83 ns, '0' after 84 ns, 'Z' after 89 ns, '0' after 92 ns, 'X' after 93 ns, '1' after 98 ns, '1' after 100 ns, 'L' after 111 ns, 'X' after 118 ns, 'H' after 119 ns, '1' after 130 ns, 'W' after 132 ns, 'X' after 134 ns, '1' after 135 ns, 'H' after 138 ns, 'X' after 141 ns, 'Z' after 152 ns, 'L' after 157 ns, 'Z' after 164 ns, 'X' after 169 ns, 'Z' after 171 ns, '0' after 173 ns;
  p_k0t : process (c, a)
    variable gd : VitalGlitchDataType;
  begin
    VitalPathDelay01(k0t, gd, "k0t", VitalOR2(c, VitalAND2(VitalAND2(c, c), VitalXOR2(a, a))),
                     (0 => (0 ns, (4 ns, 1 ns), TRUE)), (4 ns, 1 ns),
                     OnEvent, TRUE, TRUE, WARNING);
  end process;
  p_k0b : process (c, a)
    variable gd : VitalGlitchDataType;
  begin
    VitalPathDelay01(k0b, gd, "k0b", VitalOR2(c, VitalAND2(VitalAND2(c, c), VitalXOR2(a, a))),
                     (0 => (0 ns, (4 ns, 1 ns), TRUE)), (4 ns, 1 ns),
                     OnEvent, TRUE, TRUE, WARNING);
  end process;
  p_k0p : process (c, a)
    variable gd : VitalGlitchDataType;
  begin
    VitalPathDelay01(k0p, gd, "k0p", VitalOR2(c, VitalAND2(VitalAND2(c, c), VitalXOR2(a, a))),
                     (0 => (0 ns, (4 ns, 1 ns), TRUE)), (4 ns, 1 ns),
                     OnEvent, TRUE, TRUE, WARNING);
  end process;
  p_k1t : process (b, a)
    variable gd : VitalGlitchDataType;
  begin
    VitalPathDelay01(k1t, gd, "k1t", VitalXOR2(VitalXNOR2(b, VitalNAND2(b, b)), a),
                     (0 => (0 ns, (1 ns, 3 ns), TRUE)), (1 ns, 3 ns),
                     OnEvent, TRUE, TRUE, WARNING);
  end process;
  p_k1b : process (b, a)
    variable gd : VitalGlitchDataType;
  begin
    VitalPathDelay01(k1b, gd, "k1b", VitalXOR2(VitalXNOR2(b, VitalNAND2(b, b)), a),
                     (0 => (0 ns, (1 ns, 3 ns), TRUE)), (1 ns, 3 ns),
                     OnEvent, TRUE, TRUE, WARNING);
  end process;
  p_k1p : process (b, a)
    variable gd : VitalGlitchDataType;
  begin
    VitalPathDelay01(k1p, gd, "k1p", VitalXOR2(VitalXNOR2(b, VitalNAND2(b, b)), a),
                     (0 => (0 ns, (1 ns, 3 ns), TRUE)), (1 ns, 3 ns),
                     OnEvent, TRUE, TRUE, WARNING);
  end process;
  p_k2t : process (b, c)
    variable gd : VitalGlitchDataType;
  begin
    VitalPathDelay01(k2t, gd, "k2t", VitalXNOR2(VitalNAND2(VitalXOR2(b, b), VitalNOR2(c, b)), b),
                     (0 => (0 ns, (3 ns, 1 ns), TRUE)), (3 ns, 1 ns),
                     OnEvent, TRUE, TRUE, WARNING);
  end process;
  p_k2b : process (b, c)
    variable gd : VitalGlitchDataType;
  begin
    VitalPathDelay01(k2b, gd, "k2b", VitalXNOR2(VitalNAND2(VitalXOR2(b, b), VitalNOR2(c, b)), b),
                     (0 => (0 ns, (3 ns, 1 ns), TRUE)), (3 ns, 1 ns),
                     OnEvent, TRUE, TRUE, WARNING);
  end process;
  p_k2p : process (b, c)
    variable gd : VitalGlitchDataType;
  begin
    VitalPathDelay01(k2p, gd, "k2p", VitalXNOR2(VitalNAND2(VitalXOR2(b, b), VitalNOR2(c, b)), b),
                     (0 => (0 ns, (3 ns, 1 ns), TRUE)), (3 ns, 1 ns),
                     OnEvent, TRUE, TRUE, WARNING);
  end process;
  p_k3t : process (c, a)
    variable gd : VitalGlitchDataType;
  begin
    VitalPathDelay01(k3t, gd, "k3t", VitalOR2(c, VitalXOR2(VitalOR2(a, a), a)),
                     (0 => (0 ns, (4 ns, 3 ns), TRUE)), (4 ns, 3 ns),
                     OnEvent, TRUE, TRUE, WARNING);
  end process;
  p_k3b : process (c, a)
    variable gd : VitalGlitchDataType;
  begin
    VitalPathDelay01(k3b, gd, "k3b", VitalOR2(c, VitalXOR2(VitalOR2(a, a), a)),
                     (0 => (0 ns, (4 ns, 3 ns), TRUE)), (4 ns, 3 ns),
                     OnEvent, TRUE, TRUE, WARNING);
  end process;
  p_k3p : process (c, a)
    variable gd : VitalGlitchDataType;
  begin
    VitalPathDelay01(k3p, gd, "k3p", VitalOR2(c, VitalXOR2(VitalOR2(a, a), a)),
                     (0 => (0 ns, (4 ns, 3 ns), TRUE)), (4 ns, 3 ns),
                     OnEvent, TRUE, TRUE, WARNING);
  end process;
  p_k4t : process (d, c, b, a)
    variable gd : VitalGlitchDataType;
  begin
    VitalPathDelay01(k4t, gd, "k4t", VitalNAND2(VitalNOR2(VitalNAND2(d, c), b), a),
                     (0 => (0 ns, (2 ns, 1 ns), TRUE)), (2 ns, 1 ns),
                     OnEvent, TRUE, TRUE, WARNING);
  end process;
  p_k4b : process (d, c, b, a)
    variable gd : VitalGlitchDataType;
  begin
    VitalPathDelay01(k4b, gd, "k4b", VitalNAND2(VitalNOR2(VitalNAND2(d, c), b), a),
                     (0 => (0 ns, (2 ns, 1 ns), TRUE)), (2 ns, 1 ns),
                     OnEvent, TRUE, TRUE, WARNING);
  end process;
  p_k4p : process (d, c, b, a)
    variable gd : VitalGlitchDataType;
  begin
    VitalPathDelay01(k4p, gd, "k4p", VitalNAND2(VitalNOR2(VitalNAND2(d, c), b), a),
                     (0 => (0 ns, (2 ns, 1 ns), TRUE)), (2 ns, 1 ns),
                     OnEvent, TRUE, TRUE, WARNING);
  end process;
  p_k5t : process (a, b, d)
    variable gd : VitalGlitchDataType;
  begin
    VitalPathDelay01(k5t, gd, "k5t", VitalNOR2(VitalNAND2(a, VitalNOR2(b, a)), d),
                     (0 => (0 ns, (4 ns, 3 ns), TRUE)), (4 ns, 3 ns),
                     OnEvent, TRUE, TRUE, WARNING);
  end process;
  p_k5b : process (a, b, d)
    variable gd : VitalGlitchDataType;
  begin
    VitalPathDelay01(k5b, gd, "k5b", VitalNOR2(VitalNAND2(a, VitalNOR2(b, a)), d),
                     (0 => (0 ns, (4 ns, 3 ns), TRUE)), (4 ns, 3 ns),
                     OnEvent, TRUE, TRUE, WARNING);
  end process;
  p_k5p : process (a, b, d)
    variable gd : VitalGlitchDataType;
  begin
    VitalPathDelay01(k5p, gd, "k5p", VitalNOR2(VitalNAND2(a, VitalNOR2(b, a)), d),
                     (0 => (0 ns, (4 ns, 3 ns), TRUE)), (4 ns, 3 ns),
                     OnEvent, TRUE, TRUE, WARNING);
  end process;
  p_k6t : process (c, d, a)
    variable gd : VitalGlitchDataType;
  begin
    VitalPathDelay01(k6t, gd, "k6t", VitalXOR2(VitalOR2(c, VitalXNOR2(d, a)), d),
                     (0 => (0 ns, (4 ns, 1 ns), TRUE)), (4 ns, 1 ns),
                     OnEvent, TRUE, TRUE, WARNING);
  end process;
  p_k6b : process (c, d, a)
    variable gd : VitalGlitchDataType;
  begin
    VitalPathDelay01(k6b, gd, "k6b", VitalXOR2(VitalOR2(c, VitalXNOR2(d, a)), d),
                     (0 => (0 ns, (4 ns, 1 ns), TRUE)), (4 ns, 1 ns),
                     OnEvent, TRUE, TRUE, WARNING);
  end process;
  p_k6p : process (c, d, a)
    variable gd : VitalGlitchDataType;
  begin
    VitalPathDelay01(k6p, gd, "k6p", VitalXOR2(VitalOR2(c, VitalXNOR2(d, a)), d),
                     (0 => (0 ns, (4 ns, 1 ns), TRUE)), (4 ns, 1 ns),
                     OnEvent, TRUE, TRUE, WARNING);
  end process;
  p_k7t : process (d, b, c)
    variable gd : VitalGlitchDataType;
  begin
    VitalPathDelay01(k7t, gd, "k7t", VitalXOR2(VitalOR2(VitalOR2(d, b), VitalNOR2(b, d)), c),
                     (0 => (0 ns, (2 ns, 1 ns), TRUE)), (2 ns, 1 ns),
                     OnEvent, TRUE, TRUE, WARNING);
  end process;
  p_k7b : process (d, b, c)
    variable gd : VitalGlitchDataType;
  begin
    VitalPathDelay01(k7b, gd, "k7b", VitalXOR2(VitalOR2(VitalOR2(d, b), VitalNOR2(b, d)), c),
                     (0 => (0 ns, (2 ns, 1 ns), TRUE)), (2 ns, 1 ns),
                     OnEvent, TRUE, TRUE, WARNING);
  end process;
  p_k7p : process (d, b, c)
    variable gd : VitalGlitchDataType;
  begin
    VitalPathDelay01(k7p, gd, "k7p", VitalXOR2(VitalOR2(VitalOR2(d, b), VitalNOR2(b, d)), c),
                     (0 => (0 ns, (2 ns, 1 ns), TRUE)), (2 ns, 1 ns),
                     OnEvent, TRUE, TRUE, WARNING);
  end process;
  r_k0t : process (k0t) begin if now > 0 ns then report "k0t=" & std_logic'image(k0t)(2); end if; end process;
  r_k0b : process (k0b) begin if now > 0 ns then report "k0b=" & std_logic'image(k0b)(2); end if; end process;
  r_k0p : process (k0p) begin if now > 0 ns then report "k0p=" & std_logic'image(k0p)(2); end if; end process;
  r_k1t : process (k1t) begin if now > 0 ns then report "k1t=" & std_logic'image(k1t)(2); end if; end process;
  r_k1b : process (k1b) begin if now > 0 ns then report "k1b=" & std_logic'image(k1b)(2); end if; end process;
  r_k1p : process (k1p) begin if now > 0 ns then report "k1p=" & std_logic'image(k1p)(2); end if; end process;
  r_k2t : process (k2t) begin if now > 0 ns then report "k2t=" & std_logic'image(k2t)(2); end if; end process;
  r_k2b : process (k2b) begin if now > 0 ns then report "k2b=" & std_logic'image(k2b)(2); end if; end process;
  r_k2p : process (k2p) begin if now > 0 ns then report "k2p=" & std_logic'image(k2p)(2); end if; end process;
  r_k3t : process (k3t) begin if now > 0 ns then report "k3t=" & std_logic'image(k3t)(2); end if; end process;
  r_k3b : process (k3b) begin if now > 0 ns then report "k3b=" & std_logic'image(k3b)(2); end if; end process;
  r_k3p : process (k3p) begin if now > 0 ns then report "k3p=" & std_logic'image(k3p)(2); end if; end process;
  r_k4t : process (k4t) begin if now > 0 ns then report "k4t=" & std_logic'image(k4t)(2); end if; end process;
  r_k4b : process (k4b) begin if now > 0 ns then report "k4b=" & std_logic'image(k4b)(2); end if; end process;
  r_k4p : process (k4p) begin if now > 0 ns then report "k4p=" & std_logic'image(k4p)(2); end if; end process;
  r_k5t : process (k5t) begin if now > 0 ns then report "k5t=" & std_logic'image(k5t)(2); end if; end process;
  r_k5b : process (k5b) begin if now > 0 ns then report "k5b=" & std_logic'image(k5b)(2); end if; end process;
  r_k5p : process (k5p) begin if now > 0 ns then report "k5p=" & std_logic'image(k5p)(2); end if; end process;
  r_k6t : process (k6t) begin if now > 0 ns then report "k6t=" & std_logic'image(k6t)(2); end if; end process;
  r_k6b : process (k6b) begin if now > 0 ns then report "k6b=" & std_logic'image(k6b)(2); end if; end process;
  r_k6p : process (k6p) begin if now > 0 ns then report "k6p=" & std_logic'image(k6p)(2); end if; end process;
  r_k7t : process (k7t) begin if now > 0 ns then report "k7t=" & std_logic'image(k7t)(2); end if; end process;
  r_k7b : process (k7b) begin if now > 0 ns then report "k7b=" & std_logic'image(k7b)(2); end if; end process;
  r_k7p : process (k7p) begin if now > 0 ns then report "k7p=" & std_logic'image(k7p)(2); end if; end process;
end;
