-- Written by make_vital_random.py: do not edit by hand.
-- The twin of vital_random.s over the IEEE VITAL packages.
library ieee;
use ieee.std_logic_1164.all;
use ieee.vital_timing.all;
use ieee.vital_primitives.all;
entity vital_random is end;
architecture tb of vital_random is
  signal a, b, c, d, e, f : std_logic := '0';
  signal k0t, k0b, k0p, k1t, k1b, k1p, k2t, k2b, k2p, k3t, k3b, k3p, k4t, k4b, k4p, k5t, k5b, k5p, k6t, k6b, k6p, k7t, k7b, k7p, c0t, c0b, c0p, c1t, c1b, c1p, c2t, c2b, c2p, c3t, c3b, c3p, c4t, c4b, c4p, c5t, c5b, c5p, c6t, c6b, c6p, c7t, c7b, c7p, c8t, c8b, c8p, c9t, c9b, c9p, c10t, c10b, c10p, c11t, c11b, c11p, s0c, s0b, s0p, s1c, s1b, s1p, s2c, s2b, s2p, s3c, s3b, s3p, f0t, f0b, f0p, u0t, u0b, u0p, u1t, u1b, u1p, u2t, u2b, u2p, m0c, m0cy, m0b, m0by, m0p, m0py, m1c, m1cy, m1b, m1by, m1p, m1py, m2c, m2cy, m2b, m2by, m2p, m2py, d0t, d0b, d0p, d1t, d1b, d1p, d2t, d2b, d2p, d3t, d3b, d3p, d4t, d4b, d4p, d5t, d5b, d5p : std_logic := 'U';
  signal w0a, w0p, w1a, w1p, w2a, w2p, w3a, w3p : std_logic := '0';
begin
  a <= transport '0' after 5 ns, 'W' after 8 ns, 'L' after 10 ns, 'H' after 15 ns, '1' after 18 ns, '1' after 25 ns, 'W' after 27 ns, '1' after 34 ns, '1' after 36 ns, '1' after 37 ns, '1' after 40 ns, '1' after 42 ns, 'Z' after 45 ns, '0' after 52 ns, '1' after 63 ns, 'L' after 64 ns, '1' after 71 ns, 'W' after 82 ns, '0' after 87 ns, '1' after 89 ns, 'H' after 92 ns, 'L' after 97 ns, '1' after 98 ns, '0' after 103 ns, 'Z' after 114 ns, '0' after 119 ns, 'Z' after 122 ns, 'X' after 124 ns, '1' after 131 ns, 'W' after 136 ns, 'L' after 143 ns, 'W' after 144 ns, '1' after 151 ns, 'X' after 156 ns, 'W' after 163 ns, '1' after 165 ns, 'X' after 172 ns, '1' after 175 ns, 'H' after 178 ns;
  b <= transport '0' after 2 ns, '0' after 5 ns, 'W' after 12 ns, '1' after 17 ns, 'X' after 28 ns, '0' after 30 ns, 'Z' after 41 ns, '0' after 42 ns, '0' after 45 ns, '1' after 47 ns, 'W' after 48 ns, '0' after 55 ns, 'W' after 56 ns, 'W' after 58 ns, 'X' after 61 ns, '1' after 66 ns, '0' after 73 ns, '1' after 78 ns, '0' after 79 ns, '1' after 80 ns, 'H' after 81 ns, '1' after 82 ns, 'W' after 87 ns, 'Z' after 98 ns, '0' after 99 ns, '1' after 102 ns, 'W' after 109 ns, 'X' after 120 ns, '1' after 125 ns, '0' after 128 ns, '1' after 133 ns, 'W' after 134 ns, '0' after 135 ns, '0' after 137 ns, '0' after 138 ns, '0' after 139 ns, 'L' after 150 ns, '0' after 153 ns, 'X' after 155 ns, '1' after 156 ns, 'L' after 163 ns, 'L' after 166 ns, '0' after 173 ns, '1' after 175 ns;
  c <= transport '1' after 5 ns, '0' after 12 ns, '0' after 14 ns, 'Z' after 21 ns, 'W' after 24 ns, '0' after 27 ns, '0' after 30 ns, 'X' after 32 ns, '0' after 37 ns, 'H' after 39 ns, '1' after 40 ns, 'L' after 45 ns, 'X' after 48 ns, '1' after 55 ns, 'X' after 56 ns, '0' after 57 ns, '0' after 58 ns, '1' after 69 ns, '0' after 74 ns, 'H' after 77 ns, 'Z' after 88 ns, 'H' after 90 ns, '1' after 93 ns, 'W' after 100 ns, '1' after 102 ns, '1' after 105 ns, 'X' after 106 ns, '0' after 111 ns, '1' after 113 ns, '0' after 124 ns, '0' after 135 ns, 'L' after 136 ns, 'X' after 139 ns, 'H' after 140 ns, 'W' after 142 ns, '1' after 147 ns, '0' after 152 ns, '0' after 159 ns, '0' after 166 ns, '1' after 171 ns, '0' after 173 ns, 'X' after 176 ns, '0' after 178 ns;
  d <= transport 'H' after 2 ns, '0' after 7 ns, 'W' after 18 ns, 'W' after 23 ns, 'X' after 34 ns, '1' after 41 ns, '0' after 43 ns, '0' after 46 ns, '1' after 48 ns, '0' after 50 ns, 'L' after 51 ns, '1' after 56 ns, 'L' after 59 ns, '1' after 64 ns, '1' after 66 ns, 'Z' after 71 ns, '1' after 72 ns, 'H' after 73 ns, '0' after 76 ns, '0' after 83 ns, '0' after 84 ns, 'Z' after 89 ns, '0' after 92 ns, 'X' after 93 ns, '1' after 98 ns, '1' after 100 ns, 'L' after 111 ns, 'X' after 118 ns, 'H' after 119 ns, '1' after 130 ns, 'W' after 132 ns, 'X' after 134 ns, '1' after 135 ns, 'H' after 138 ns, 'X' after 141 ns, 'Z' after 152 ns, 'L' after 157 ns, 'Z' after 164 ns, 'X' after 169 ns, 'Z' after 171 ns, '0' after 173 ns;
  e <= transport '0' after 10 ns, '0' after 16 ns, '0' after 26 ns, '0' after 34 ns, 'Z' after 40 ns, '0' after 46 ns, '0' after 52 ns, '0' after 58 ns, '1' after 68 ns, 'Z' after 76 ns, 'X' after 86 ns, '0' after 96 ns, 'X' after 102 ns, '0' after 112 ns, '0' after 120 ns, '0' after 126 ns, '1' after 132 ns, 'W' after 140 ns, '1' after 146 ns, 'X' after 152 ns, '0' after 160 ns, 'X' after 170 ns;
  f <= transport '0' after 9 ns, '0' after 17 ns, '1' after 27 ns, '1' after 37 ns, 'X' after 43 ns, 'X' after 53 ns, '0' after 63 ns, '0' after 71 ns, '1' after 77 ns, '0' after 85 ns, 'X' after 91 ns, '1' after 97 ns, 'W' after 103 ns, '0' after 109 ns, '0' after 115 ns, '1' after 123 ns, 'X' after 133 ns, 'W' after 139 ns, 'Z' after 145 ns, 'W' after 155 ns, '1' after 163 ns, '1' after 171 ns;
  wire_delay : block
  begin
    VitalWireDelay(w0a, b, 3 ns);
    VitalWireDelay(w0p, b, 3 ns);
    VitalWireDelay(w1a, a, VitalDelayType01'(4 ns, 3 ns));
    VitalWireDelay(w1p, a, VitalDelayType01'(4 ns, 3 ns));
    VitalWireDelay(w2a, c, VitalDelayType01Z'(1 ns, 1 ns, 6 ns, 1 ns, 2 ns, 3 ns));
    VitalWireDelay(w2p, c, VitalDelayType01Z'(1 ns, 1 ns, 6 ns, 1 ns, 2 ns, 3 ns));
    VitalSignalDelay(w3a, b, 5 ns);
    VitalSignalDelay(w3p, b, 5 ns);
  end block;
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
  p_c0t : process (b, a, d, e, f, c)
    variable gd : VitalGlitchDataType;
    variable v : X01;
    variable td : VitalTimingDataType;
    variable v1 : X01;
    variable pd1 : VitalPeriodDataType := VitalPeriodDataInit;
  begin
    VitalRecoveryRemovalCheck(v, td, e, "e", 0 ns, f, "f", 2 ns, 1 ns, 2 ns, TRUE,
                              c = '0' and d /= '0', '\', "c0t.rr:", TRUE, TRUE, ERROR);
    VitalPeriodPulseCheck(v1, pd1, e, "e", 3 ns, 9 ns, 9 ns, 5 ns,
                          TRUE, "c0t.pp:", TRUE, TRUE, ERROR);
    VitalPathDelay01(c0t, gd, "c0t", VitalXNOR2(VitalNOR2(b, VitalAND2(a, d)), v),
                     (0 => (0 ns, (2 ns, 2 ns), TRUE)), (2 ns, 2 ns),
                     OnEvent, TRUE, TRUE, WARNING);
  end process;
  p_c0b : process (b, a, d, e, f, c)
    variable gd : VitalGlitchDataType;
    variable v : X01;
    variable td : VitalTimingDataType;
    variable v1 : X01;
    variable pd1 : VitalPeriodDataType := VitalPeriodDataInit;
  begin
    VitalRecoveryRemovalCheck(v, td, e, "e", 0 ns, f, "f", 2 ns, 1 ns, 2 ns, TRUE,
                              c = '0' and d /= '0', '\', "c0b.rr:", TRUE, TRUE, ERROR);
    VitalPeriodPulseCheck(v1, pd1, e, "e", 3 ns, 9 ns, 9 ns, 5 ns,
                          TRUE, "c0b.pp:", TRUE, TRUE, ERROR);
    VitalPathDelay01(c0b, gd, "c0b", VitalXNOR2(VitalNOR2(b, VitalAND2(a, d)), v),
                     (0 => (0 ns, (2 ns, 2 ns), TRUE)), (2 ns, 2 ns),
                     OnEvent, TRUE, TRUE, WARNING);
  end process;
  p_c0p : process (b, a, d, e, f, c)
    variable gd : VitalGlitchDataType;
    variable v : X01;
    variable td : VitalTimingDataType;
    variable v1 : X01;
    variable pd1 : VitalPeriodDataType := VitalPeriodDataInit;
  begin
    VitalRecoveryRemovalCheck(v, td, e, "e", 0 ns, f, "f", 2 ns, 1 ns, 2 ns, TRUE,
                              c = '0' and d /= '0', '\', "c0p.rr:", TRUE, TRUE, ERROR);
    VitalPeriodPulseCheck(v1, pd1, e, "e", 3 ns, 9 ns, 9 ns, 5 ns,
                          TRUE, "c0p.pp:", TRUE, TRUE, ERROR);
    VitalPathDelay01(c0p, gd, "c0p", VitalXNOR2(VitalNOR2(b, VitalAND2(a, d)), v),
                     (0 => (0 ns, (2 ns, 2 ns), TRUE)), (2 ns, 2 ns),
                     OnEvent, TRUE, TRUE, WARNING);
  end process;
  p_c1t : process (a, b, e, f)
    variable gd : VitalGlitchDataType;
    variable v : X01;
    variable pd : VitalPeriodDataType := VitalPeriodDataInit;
    variable v1 : X01;
    variable td1 : VitalTimingDataType;
  begin
    VitalPeriodPulseCheck(v, pd, e, "e", 3 ns, 6 ns, 7 ns, 9 ns,
                          TRUE, "c1t.pp:", TRUE, TRUE, ERROR);
    VitalRecoveryRemovalCheck(v1, td1, e, "e", 0 ns, f, "f", 2 ns, 5 ns, 5 ns, TRUE,
                              TRUE, '/', "c1t.rr:", TRUE, TRUE, ERROR);
    VitalPathDelay01(c1t, gd, "c1t", VitalAND2(VitalNOR2(a, VitalNAND2(b, b)), v),
                     (0 => (0 ns, (1 ns, 2 ns), TRUE)), (1 ns, 2 ns),
                     OnEvent, TRUE, TRUE, WARNING);
  end process;
  p_c1b : process (a, b, e, f)
    variable gd : VitalGlitchDataType;
    variable v : X01;
    variable pd : VitalPeriodDataType := VitalPeriodDataInit;
    variable v1 : X01;
    variable td1 : VitalTimingDataType;
  begin
    VitalPeriodPulseCheck(v, pd, e, "e", 3 ns, 6 ns, 7 ns, 9 ns,
                          TRUE, "c1b.pp:", TRUE, TRUE, ERROR);
    VitalRecoveryRemovalCheck(v1, td1, e, "e", 0 ns, f, "f", 2 ns, 5 ns, 5 ns, TRUE,
                              TRUE, '/', "c1b.rr:", TRUE, TRUE, ERROR);
    VitalPathDelay01(c1b, gd, "c1b", VitalAND2(VitalNOR2(a, VitalNAND2(b, b)), v),
                     (0 => (0 ns, (1 ns, 2 ns), TRUE)), (1 ns, 2 ns),
                     OnEvent, TRUE, TRUE, WARNING);
  end process;
  p_c1p : process (a, b, e, f)
    variable gd : VitalGlitchDataType;
    variable v : X01;
    variable pd : VitalPeriodDataType := VitalPeriodDataInit;
    variable v1 : X01;
    variable td1 : VitalTimingDataType;
  begin
    VitalPeriodPulseCheck(v, pd, e, "e", 3 ns, 6 ns, 7 ns, 9 ns,
                          TRUE, "c1p.pp:", TRUE, TRUE, ERROR);
    VitalRecoveryRemovalCheck(v1, td1, e, "e", 0 ns, f, "f", 2 ns, 5 ns, 5 ns, TRUE,
                              TRUE, '/', "c1p.rr:", TRUE, TRUE, ERROR);
    VitalPathDelay01(c1p, gd, "c1p", VitalAND2(VitalNOR2(a, VitalNAND2(b, b)), v),
                     (0 => (0 ns, (1 ns, 2 ns), TRUE)), (1 ns, 2 ns),
                     OnEvent, TRUE, TRUE, WARNING);
  end process;
  p_c2t : process (c, a, b, f, e)
    variable gd : VitalGlitchDataType;
    variable v : X01;
    variable td : VitalTimingDataType;
    variable v1 : X01;
    variable pd1 : VitalPeriodDataType := VitalPeriodDataInit;
    variable v2 : X01;
    variable td2 : VitalTimingDataType;
  begin
    VitalRecoveryRemovalCheck(v, td, f, "f", 0 ns, e, "e", 0 ns, 2 ns, 3 ns, TRUE,
                              TRUE, '\', "c2t.rr:", TRUE, TRUE, ERROR);
    VitalPeriodPulseCheck(v1, pd1, e, "e", 0 ns, 11 ns, 7 ns, 2 ns,
                          c = '1', "c2t.pp:", TRUE, TRUE, ERROR);
    VitalSetupHoldCheck(v2, td2, f, "f", 2 ns, e, "e", 2 ns, 3 ns, 2 ns, 4 ns, 0 ns,
                        TRUE, '\', "c2t.sh:", TRUE, TRUE, ERROR);
    VitalPathDelay01(c2t, gd, "c2t", VitalNOR2(VitalXNOR2(VitalAND2(c, a), VitalNOR2(b, a)), v),
                     (0 => (0 ns, (3 ns, 4 ns), TRUE)), (3 ns, 4 ns),
                     OnEvent, TRUE, TRUE, WARNING);
  end process;
  p_c2b : process (c, a, b, f, e)
    variable gd : VitalGlitchDataType;
    variable v : X01;
    variable td : VitalTimingDataType;
    variable v1 : X01;
    variable pd1 : VitalPeriodDataType := VitalPeriodDataInit;
    variable v2 : X01;
    variable td2 : VitalTimingDataType;
  begin
    VitalRecoveryRemovalCheck(v, td, f, "f", 0 ns, e, "e", 0 ns, 2 ns, 3 ns, TRUE,
                              TRUE, '\', "c2b.rr:", TRUE, TRUE, ERROR);
    VitalPeriodPulseCheck(v1, pd1, e, "e", 0 ns, 11 ns, 7 ns, 2 ns,
                          c = '1', "c2b.pp:", TRUE, TRUE, ERROR);
    VitalSetupHoldCheck(v2, td2, f, "f", 2 ns, e, "e", 2 ns, 3 ns, 2 ns, 4 ns, 0 ns,
                        TRUE, '\', "c2b.sh:", TRUE, TRUE, ERROR);
    VitalPathDelay01(c2b, gd, "c2b", VitalNOR2(VitalXNOR2(VitalAND2(c, a), VitalNOR2(b, a)), v),
                     (0 => (0 ns, (3 ns, 4 ns), TRUE)), (3 ns, 4 ns),
                     OnEvent, TRUE, TRUE, WARNING);
  end process;
  p_c2p : process (c, a, b, f, e)
    variable gd : VitalGlitchDataType;
    variable v : X01;
    variable td : VitalTimingDataType;
    variable v1 : X01;
    variable pd1 : VitalPeriodDataType := VitalPeriodDataInit;
    variable v2 : X01;
    variable td2 : VitalTimingDataType;
  begin
    VitalRecoveryRemovalCheck(v, td, f, "f", 0 ns, e, "e", 0 ns, 2 ns, 3 ns, TRUE,
                              TRUE, '\', "c2p.rr:", TRUE, TRUE, ERROR);
    VitalPeriodPulseCheck(v1, pd1, e, "e", 0 ns, 11 ns, 7 ns, 2 ns,
                          c = '1', "c2p.pp:", TRUE, TRUE, ERROR);
    VitalSetupHoldCheck(v2, td2, f, "f", 2 ns, e, "e", 2 ns, 3 ns, 2 ns, 4 ns, 0 ns,
                        TRUE, '\', "c2p.sh:", TRUE, TRUE, ERROR);
    VitalPathDelay01(c2p, gd, "c2p", VitalNOR2(VitalXNOR2(VitalAND2(c, a), VitalNOR2(b, a)), v),
                     (0 => (0 ns, (3 ns, 4 ns), TRUE)), (3 ns, 4 ns),
                     OnEvent, TRUE, TRUE, WARNING);
  end process;
  p_c3t : process (c, e, f)
    variable gd : VitalGlitchDataType;
    variable v : X01;
    variable td : VitalTimingDataType;
    variable v1 : X01;
    variable td1 : VitalTimingDataType;
    variable v2 : X01;
    variable pd2 : VitalPeriodDataType := VitalPeriodDataInit;
  begin
    VitalRecoveryRemovalCheck(v, td, e, "e", 0 ns, f, "f", 2 ns, 4 ns, 2 ns, FALSE,
                              TRUE, '/', "c3t.rr:", TRUE, TRUE, ERROR);
    VitalSetupHoldCheck(v1, td1, f, "f", 0 ns, e, "e", 2 ns, 5 ns, 2 ns, 2 ns, 2 ns,
                        TRUE, '\', "c3t.sh:", TRUE, TRUE, ERROR);
    VitalPeriodPulseCheck(v2, pd2, f, "f", 1 ns, 14 ns, 9 ns, 8 ns,
                          TRUE, "c3t.pp:", TRUE, TRUE, ERROR);
    VitalPathDelay01(c3t, gd, "c3t", VitalXNOR2(VitalXNOR2(c, c), v2),
                     (0 => (0 ns, (1 ns, 3 ns), TRUE)), (1 ns, 3 ns),
                     OnEvent, TRUE, TRUE, WARNING);
  end process;
  p_c3b : process (c, e, f)
    variable gd : VitalGlitchDataType;
    variable v : X01;
    variable td : VitalTimingDataType;
    variable v1 : X01;
    variable td1 : VitalTimingDataType;
    variable v2 : X01;
    variable pd2 : VitalPeriodDataType := VitalPeriodDataInit;
  begin
    VitalRecoveryRemovalCheck(v, td, e, "e", 0 ns, f, "f", 2 ns, 4 ns, 2 ns, FALSE,
                              TRUE, '/', "c3b.rr:", TRUE, TRUE, ERROR);
    VitalSetupHoldCheck(v1, td1, f, "f", 0 ns, e, "e", 2 ns, 5 ns, 2 ns, 2 ns, 2 ns,
                        TRUE, '\', "c3b.sh:", TRUE, TRUE, ERROR);
    VitalPeriodPulseCheck(v2, pd2, f, "f", 1 ns, 14 ns, 9 ns, 8 ns,
                          TRUE, "c3b.pp:", TRUE, TRUE, ERROR);
    VitalPathDelay01(c3b, gd, "c3b", VitalXNOR2(VitalXNOR2(c, c), v2),
                     (0 => (0 ns, (1 ns, 3 ns), TRUE)), (1 ns, 3 ns),
                     OnEvent, TRUE, TRUE, WARNING);
  end process;
  p_c3p : process (c, e, f)
    variable gd : VitalGlitchDataType;
    variable v : X01;
    variable td : VitalTimingDataType;
    variable v1 : X01;
    variable td1 : VitalTimingDataType;
    variable v2 : X01;
    variable pd2 : VitalPeriodDataType := VitalPeriodDataInit;
  begin
    VitalRecoveryRemovalCheck(v, td, e, "e", 0 ns, f, "f", 2 ns, 4 ns, 2 ns, FALSE,
                              TRUE, '/', "c3p.rr:", TRUE, TRUE, ERROR);
    VitalSetupHoldCheck(v1, td1, f, "f", 0 ns, e, "e", 2 ns, 5 ns, 2 ns, 2 ns, 2 ns,
                        TRUE, '\', "c3p.sh:", TRUE, TRUE, ERROR);
    VitalPeriodPulseCheck(v2, pd2, f, "f", 1 ns, 14 ns, 9 ns, 8 ns,
                          TRUE, "c3p.pp:", TRUE, TRUE, ERROR);
    VitalPathDelay01(c3p, gd, "c3p", VitalXNOR2(VitalXNOR2(c, c), v2),
                     (0 => (0 ns, (1 ns, 3 ns), TRUE)), (1 ns, 3 ns),
                     OnEvent, TRUE, TRUE, WARNING);
  end process;
  p_c4t : process (d, b, c, e, f)
    variable gd : VitalGlitchDataType;
    variable v : X01;
    variable td : VitalTimingDataType;
    variable v1 : X01;
    variable pd1 : VitalPeriodDataType := VitalPeriodDataInit;
  begin
    VitalRecoveryRemovalCheck(v, td, e, "e", 0 ns, f, "f", 2 ns, 3 ns, 3 ns, FALSE,
                              d /= '0', '/', "c4t.rr:", TRUE, TRUE, ERROR);
    VitalPeriodPulseCheck(v1, pd1, e, "e", 3 ns, 4 ns, 8 ns, 7 ns,
                          TRUE, "c4t.pp:", TRUE, TRUE, ERROR);
    VitalPathDelay01(c4t, gd, "c4t", VitalOR2(VitalOR2(d, VitalNOR2(b, c)), v),
                     (0 => (0 ns, (1 ns, 1 ns), TRUE)), (1 ns, 1 ns),
                     OnEvent, TRUE, TRUE, WARNING);
  end process;
  p_c4b : process (d, b, c, e, f)
    variable gd : VitalGlitchDataType;
    variable v : X01;
    variable td : VitalTimingDataType;
    variable v1 : X01;
    variable pd1 : VitalPeriodDataType := VitalPeriodDataInit;
  begin
    VitalRecoveryRemovalCheck(v, td, e, "e", 0 ns, f, "f", 2 ns, 3 ns, 3 ns, FALSE,
                              d /= '0', '/', "c4b.rr:", TRUE, TRUE, ERROR);
    VitalPeriodPulseCheck(v1, pd1, e, "e", 3 ns, 4 ns, 8 ns, 7 ns,
                          TRUE, "c4b.pp:", TRUE, TRUE, ERROR);
    VitalPathDelay01(c4b, gd, "c4b", VitalOR2(VitalOR2(d, VitalNOR2(b, c)), v),
                     (0 => (0 ns, (1 ns, 1 ns), TRUE)), (1 ns, 1 ns),
                     OnEvent, TRUE, TRUE, WARNING);
  end process;
  p_c4p : process (d, b, c, e, f)
    variable gd : VitalGlitchDataType;
    variable v : X01;
    variable td : VitalTimingDataType;
    variable v1 : X01;
    variable pd1 : VitalPeriodDataType := VitalPeriodDataInit;
  begin
    VitalRecoveryRemovalCheck(v, td, e, "e", 0 ns, f, "f", 2 ns, 3 ns, 3 ns, FALSE,
                              d /= '0', '/', "c4p.rr:", TRUE, TRUE, ERROR);
    VitalPeriodPulseCheck(v1, pd1, e, "e", 3 ns, 4 ns, 8 ns, 7 ns,
                          TRUE, "c4p.pp:", TRUE, TRUE, ERROR);
    VitalPathDelay01(c4p, gd, "c4p", VitalOR2(VitalOR2(d, VitalNOR2(b, c)), v),
                     (0 => (0 ns, (1 ns, 1 ns), TRUE)), (1 ns, 1 ns),
                     OnEvent, TRUE, TRUE, WARNING);
  end process;
  p_c5t : process (a, e, f, c, b)
    variable gd : VitalGlitchDataType;
    variable v : X01;
    variable td : VitalTimingDataType;
    variable v1 : X01;
    variable td1 : VitalTimingDataType;
    variable v2 : X01;
    variable pd2 : VitalPeriodDataType := VitalPeriodDataInit;
  begin
    VitalRecoveryRemovalCheck(v, td, e, "e", 2 ns, f, "f", 2 ns, 1 ns, 5 ns, TRUE,
                              a /= '1', '\', "c5t.rr:", TRUE, TRUE, ERROR);
    VitalSetupHoldCheck(v1, td1, e, "e", 0 ns, f, "f", 0 ns, 3 ns, 0 ns, 5 ns, 0 ns,
                        c /= '1', '\', "c5t.sh:", TRUE, TRUE, ERROR);
    VitalPeriodPulseCheck(v2, pd2, f, "f", 2 ns, 9 ns, 4 ns, 7 ns,
                          b = '0', "c5t.pp:", TRUE, TRUE, ERROR);
    VitalPathDelay01(c5t, gd, "c5t", VitalAND2(VitalOR2(a, a), v1),
                     (0 => (0 ns, (2 ns, 4 ns), TRUE)), (2 ns, 4 ns),
                     OnEvent, TRUE, TRUE, WARNING);
  end process;
  p_c5b : process (a, e, f, c, b)
    variable gd : VitalGlitchDataType;
    variable v : X01;
    variable td : VitalTimingDataType;
    variable v1 : X01;
    variable td1 : VitalTimingDataType;
    variable v2 : X01;
    variable pd2 : VitalPeriodDataType := VitalPeriodDataInit;
  begin
    VitalRecoveryRemovalCheck(v, td, e, "e", 2 ns, f, "f", 2 ns, 1 ns, 5 ns, TRUE,
                              a /= '1', '\', "c5b.rr:", TRUE, TRUE, ERROR);
    VitalSetupHoldCheck(v1, td1, e, "e", 0 ns, f, "f", 0 ns, 3 ns, 0 ns, 5 ns, 0 ns,
                        c /= '1', '\', "c5b.sh:", TRUE, TRUE, ERROR);
    VitalPeriodPulseCheck(v2, pd2, f, "f", 2 ns, 9 ns, 4 ns, 7 ns,
                          b = '0', "c5b.pp:", TRUE, TRUE, ERROR);
    VitalPathDelay01(c5b, gd, "c5b", VitalAND2(VitalOR2(a, a), v1),
                     (0 => (0 ns, (2 ns, 4 ns), TRUE)), (2 ns, 4 ns),
                     OnEvent, TRUE, TRUE, WARNING);
  end process;
  p_c5p : process (a, e, f, c, b)
    variable gd : VitalGlitchDataType;
    variable v : X01;
    variable td : VitalTimingDataType;
    variable v1 : X01;
    variable td1 : VitalTimingDataType;
    variable v2 : X01;
    variable pd2 : VitalPeriodDataType := VitalPeriodDataInit;
  begin
    VitalRecoveryRemovalCheck(v, td, e, "e", 2 ns, f, "f", 2 ns, 1 ns, 5 ns, TRUE,
                              a /= '1', '\', "c5p.rr:", TRUE, TRUE, ERROR);
    VitalSetupHoldCheck(v1, td1, e, "e", 0 ns, f, "f", 0 ns, 3 ns, 0 ns, 5 ns, 0 ns,
                        c /= '1', '\', "c5p.sh:", TRUE, TRUE, ERROR);
    VitalPeriodPulseCheck(v2, pd2, f, "f", 2 ns, 9 ns, 4 ns, 7 ns,
                          b = '0', "c5p.pp:", TRUE, TRUE, ERROR);
    VitalPathDelay01(c5p, gd, "c5p", VitalAND2(VitalOR2(a, a), v1),
                     (0 => (0 ns, (2 ns, 4 ns), TRUE)), (2 ns, 4 ns),
                     OnEvent, TRUE, TRUE, WARNING);
  end process;
  p_c6t : process (c, a, e, f, d)
    variable gd : VitalGlitchDataType;
    variable v : X01;
    variable td : VitalTimingDataType;
    variable v1 : X01;
    variable td1 : VitalTimingDataType;
    variable v2 : X01;
    variable pd2 : VitalPeriodDataType := VitalPeriodDataInit;
  begin
    VitalSetupHoldCheck(v, td, e, "e", 0 ns, f, "f", 2 ns, 0 ns, 1 ns, 5 ns, 1 ns,
                        d /= '0' or a = '1', '/', "c6t.sh:", TRUE, TRUE, ERROR);
    VitalRecoveryRemovalCheck(v1, td1, f, "f", 0 ns, e, "e", 2 ns, 1 ns, 5 ns, FALSE,
                              d = '0', '\', "c6t.rr:", TRUE, TRUE, ERROR);
    VitalPeriodPulseCheck(v2, pd2, f, "f", 1 ns, 13 ns, 6 ns, 8 ns,
                          d /= '0', "c6t.pp:", TRUE, TRUE, ERROR);
    VitalPathDelay01(c6t, gd, "c6t", VitalOR2(VitalOR2(c, a), v1),
                     (0 => (0 ns, (2 ns, 3 ns), TRUE)), (2 ns, 3 ns),
                     OnEvent, TRUE, TRUE, WARNING);
  end process;
  p_c6b : process (c, a, e, f, d)
    variable gd : VitalGlitchDataType;
    variable v : X01;
    variable td : VitalTimingDataType;
    variable v1 : X01;
    variable td1 : VitalTimingDataType;
    variable v2 : X01;
    variable pd2 : VitalPeriodDataType := VitalPeriodDataInit;
  begin
    VitalSetupHoldCheck(v, td, e, "e", 0 ns, f, "f", 2 ns, 0 ns, 1 ns, 5 ns, 1 ns,
                        d /= '0' or a = '1', '/', "c6b.sh:", TRUE, TRUE, ERROR);
    VitalRecoveryRemovalCheck(v1, td1, f, "f", 0 ns, e, "e", 2 ns, 1 ns, 5 ns, FALSE,
                              d = '0', '\', "c6b.rr:", TRUE, TRUE, ERROR);
    VitalPeriodPulseCheck(v2, pd2, f, "f", 1 ns, 13 ns, 6 ns, 8 ns,
                          d /= '0', "c6b.pp:", TRUE, TRUE, ERROR);
    VitalPathDelay01(c6b, gd, "c6b", VitalOR2(VitalOR2(c, a), v1),
                     (0 => (0 ns, (2 ns, 3 ns), TRUE)), (2 ns, 3 ns),
                     OnEvent, TRUE, TRUE, WARNING);
  end process;
  p_c6p : process (c, a, e, f, d)
    variable gd : VitalGlitchDataType;
    variable v : X01;
    variable td : VitalTimingDataType;
    variable v1 : X01;
    variable td1 : VitalTimingDataType;
    variable v2 : X01;
    variable pd2 : VitalPeriodDataType := VitalPeriodDataInit;
  begin
    VitalSetupHoldCheck(v, td, e, "e", 0 ns, f, "f", 2 ns, 0 ns, 1 ns, 5 ns, 1 ns,
                        d /= '0' or a = '1', '/', "c6p.sh:", TRUE, TRUE, ERROR);
    VitalRecoveryRemovalCheck(v1, td1, f, "f", 0 ns, e, "e", 2 ns, 1 ns, 5 ns, FALSE,
                              d = '0', '\', "c6p.rr:", TRUE, TRUE, ERROR);
    VitalPeriodPulseCheck(v2, pd2, f, "f", 1 ns, 13 ns, 6 ns, 8 ns,
                          d /= '0', "c6p.pp:", TRUE, TRUE, ERROR);
    VitalPathDelay01(c6p, gd, "c6p", VitalOR2(VitalOR2(c, a), v1),
                     (0 => (0 ns, (2 ns, 3 ns), TRUE)), (2 ns, 3 ns),
                     OnEvent, TRUE, TRUE, WARNING);
  end process;
  p_c7t : process (d, a, f, e, c)
    variable gd : VitalGlitchDataType;
    variable v : X01;
    variable td : VitalTimingDataType;
    variable v1 : X01;
    variable td1 : VitalTimingDataType;
    variable v2 : X01;
    variable pd2 : VitalPeriodDataType := VitalPeriodDataInit;
  begin
    VitalSetupHoldCheck(v, td, f, "f", 0 ns, e, "e", 2 ns, 4 ns, 4 ns, 2 ns, 1 ns,
                        TRUE, '\', "c7t.sh:", TRUE, TRUE, ERROR);
    VitalRecoveryRemovalCheck(v1, td1, e, "e", 2 ns, f, "f", 2 ns, 5 ns, 1 ns, FALSE,
                              c /= '0', '/', "c7t.rr:", TRUE, TRUE, ERROR);
    VitalPeriodPulseCheck(v2, pd2, f, "f", 2 ns, 5 ns, 6 ns, 3 ns,
                          d = '0' or a = '1', "c7t.pp:", TRUE, TRUE, ERROR);
    VitalPathDelay01(c7t, gd, "c7t", VitalXOR2(VitalNAND2(VitalOR2(d, a), VitalAND2(a, d)), v2),
                     (0 => (0 ns, (3 ns, 4 ns), TRUE)), (3 ns, 4 ns),
                     OnEvent, TRUE, TRUE, WARNING);
  end process;
  p_c7b : process (d, a, f, e, c)
    variable gd : VitalGlitchDataType;
    variable v : X01;
    variable td : VitalTimingDataType;
    variable v1 : X01;
    variable td1 : VitalTimingDataType;
    variable v2 : X01;
    variable pd2 : VitalPeriodDataType := VitalPeriodDataInit;
  begin
    VitalSetupHoldCheck(v, td, f, "f", 0 ns, e, "e", 2 ns, 4 ns, 4 ns, 2 ns, 1 ns,
                        TRUE, '\', "c7b.sh:", TRUE, TRUE, ERROR);
    VitalRecoveryRemovalCheck(v1, td1, e, "e", 2 ns, f, "f", 2 ns, 5 ns, 1 ns, FALSE,
                              c /= '0', '/', "c7b.rr:", TRUE, TRUE, ERROR);
    VitalPeriodPulseCheck(v2, pd2, f, "f", 2 ns, 5 ns, 6 ns, 3 ns,
                          d = '0' or a = '1', "c7b.pp:", TRUE, TRUE, ERROR);
    VitalPathDelay01(c7b, gd, "c7b", VitalXOR2(VitalNAND2(VitalOR2(d, a), VitalAND2(a, d)), v2),
                     (0 => (0 ns, (3 ns, 4 ns), TRUE)), (3 ns, 4 ns),
                     OnEvent, TRUE, TRUE, WARNING);
  end process;
  p_c7p : process (d, a, f, e, c)
    variable gd : VitalGlitchDataType;
    variable v : X01;
    variable td : VitalTimingDataType;
    variable v1 : X01;
    variable td1 : VitalTimingDataType;
    variable v2 : X01;
    variable pd2 : VitalPeriodDataType := VitalPeriodDataInit;
  begin
    VitalSetupHoldCheck(v, td, f, "f", 0 ns, e, "e", 2 ns, 4 ns, 4 ns, 2 ns, 1 ns,
                        TRUE, '\', "c7p.sh:", TRUE, TRUE, ERROR);
    VitalRecoveryRemovalCheck(v1, td1, e, "e", 2 ns, f, "f", 2 ns, 5 ns, 1 ns, FALSE,
                              c /= '0', '/', "c7p.rr:", TRUE, TRUE, ERROR);
    VitalPeriodPulseCheck(v2, pd2, f, "f", 2 ns, 5 ns, 6 ns, 3 ns,
                          d = '0' or a = '1', "c7p.pp:", TRUE, TRUE, ERROR);
    VitalPathDelay01(c7p, gd, "c7p", VitalXOR2(VitalNAND2(VitalOR2(d, a), VitalAND2(a, d)), v2),
                     (0 => (0 ns, (3 ns, 4 ns), TRUE)), (3 ns, 4 ns),
                     OnEvent, TRUE, TRUE, WARNING);
  end process;
  p_c8t : process (a, b, e, f, d)
    variable gd : VitalGlitchDataType;
    variable v : X01;
    variable td : VitalTimingDataType;
    variable v1 : X01;
    variable td1 : VitalTimingDataType;
    variable v2 : X01;
    variable pd2 : VitalPeriodDataType := VitalPeriodDataInit;
  begin
    VitalSetupHoldCheck(v, td, e, "e", 2 ns, f, "f", 2 ns, 4 ns, 5 ns, 1 ns, 4 ns,
                        b /= '1', '/', "c8t.sh:", TRUE, TRUE, ERROR);
    VitalRecoveryRemovalCheck(v1, td1, f, "f", 0 ns, e, "e", 0 ns, 1 ns, 1 ns, FALSE,
                              a /= '1' and d /= '0', '/', "c8t.rr:", TRUE, TRUE, ERROR);
    VitalPeriodPulseCheck(v2, pd2, f, "f", 3 ns, 8 ns, 5 ns, 2 ns,
                          TRUE, "c8t.pp:", TRUE, TRUE, ERROR);
    VitalPathDelay01(c8t, gd, "c8t", VitalOR2(VitalXOR2(VitalAND2(a, a), b), v),
                     (0 => (0 ns, (4 ns, 1 ns), TRUE)), (4 ns, 1 ns),
                     OnEvent, TRUE, TRUE, WARNING);
  end process;
  p_c8b : process (a, b, e, f, d)
    variable gd : VitalGlitchDataType;
    variable v : X01;
    variable td : VitalTimingDataType;
    variable v1 : X01;
    variable td1 : VitalTimingDataType;
    variable v2 : X01;
    variable pd2 : VitalPeriodDataType := VitalPeriodDataInit;
  begin
    VitalSetupHoldCheck(v, td, e, "e", 2 ns, f, "f", 2 ns, 4 ns, 5 ns, 1 ns, 4 ns,
                        b /= '1', '/', "c8b.sh:", TRUE, TRUE, ERROR);
    VitalRecoveryRemovalCheck(v1, td1, f, "f", 0 ns, e, "e", 0 ns, 1 ns, 1 ns, FALSE,
                              a /= '1' and d /= '0', '/', "c8b.rr:", TRUE, TRUE, ERROR);
    VitalPeriodPulseCheck(v2, pd2, f, "f", 3 ns, 8 ns, 5 ns, 2 ns,
                          TRUE, "c8b.pp:", TRUE, TRUE, ERROR);
    VitalPathDelay01(c8b, gd, "c8b", VitalOR2(VitalXOR2(VitalAND2(a, a), b), v),
                     (0 => (0 ns, (4 ns, 1 ns), TRUE)), (4 ns, 1 ns),
                     OnEvent, TRUE, TRUE, WARNING);
  end process;
  p_c8p : process (a, b, e, f, d)
    variable gd : VitalGlitchDataType;
    variable v : X01;
    variable td : VitalTimingDataType;
    variable v1 : X01;
    variable td1 : VitalTimingDataType;
    variable v2 : X01;
    variable pd2 : VitalPeriodDataType := VitalPeriodDataInit;
  begin
    VitalSetupHoldCheck(v, td, e, "e", 2 ns, f, "f", 2 ns, 4 ns, 5 ns, 1 ns, 4 ns,
                        b /= '1', '/', "c8p.sh:", TRUE, TRUE, ERROR);
    VitalRecoveryRemovalCheck(v1, td1, f, "f", 0 ns, e, "e", 0 ns, 1 ns, 1 ns, FALSE,
                              a /= '1' and d /= '0', '/', "c8p.rr:", TRUE, TRUE, ERROR);
    VitalPeriodPulseCheck(v2, pd2, f, "f", 3 ns, 8 ns, 5 ns, 2 ns,
                          TRUE, "c8p.pp:", TRUE, TRUE, ERROR);
    VitalPathDelay01(c8p, gd, "c8p", VitalOR2(VitalXOR2(VitalAND2(a, a), b), v),
                     (0 => (0 ns, (4 ns, 1 ns), TRUE)), (4 ns, 1 ns),
                     OnEvent, TRUE, TRUE, WARNING);
  end process;
  p_c9t : process (d, b, c, e, f, a)
    variable gd : VitalGlitchDataType;
    variable v : X01;
    variable td : VitalTimingDataType;
    variable v1 : X01;
    variable td1 : VitalTimingDataType;
    variable v2 : X01;
    variable pd2 : VitalPeriodDataType := VitalPeriodDataInit;
  begin
    VitalSetupHoldCheck(v, td, e, "e", 2 ns, f, "f", 2 ns, 4 ns, 3 ns, 2 ns, 5 ns,
                        b = '0' or a = '0', '\', "c9t.sh:", TRUE, TRUE, ERROR);
    VitalRecoveryRemovalCheck(v1, td1, f, "f", 2 ns, e, "e", 2 ns, 5 ns, 1 ns, TRUE,
                              a /= '0' or d = '0', '/', "c9t.rr:", TRUE, TRUE, ERROR);
    VitalPeriodPulseCheck(v2, pd2, e, "e", 1 ns, 4 ns, 9 ns, 6 ns,
                          TRUE, "c9t.pp:", TRUE, TRUE, ERROR);
    VitalPathDelay01(c9t, gd, "c9t", VitalXNOR2(VitalNAND2(d, VitalOR2(b, c)), v),
                     (0 => (0 ns, (1 ns, 3 ns), TRUE)), (1 ns, 3 ns),
                     OnEvent, TRUE, TRUE, WARNING);
  end process;
  p_c9b : process (d, b, c, e, f, a)
    variable gd : VitalGlitchDataType;
    variable v : X01;
    variable td : VitalTimingDataType;
    variable v1 : X01;
    variable td1 : VitalTimingDataType;
    variable v2 : X01;
    variable pd2 : VitalPeriodDataType := VitalPeriodDataInit;
  begin
    VitalSetupHoldCheck(v, td, e, "e", 2 ns, f, "f", 2 ns, 4 ns, 3 ns, 2 ns, 5 ns,
                        b = '0' or a = '0', '\', "c9b.sh:", TRUE, TRUE, ERROR);
    VitalRecoveryRemovalCheck(v1, td1, f, "f", 2 ns, e, "e", 2 ns, 5 ns, 1 ns, TRUE,
                              a /= '0' or d = '0', '/', "c9b.rr:", TRUE, TRUE, ERROR);
    VitalPeriodPulseCheck(v2, pd2, e, "e", 1 ns, 4 ns, 9 ns, 6 ns,
                          TRUE, "c9b.pp:", TRUE, TRUE, ERROR);
    VitalPathDelay01(c9b, gd, "c9b", VitalXNOR2(VitalNAND2(d, VitalOR2(b, c)), v),
                     (0 => (0 ns, (1 ns, 3 ns), TRUE)), (1 ns, 3 ns),
                     OnEvent, TRUE, TRUE, WARNING);
  end process;
  p_c9p : process (d, b, c, e, f, a)
    variable gd : VitalGlitchDataType;
    variable v : X01;
    variable td : VitalTimingDataType;
    variable v1 : X01;
    variable td1 : VitalTimingDataType;
    variable v2 : X01;
    variable pd2 : VitalPeriodDataType := VitalPeriodDataInit;
  begin
    VitalSetupHoldCheck(v, td, e, "e", 2 ns, f, "f", 2 ns, 4 ns, 3 ns, 2 ns, 5 ns,
                        b = '0' or a = '0', '\', "c9p.sh:", TRUE, TRUE, ERROR);
    VitalRecoveryRemovalCheck(v1, td1, f, "f", 2 ns, e, "e", 2 ns, 5 ns, 1 ns, TRUE,
                              a /= '0' or d = '0', '/', "c9p.rr:", TRUE, TRUE, ERROR);
    VitalPeriodPulseCheck(v2, pd2, e, "e", 1 ns, 4 ns, 9 ns, 6 ns,
                          TRUE, "c9p.pp:", TRUE, TRUE, ERROR);
    VitalPathDelay01(c9p, gd, "c9p", VitalXNOR2(VitalNAND2(d, VitalOR2(b, c)), v),
                     (0 => (0 ns, (1 ns, 3 ns), TRUE)), (1 ns, 3 ns),
                     OnEvent, TRUE, TRUE, WARNING);
  end process;
  p_c10t : process (a, b, d, e, f, c)
    variable gd : VitalGlitchDataType;
    variable v : X01;
    variable pd : VitalPeriodDataType := VitalPeriodDataInit;
    variable v1 : X01;
    variable td1 : VitalTimingDataType;
  begin
    VitalPeriodPulseCheck(v, pd, e, "e", 1 ns, 11 ns, 4 ns, 9 ns,
                          b = '1' and d = '1', "c10t.pp:", TRUE, TRUE, ERROR);
    VitalSetupHoldCheck(v1, td1, f, "f", 0 ns, e, "e", 2 ns, 0 ns, 0 ns, 2 ns, 2 ns,
                        c = '1' or b /= '0', '\', "c10t.sh:", TRUE, TRUE, ERROR);
    VitalPathDelay01(c10t, gd, "c10t", VitalAND2(VitalNOR2(VitalOR2(a, a), VitalNOR2(b, d)), v1),
                     (0 => (0 ns, (2 ns, 4 ns), TRUE)), (2 ns, 4 ns),
                     OnEvent, TRUE, TRUE, WARNING);
  end process;
  p_c10b : process (a, b, d, e, f, c)
    variable gd : VitalGlitchDataType;
    variable v : X01;
    variable pd : VitalPeriodDataType := VitalPeriodDataInit;
    variable v1 : X01;
    variable td1 : VitalTimingDataType;
  begin
    VitalPeriodPulseCheck(v, pd, e, "e", 1 ns, 11 ns, 4 ns, 9 ns,
                          b = '1' and d = '1', "c10b.pp:", TRUE, TRUE, ERROR);
    VitalSetupHoldCheck(v1, td1, f, "f", 0 ns, e, "e", 2 ns, 0 ns, 0 ns, 2 ns, 2 ns,
                        c = '1' or b /= '0', '\', "c10b.sh:", TRUE, TRUE, ERROR);
    VitalPathDelay01(c10b, gd, "c10b", VitalAND2(VitalNOR2(VitalOR2(a, a), VitalNOR2(b, d)), v1),
                     (0 => (0 ns, (2 ns, 4 ns), TRUE)), (2 ns, 4 ns),
                     OnEvent, TRUE, TRUE, WARNING);
  end process;
  p_c10p : process (a, b, d, e, f, c)
    variable gd : VitalGlitchDataType;
    variable v : X01;
    variable pd : VitalPeriodDataType := VitalPeriodDataInit;
    variable v1 : X01;
    variable td1 : VitalTimingDataType;
  begin
    VitalPeriodPulseCheck(v, pd, e, "e", 1 ns, 11 ns, 4 ns, 9 ns,
                          b = '1' and d = '1', "c10p.pp:", TRUE, TRUE, ERROR);
    VitalSetupHoldCheck(v1, td1, f, "f", 0 ns, e, "e", 2 ns, 0 ns, 0 ns, 2 ns, 2 ns,
                        c = '1' or b /= '0', '\', "c10p.sh:", TRUE, TRUE, ERROR);
    VitalPathDelay01(c10p, gd, "c10p", VitalAND2(VitalNOR2(VitalOR2(a, a), VitalNOR2(b, d)), v1),
                     (0 => (0 ns, (2 ns, 4 ns), TRUE)), (2 ns, 4 ns),
                     OnEvent, TRUE, TRUE, WARNING);
  end process;
  p_c11t : process (c, a, b, e, f)
    variable gd : VitalGlitchDataType;
    variable v : X01;
    variable td : VitalTimingDataType;
    variable v1 : X01;
    variable pd1 : VitalPeriodDataType := VitalPeriodDataInit;
  begin
    VitalRecoveryRemovalCheck(v, td, e, "e", 2 ns, f, "f", 2 ns, 5 ns, 2 ns, TRUE,
                              TRUE, '/', "c11t.rr:", TRUE, TRUE, ERROR);
    VitalPeriodPulseCheck(v1, pd1, e, "e", 1 ns, 9 ns, 3 ns, 9 ns,
                          b /= '0', "c11t.pp:", TRUE, TRUE, ERROR);
    VitalPathDelay01(c11t, gd, "c11t", VitalOR2(VitalNOR2(VitalXOR2(c, a), VitalNAND2(b, a)), v),
                     (0 => (0 ns, (1 ns, 2 ns), TRUE)), (1 ns, 2 ns),
                     OnEvent, TRUE, TRUE, WARNING);
  end process;
  p_c11b : process (c, a, b, e, f)
    variable gd : VitalGlitchDataType;
    variable v : X01;
    variable td : VitalTimingDataType;
    variable v1 : X01;
    variable pd1 : VitalPeriodDataType := VitalPeriodDataInit;
  begin
    VitalRecoveryRemovalCheck(v, td, e, "e", 2 ns, f, "f", 2 ns, 5 ns, 2 ns, TRUE,
                              TRUE, '/', "c11b.rr:", TRUE, TRUE, ERROR);
    VitalPeriodPulseCheck(v1, pd1, e, "e", 1 ns, 9 ns, 3 ns, 9 ns,
                          b /= '0', "c11b.pp:", TRUE, TRUE, ERROR);
    VitalPathDelay01(c11b, gd, "c11b", VitalOR2(VitalNOR2(VitalXOR2(c, a), VitalNAND2(b, a)), v),
                     (0 => (0 ns, (1 ns, 2 ns), TRUE)), (1 ns, 2 ns),
                     OnEvent, TRUE, TRUE, WARNING);
  end process;
  p_c11p : process (c, a, b, e, f)
    variable gd : VitalGlitchDataType;
    variable v : X01;
    variable td : VitalTimingDataType;
    variable v1 : X01;
    variable pd1 : VitalPeriodDataType := VitalPeriodDataInit;
  begin
    VitalRecoveryRemovalCheck(v, td, e, "e", 2 ns, f, "f", 2 ns, 5 ns, 2 ns, TRUE,
                              TRUE, '/', "c11p.rr:", TRUE, TRUE, ERROR);
    VitalPeriodPulseCheck(v1, pd1, e, "e", 1 ns, 9 ns, 3 ns, 9 ns,
                          b /= '0', "c11p.pp:", TRUE, TRUE, ERROR);
    VitalPathDelay01(c11p, gd, "c11p", VitalOR2(VitalNOR2(VitalXOR2(c, a), VitalNAND2(b, a)), v),
                     (0 => (0 ns, (1 ns, 2 ns), TRUE)), (1 ns, 2 ns),
                     OnEvent, TRUE, TRUE, WARNING);
  end process;
  p_s0c : process (a, d, c)
    variable gd : VitalGlitchDataType;
    variable qv : std_ulogic := 'U';
    variable prev : std_logic_vector(0 to 2) := (others => 'X');
    constant tbl : VitalStateTableType := (('0', 'v', 'X', '0', '0'), ('1', '0', '-', '-', 'S'), ('-', 'r', '1', '0', '0'), ('1', 'X', '1', 'X', '0'), ('-', '-', '-', '-', 'X'));
  begin
    VitalStateTable(qv, prev, tbl, (a, d, c));
    VitalPathDelay01(s0c, gd, "s0c", qv,
                     (0 => (0 ns, (2 ns, 1 ns), TRUE)), (2 ns, 1 ns),
                     OnEvent, TRUE, TRUE, WARNING);
  end process;
  p_s0b : process (a, d, c)
    variable gd : VitalGlitchDataType;
    variable qv : std_ulogic := 'U';
    variable prev : std_logic_vector(0 to 2) := (others => 'X');
    constant tbl : VitalStateTableType := (('0', 'v', 'X', '0', '0'), ('1', '0', '-', '-', 'S'), ('-', 'r', '1', '0', '0'), ('1', 'X', '1', 'X', '0'), ('-', '-', '-', '-', 'X'));
  begin
    VitalStateTable(qv, prev, tbl, (a, d, c));
    VitalPathDelay01(s0b, gd, "s0b", qv,
                     (0 => (0 ns, (2 ns, 1 ns), TRUE)), (2 ns, 1 ns),
                     OnEvent, TRUE, TRUE, WARNING);
  end process;
  p_s0p : process (a, d, c)
    variable gd : VitalGlitchDataType;
    variable qv : std_ulogic := 'U';
    variable prev : std_logic_vector(0 to 2) := (others => 'X');
    constant tbl : VitalStateTableType := (('0', 'v', 'X', '0', '0'), ('1', '0', '-', '-', 'S'), ('-', 'r', '1', '0', '0'), ('1', 'X', '1', 'X', '0'), ('-', '-', '-', '-', 'X'));
  begin
    VitalStateTable(qv, prev, tbl, (a, d, c));
    VitalPathDelay01(s0p, gd, "s0p", qv,
                     (0 => (0 ns, (2 ns, 1 ns), TRUE)), (2 ns, 1 ns),
                     OnEvent, TRUE, TRUE, WARNING);
  end process;
  p_s1c : process (d, c)
    variable gd : VitalGlitchDataType;
    variable qv : std_ulogic := 'U';
    variable prev : std_logic_vector(0 to 1) := (others => 'X');
    constant tbl : VitalStateTableType := (('B', 'A', '-', 'X'), ('E', '0', '-', 'X'), ('A', 'X', 'B', '0'), ('0', 'N', '1', 'S'), ('1', 'E', '0', 'S'), ('1', 'B', 'B', '0'), ('-', '-', '-', 'X'));
  begin
    VitalStateTable(qv, prev, tbl, (d, c));
    VitalPathDelay01(s1c, gd, "s1c", qv,
                     (0 => (0 ns, (2 ns, 2 ns), TRUE)), (2 ns, 2 ns),
                     OnEvent, TRUE, TRUE, WARNING);
  end process;
  p_s1b : process (d, c)
    variable gd : VitalGlitchDataType;
    variable qv : std_ulogic := 'U';
    variable prev : std_logic_vector(0 to 1) := (others => 'X');
    constant tbl : VitalStateTableType := (('B', 'A', '-', 'X'), ('E', '0', '-', 'X'), ('A', 'X', 'B', '0'), ('0', 'N', '1', 'S'), ('1', 'E', '0', 'S'), ('1', 'B', 'B', '0'), ('-', '-', '-', 'X'));
  begin
    VitalStateTable(qv, prev, tbl, (d, c));
    VitalPathDelay01(s1b, gd, "s1b", qv,
                     (0 => (0 ns, (2 ns, 2 ns), TRUE)), (2 ns, 2 ns),
                     OnEvent, TRUE, TRUE, WARNING);
  end process;
  p_s1p : process (d, c)
    variable gd : VitalGlitchDataType;
    variable qv : std_ulogic := 'U';
    variable prev : std_logic_vector(0 to 1) := (others => 'X');
    constant tbl : VitalStateTableType := (('B', 'A', '-', 'X'), ('E', '0', '-', 'X'), ('A', 'X', 'B', '0'), ('0', 'N', '1', 'S'), ('1', 'E', '0', 'S'), ('1', 'B', 'B', '0'), ('-', '-', '-', 'X'));
  begin
    VitalStateTable(qv, prev, tbl, (d, c));
    VitalPathDelay01(s1p, gd, "s1p", qv,
                     (0 => (0 ns, (2 ns, 2 ns), TRUE)), (2 ns, 2 ns),
                     OnEvent, TRUE, TRUE, WARNING);
  end process;
  p_s2c : process (c, b, d)
    variable gd : VitalGlitchDataType;
    variable rv : std_logic_vector(0 to 0) := (others => 'U');
    variable prev : std_logic_vector(0 to 2) := (others => 'X');
    constant tbl : VitalStateTableType := (('F', '1', '-', '0'), ('v', 'X', '-', '1'), ('B', '\', '1', '0'), ('0', 'B', '\', '1'), ('^', '-', '-', 'X'), ('-', '-', '-', 'X'));
  begin
    VitalStateTable(rv, prev, tbl, (c, b, d), 0);
    VitalPathDelay01(s2c, gd, "s2c", rv(0),
                     (0 => (0 ns, (2 ns, 2 ns), TRUE)), (2 ns, 2 ns),
                     OnEvent, TRUE, TRUE, WARNING);
  end process;
  p_s2b : process (c, b, d)
    variable gd : VitalGlitchDataType;
    variable rv : std_logic_vector(0 to 0) := (others => 'U');
    variable prev : std_logic_vector(0 to 2) := (others => 'X');
    constant tbl : VitalStateTableType := (('F', '1', '-', '0'), ('v', 'X', '-', '1'), ('B', '\', '1', '0'), ('0', 'B', '\', '1'), ('^', '-', '-', 'X'), ('-', '-', '-', 'X'));
  begin
    VitalStateTable(rv, prev, tbl, (c, b, d), 0);
    VitalPathDelay01(s2b, gd, "s2b", rv(0),
                     (0 => (0 ns, (2 ns, 2 ns), TRUE)), (2 ns, 2 ns),
                     OnEvent, TRUE, TRUE, WARNING);
  end process;
  p_s2p : process (c, b, d)
    variable gd : VitalGlitchDataType;
    variable rv : std_logic_vector(0 to 0) := (others => 'U');
    variable prev : std_logic_vector(0 to 2) := (others => 'X');
    constant tbl : VitalStateTableType := (('F', '1', '-', '0'), ('v', 'X', '-', '1'), ('B', '\', '1', '0'), ('0', 'B', '\', '1'), ('^', '-', '-', 'X'), ('-', '-', '-', 'X'));
  begin
    VitalStateTable(rv, prev, tbl, (c, b, d), 0);
    VitalPathDelay01(s2p, gd, "s2p", rv(0),
                     (0 => (0 ns, (2 ns, 2 ns), TRUE)), (2 ns, 2 ns),
                     OnEvent, TRUE, TRUE, WARNING);
  end process;
  p_s3c : process (d, b)
    variable gd : VitalGlitchDataType;
    variable rv : std_logic_vector(0 to 0) := (others => 'U');
    variable prev : std_logic_vector(0 to 1) := (others => 'X');
    constant tbl : VitalStateTableType := (('X', '1', 'X'), ('0', 'r', 'S'), ('0', '0', 'X'), ('1', '0', '0'), ('-', '-', 'S'));
  begin
    VitalStateTable(rv, prev, tbl, (d, b), 0);
    VitalPathDelay01(s3c, gd, "s3c", rv(0),
                     (0 => (0 ns, (2 ns, 3 ns), TRUE)), (2 ns, 3 ns),
                     OnEvent, TRUE, TRUE, WARNING);
  end process;
  p_s3b : process (d, b)
    variable gd : VitalGlitchDataType;
    variable rv : std_logic_vector(0 to 0) := (others => 'U');
    variable prev : std_logic_vector(0 to 1) := (others => 'X');
    constant tbl : VitalStateTableType := (('X', '1', 'X'), ('0', 'r', 'S'), ('0', '0', 'X'), ('1', '0', '0'), ('-', '-', 'S'));
  begin
    VitalStateTable(rv, prev, tbl, (d, b), 0);
    VitalPathDelay01(s3b, gd, "s3b", rv(0),
                     (0 => (0 ns, (2 ns, 3 ns), TRUE)), (2 ns, 3 ns),
                     OnEvent, TRUE, TRUE, WARNING);
  end process;
  p_s3p : process (d, b)
    variable gd : VitalGlitchDataType;
    variable rv : std_logic_vector(0 to 0) := (others => 'U');
    variable prev : std_logic_vector(0 to 1) := (others => 'X');
    constant tbl : VitalStateTableType := (('X', '1', 'X'), ('0', 'r', 'S'), ('0', '0', 'X'), ('1', '0', '0'), ('-', '-', 'S'));
  begin
    VitalStateTable(rv, prev, tbl, (d, b), 0);
    VitalPathDelay01(s3p, gd, "s3p", rv(0),
                     (0 => (0 ns, (2 ns, 3 ns), TRUE)), (2 ns, 3 ns),
                     OnEvent, TRUE, TRUE, WARNING);
  end process;
  p_f0t : process (w0a, w1a, w2a, w3a)
    variable gd : VitalGlitchDataType;
  begin
    VitalPathDelay01(f0t, gd, "f0t", VitalXOR2(VitalAND2(w0a, w1a), VitalOR2(w2a, w3a)),
                     (0 => (0 ns, (2 ns, 1 ns), TRUE)), (2 ns, 1 ns),
                     OnEvent, TRUE, TRUE, WARNING);
  end process;
  p_f0b : process (w0a, w1a, w2a, w3a)
    variable gd : VitalGlitchDataType;
  begin
    VitalPathDelay01(f0b, gd, "f0b", VitalXOR2(VitalAND2(w0a, w1a), VitalOR2(w2a, w3a)),
                     (0 => (0 ns, (2 ns, 1 ns), TRUE)), (2 ns, 1 ns),
                     OnEvent, TRUE, TRUE, WARNING);
  end process;
  p_f0p : process (w0p, w1p, w2p, w3p)
    variable gd : VitalGlitchDataType;
  begin
    VitalPathDelay01(f0p, gd, "f0p", VitalXOR2(VitalAND2(w0p, w1p), VitalOR2(w2p, w3p)),
                     (0 => (0 ns, (2 ns, 1 ns), TRUE)), (2 ns, 1 ns),
                     OnEvent, TRUE, TRUE, WARNING);
  end process;
  p_u0t : process (d, c)
    variable gd : VitalGlitchDataType;
    variable qv : std_ulogic;
    constant tbl : VitalTruthTableType := (('0', '-', 'X'), ('1', '1', 'Z'), ('-', '-', '1'));
  begin
    qv := VitalTruthTable(tbl, (d, c));
    VitalPathDelay01(u0t, gd, "u0t", qv,
                     (0 => (0 ns, (1 ns, 3 ns), TRUE)), (1 ns, 3 ns),
                     OnEvent, TRUE, TRUE, WARNING);
  end process;
  p_u0b : process (d, c)
    variable gd : VitalGlitchDataType;
    variable qv : std_ulogic;
    constant tbl : VitalTruthTableType := (('0', '-', 'X'), ('1', '1', 'Z'), ('-', '-', '1'));
  begin
    qv := VitalTruthTable(tbl, (d, c));
    VitalPathDelay01(u0b, gd, "u0b", qv,
                     (0 => (0 ns, (1 ns, 3 ns), TRUE)), (1 ns, 3 ns),
                     OnEvent, TRUE, TRUE, WARNING);
  end process;
  p_u0p : process (d, c)
    variable gd : VitalGlitchDataType;
    variable qv : std_ulogic;
    constant tbl : VitalTruthTableType := (('0', '-', 'X'), ('1', '1', 'Z'), ('-', '-', '1'));
  begin
    qv := VitalTruthTable(tbl, (d, c));
    VitalPathDelay01(u0p, gd, "u0p", qv,
                     (0 => (0 ns, (1 ns, 3 ns), TRUE)), (1 ns, 3 ns),
                     OnEvent, TRUE, TRUE, WARNING);
  end process;
  p_u1t : process (a, c)
    variable gd : VitalGlitchDataType;
    variable qv : std_ulogic;
    constant tbl : VitalTruthTableType := (('-', '0', 'X'), ('-', 'X', '1'), ('0', '0', '0'));
  begin
    qv := VitalTruthTable(tbl, (a, c));
    VitalPathDelay01(u1t, gd, "u1t", qv,
                     (0 => (0 ns, (3 ns, 4 ns), TRUE)), (3 ns, 4 ns),
                     OnEvent, TRUE, TRUE, WARNING);
  end process;
  p_u1b : process (a, c)
    variable gd : VitalGlitchDataType;
    variable qv : std_ulogic;
    constant tbl : VitalTruthTableType := (('-', '0', 'X'), ('-', 'X', '1'), ('0', '0', '0'));
  begin
    qv := VitalTruthTable(tbl, (a, c));
    VitalPathDelay01(u1b, gd, "u1b", qv,
                     (0 => (0 ns, (3 ns, 4 ns), TRUE)), (3 ns, 4 ns),
                     OnEvent, TRUE, TRUE, WARNING);
  end process;
  p_u1p : process (a, c)
    variable gd : VitalGlitchDataType;
    variable qv : std_ulogic;
    constant tbl : VitalTruthTableType := (('-', '0', 'X'), ('-', 'X', '1'), ('0', '0', '0'));
  begin
    qv := VitalTruthTable(tbl, (a, c));
    VitalPathDelay01(u1p, gd, "u1p", qv,
                     (0 => (0 ns, (3 ns, 4 ns), TRUE)), (3 ns, 4 ns),
                     OnEvent, TRUE, TRUE, WARNING);
  end process;
  p_u2t : process (b, c)
    variable gd : VitalGlitchDataType;
    variable qv : std_ulogic;
    constant tbl : VitalTruthTableType := (('1', '1', 'Z'), ('-', '-', '1'), ('1', 'X', 'X'), ('1', '1', '0'), ('-', '-', 'X'), ('B', '-', '1'));
  begin
    qv := VitalTruthTable(tbl, (b, c));
    VitalPathDelay01(u2t, gd, "u2t", qv,
                     (0 => (0 ns, (3 ns, 3 ns), TRUE)), (3 ns, 3 ns),
                     OnEvent, TRUE, TRUE, WARNING);
  end process;
  p_u2b : process (b, c)
    variable gd : VitalGlitchDataType;
    variable qv : std_ulogic;
    constant tbl : VitalTruthTableType := (('1', '1', 'Z'), ('-', '-', '1'), ('1', 'X', 'X'), ('1', '1', '0'), ('-', '-', 'X'), ('B', '-', '1'));
  begin
    qv := VitalTruthTable(tbl, (b, c));
    VitalPathDelay01(u2b, gd, "u2b", qv,
                     (0 => (0 ns, (3 ns, 3 ns), TRUE)), (3 ns, 3 ns),
                     OnEvent, TRUE, TRUE, WARNING);
  end process;
  p_u2p : process (b, c)
    variable gd : VitalGlitchDataType;
    variable qv : std_ulogic;
    constant tbl : VitalTruthTableType := (('1', '1', 'Z'), ('-', '-', '1'), ('1', 'X', 'X'), ('1', '1', '0'), ('-', '-', 'X'), ('B', '-', '1'));
  begin
    qv := VitalTruthTable(tbl, (b, c));
    VitalPathDelay01(u2p, gd, "u2p", qv,
                     (0 => (0 ns, (3 ns, 3 ns), TRUE)), (3 ns, 3 ns),
                     OnEvent, TRUE, TRUE, WARNING);
  end process;
  p_m0c : process (a, b, d)
    variable gd : VitalGlitchDataType;
    variable rv : std_logic_vector(0 to 1) := (others => 'U');
    variable prev : std_logic_vector(0 to 2) := (others => 'X');
    constant tbl : VitalStateTableType := (('-', '-', '1', '1', '0'), ('1', 'X', '0', '0', '1'), ('R', 'X', '-', '0', '0'), ('-', '1', '1', 'X', 'X'), ('B', '^', '-', 'S', 'X'), ('-', '-', '-', 'X', 'S'));
    variable gd2 : VitalGlitchDataType;
  begin
    VitalStateTable(rv, prev, tbl, (a, b, d), 0);
    VitalPathDelay01(m0c, gd, "m0c", rv(0),
                     (0 => (0 ns, (1 ns, 2 ns), TRUE)), (1 ns, 2 ns),
                     OnEvent, TRUE, TRUE, WARNING);
    VitalPathDelay01(m0cy, gd2, "m0cy", rv(1),
                     (0 => (0 ns, (1 ns, 2 ns), TRUE)), (1 ns, 2 ns),
                     OnEvent, TRUE, TRUE, WARNING);
  end process;
  p_m0b : process (a, b, d)
    variable gd : VitalGlitchDataType;
    variable rv : std_logic_vector(0 to 1) := (others => 'U');
    variable prev : std_logic_vector(0 to 2) := (others => 'X');
    constant tbl : VitalStateTableType := (('-', '-', '1', '1', '0'), ('1', 'X', '0', '0', '1'), ('R', 'X', '-', '0', '0'), ('-', '1', '1', 'X', 'X'), ('B', '^', '-', 'S', 'X'), ('-', '-', '-', 'X', 'S'));
    variable gd2 : VitalGlitchDataType;
  begin
    VitalStateTable(rv, prev, tbl, (a, b, d), 0);
    VitalPathDelay01(m0b, gd, "m0b", rv(0),
                     (0 => (0 ns, (1 ns, 2 ns), TRUE)), (1 ns, 2 ns),
                     OnEvent, TRUE, TRUE, WARNING);
    VitalPathDelay01(m0by, gd2, "m0by", rv(1),
                     (0 => (0 ns, (1 ns, 2 ns), TRUE)), (1 ns, 2 ns),
                     OnEvent, TRUE, TRUE, WARNING);
  end process;
  p_m0p : process (a, b, d)
    variable gd : VitalGlitchDataType;
    variable rv : std_logic_vector(0 to 1) := (others => 'U');
    variable prev : std_logic_vector(0 to 2) := (others => 'X');
    constant tbl : VitalStateTableType := (('-', '-', '1', '1', '0'), ('1', 'X', '0', '0', '1'), ('R', 'X', '-', '0', '0'), ('-', '1', '1', 'X', 'X'), ('B', '^', '-', 'S', 'X'), ('-', '-', '-', 'X', 'S'));
    variable gd2 : VitalGlitchDataType;
  begin
    VitalStateTable(rv, prev, tbl, (a, b, d), 0);
    VitalPathDelay01(m0p, gd, "m0p", rv(0),
                     (0 => (0 ns, (1 ns, 2 ns), TRUE)), (1 ns, 2 ns),
                     OnEvent, TRUE, TRUE, WARNING);
    VitalPathDelay01(m0py, gd2, "m0py", rv(1),
                     (0 => (0 ns, (1 ns, 2 ns), TRUE)), (1 ns, 2 ns),
                     OnEvent, TRUE, TRUE, WARNING);
  end process;
  p_m1c : process (b, c, a)
    variable gd : VitalGlitchDataType;
    variable rv : std_logic_vector(0 to 1) := (others => 'U');
    variable prev : std_logic_vector(0 to 2) := (others => 'X');
    constant tbl : VitalStateTableType := (('0', '-', '-', '-', '1', '0'), ('B', '1', 'D', 'B', '1', '0'), ('v', '-', '1', '0', '1', '0'), ('B', 'B', '0', '-', '1', 'S'), ('B', 'B', 'P', '1', 'X', '0'), ('F', '-', '-', '-', '1', '1'), ('-', '-', '-', '-', 'S', 'S'));
    variable gd2 : VitalGlitchDataType;
  begin
    VitalStateTable(rv, prev, tbl, (b, c, a), 1);
    VitalPathDelay01(m1c, gd, "m1c", rv(0),
                     (0 => (0 ns, (3 ns, 3 ns), TRUE)), (3 ns, 3 ns),
                     OnEvent, TRUE, TRUE, WARNING);
    VitalPathDelay01(m1cy, gd2, "m1cy", rv(1),
                     (0 => (0 ns, (3 ns, 3 ns), TRUE)), (3 ns, 3 ns),
                     OnEvent, TRUE, TRUE, WARNING);
  end process;
  p_m1b : process (b, c, a)
    variable gd : VitalGlitchDataType;
    variable rv : std_logic_vector(0 to 1) := (others => 'U');
    variable prev : std_logic_vector(0 to 2) := (others => 'X');
    constant tbl : VitalStateTableType := (('0', '-', '-', '-', '1', '0'), ('B', '1', 'D', 'B', '1', '0'), ('v', '-', '1', '0', '1', '0'), ('B', 'B', '0', '-', '1', 'S'), ('B', 'B', 'P', '1', 'X', '0'), ('F', '-', '-', '-', '1', '1'), ('-', '-', '-', '-', 'S', 'S'));
    variable gd2 : VitalGlitchDataType;
  begin
    VitalStateTable(rv, prev, tbl, (b, c, a), 1);
    VitalPathDelay01(m1b, gd, "m1b", rv(0),
                     (0 => (0 ns, (3 ns, 3 ns), TRUE)), (3 ns, 3 ns),
                     OnEvent, TRUE, TRUE, WARNING);
    VitalPathDelay01(m1by, gd2, "m1by", rv(1),
                     (0 => (0 ns, (3 ns, 3 ns), TRUE)), (3 ns, 3 ns),
                     OnEvent, TRUE, TRUE, WARNING);
  end process;
  p_m1p : process (b, c, a)
    variable gd : VitalGlitchDataType;
    variable rv : std_logic_vector(0 to 1) := (others => 'U');
    variable prev : std_logic_vector(0 to 2) := (others => 'X');
    constant tbl : VitalStateTableType := (('0', '-', '-', '-', '1', '0'), ('B', '1', 'D', 'B', '1', '0'), ('v', '-', '1', '0', '1', '0'), ('B', 'B', '0', '-', '1', 'S'), ('B', 'B', 'P', '1', 'X', '0'), ('F', '-', '-', '-', '1', '1'), ('-', '-', '-', '-', 'S', 'S'));
    variable gd2 : VitalGlitchDataType;
  begin
    VitalStateTable(rv, prev, tbl, (b, c, a), 1);
    VitalPathDelay01(m1p, gd, "m1p", rv(0),
                     (0 => (0 ns, (3 ns, 3 ns), TRUE)), (3 ns, 3 ns),
                     OnEvent, TRUE, TRUE, WARNING);
    VitalPathDelay01(m1py, gd2, "m1py", rv(1),
                     (0 => (0 ns, (3 ns, 3 ns), TRUE)), (3 ns, 3 ns),
                     OnEvent, TRUE, TRUE, WARNING);
  end process;
  p_m2c : process (b, a)
    variable gd : VitalGlitchDataType;
    variable rv : std_logic_vector(0 to 1) := (others => 'U');
    variable prev : std_logic_vector(0 to 1) := (others => 'X');
    constant tbl : VitalStateTableType := (('-', '0', '-', '-', '1', '1'), ('n', '0', '-', 'B', '1', '1'), ('0', '*', '-', '-', 'S', '0'), ('B', '-', '0', '-', 'X', '0'), ('X', 'r', '0', '-', '1', 'S'), ('v', '1', '-', '1', '0', '0'), ('X', '-', '1', '1', '0', '0'), ('-', '-', '-', '-', 'X', 'X'));
    variable gd2 : VitalGlitchDataType;
  begin
    VitalStateTable(rv, prev, tbl, (b, a), 2);
    VitalPathDelay01(m2c, gd, "m2c", rv(0),
                     (0 => (0 ns, (1 ns, 4 ns), TRUE)), (1 ns, 4 ns),
                     OnEvent, TRUE, TRUE, WARNING);
    VitalPathDelay01(m2cy, gd2, "m2cy", rv(1),
                     (0 => (0 ns, (1 ns, 4 ns), TRUE)), (1 ns, 4 ns),
                     OnEvent, TRUE, TRUE, WARNING);
  end process;
  p_m2b : process (b, a)
    variable gd : VitalGlitchDataType;
    variable rv : std_logic_vector(0 to 1) := (others => 'U');
    variable prev : std_logic_vector(0 to 1) := (others => 'X');
    constant tbl : VitalStateTableType := (('-', '0', '-', '-', '1', '1'), ('n', '0', '-', 'B', '1', '1'), ('0', '*', '-', '-', 'S', '0'), ('B', '-', '0', '-', 'X', '0'), ('X', 'r', '0', '-', '1', 'S'), ('v', '1', '-', '1', '0', '0'), ('X', '-', '1', '1', '0', '0'), ('-', '-', '-', '-', 'X', 'X'));
    variable gd2 : VitalGlitchDataType;
  begin
    VitalStateTable(rv, prev, tbl, (b, a), 2);
    VitalPathDelay01(m2b, gd, "m2b", rv(0),
                     (0 => (0 ns, (1 ns, 4 ns), TRUE)), (1 ns, 4 ns),
                     OnEvent, TRUE, TRUE, WARNING);
    VitalPathDelay01(m2by, gd2, "m2by", rv(1),
                     (0 => (0 ns, (1 ns, 4 ns), TRUE)), (1 ns, 4 ns),
                     OnEvent, TRUE, TRUE, WARNING);
  end process;
  p_m2p : process (b, a)
    variable gd : VitalGlitchDataType;
    variable rv : std_logic_vector(0 to 1) := (others => 'U');
    variable prev : std_logic_vector(0 to 1) := (others => 'X');
    constant tbl : VitalStateTableType := (('-', '0', '-', '-', '1', '1'), ('n', '0', '-', 'B', '1', '1'), ('0', '*', '-', '-', 'S', '0'), ('B', '-', '0', '-', 'X', '0'), ('X', 'r', '0', '-', '1', 'S'), ('v', '1', '-', '1', '0', '0'), ('X', '-', '1', '1', '0', '0'), ('-', '-', '-', '-', 'X', 'X'));
    variable gd2 : VitalGlitchDataType;
  begin
    VitalStateTable(rv, prev, tbl, (b, a), 2);
    VitalPathDelay01(m2p, gd, "m2p", rv(0),
                     (0 => (0 ns, (1 ns, 4 ns), TRUE)), (1 ns, 4 ns),
                     OnEvent, TRUE, TRUE, WARNING);
    VitalPathDelay01(m2py, gd2, "m2py", rv(1),
                     (0 => (0 ns, (1 ns, 4 ns), TRUE)), (1 ns, 4 ns),
                     OnEvent, TRUE, TRUE, WARNING);
  end process;
  p_d0t : process (d, b, c)
    variable gd : VitalGlitchDataType;
  begin
    VitalPathDelay(d0t, gd, "d0t", VitalNOR2(VitalAND2(d, d), VitalOR2(b, c)),
                     (0 => (0 ns, 3 ns, TRUE)), 3 ns,
                     OnEvent, TRUE, TRUE, WARNING);
  end process;
  p_d0b : process (d, b, c)
    variable gd : VitalGlitchDataType;
  begin
    VitalPathDelay(d0b, gd, "d0b", VitalNOR2(VitalAND2(d, d), VitalOR2(b, c)),
                     (0 => (0 ns, 3 ns, TRUE)), 3 ns,
                     OnEvent, TRUE, TRUE, WARNING);
  end process;
  p_d0p : process (d, b, c)
    variable gd : VitalGlitchDataType;
  begin
    VitalPathDelay(d0p, gd, "d0p", VitalNOR2(VitalAND2(d, d), VitalOR2(b, c)),
                     (0 => (0 ns, 3 ns, TRUE)), 3 ns,
                     OnEvent, TRUE, TRUE, WARNING);
  end process;
  p_d1t : process (d, c)
    variable gd : VitalGlitchDataType;
  begin
    VitalPathDelay(d1t, gd, "d1t", VitalXOR2(VitalNAND2(d, d), VitalNAND2(c, d)),
                     (0 => (0 ns, 5 ns, TRUE)), 5 ns,
                     OnEvent, TRUE, TRUE, WARNING);
  end process;
  p_d1b : process (d, c)
    variable gd : VitalGlitchDataType;
  begin
    VitalPathDelay(d1b, gd, "d1b", VitalXOR2(VitalNAND2(d, d), VitalNAND2(c, d)),
                     (0 => (0 ns, 5 ns, TRUE)), 5 ns,
                     OnEvent, TRUE, TRUE, WARNING);
  end process;
  p_d1p : process (d, c)
    variable gd : VitalGlitchDataType;
  begin
    VitalPathDelay(d1p, gd, "d1p", VitalXOR2(VitalNAND2(d, d), VitalNAND2(c, d)),
                     (0 => (0 ns, 5 ns, TRUE)), 5 ns,
                     OnEvent, TRUE, TRUE, WARNING);
  end process;
  p_d2t : process (d, b)
    variable gd : VitalGlitchDataType;
    variable qv : std_ulogic;
    constant tbl : VitalTruthTableType := (('-', '0', 'X'), ('0', 'B', 'X'), ('B', '1', '0'), ('B', '0', 'X'), ('1', '-', '1'));
  begin
    qv := VitalTruthTable(tbl, (d, b));
    VitalPathDelay(d2t, gd, "d2t", qv,
                     (0 => (0 ns, 6 ns, TRUE)), 6 ns,
                     OnEvent, TRUE, TRUE, WARNING);
  end process;
  p_d2b : process (d, b)
    variable gd : VitalGlitchDataType;
    variable qv : std_ulogic;
    constant tbl : VitalTruthTableType := (('-', '0', 'X'), ('0', 'B', 'X'), ('B', '1', '0'), ('B', '0', 'X'), ('1', '-', '1'));
  begin
    qv := VitalTruthTable(tbl, (d, b));
    VitalPathDelay(d2b, gd, "d2b", qv,
                     (0 => (0 ns, 6 ns, TRUE)), 6 ns,
                     OnEvent, TRUE, TRUE, WARNING);
  end process;
  p_d2p : process (d, b)
    variable gd : VitalGlitchDataType;
    variable qv : std_ulogic;
    constant tbl : VitalTruthTableType := (('-', '0', 'X'), ('0', 'B', 'X'), ('B', '1', '0'), ('B', '0', 'X'), ('1', '-', '1'));
  begin
    qv := VitalTruthTable(tbl, (d, b));
    VitalPathDelay(d2p, gd, "d2p", qv,
                     (0 => (0 ns, 6 ns, TRUE)), 6 ns,
                     OnEvent, TRUE, TRUE, WARNING);
  end process;
  p_d3t : process (b, a, c)
    variable gd : VitalGlitchDataType;
  begin
    VitalPathDelay01Z(d3t, gd, "d3t", VitalXNOR2(VitalOR2(b, a), c),
                     (0 => (0 ns, (5 ns, 1 ns, 3 ns, 1 ns, 4 ns, 4 ns), TRUE)), (5 ns, 1 ns, 3 ns, 1 ns, 4 ns, 4 ns),
                     OnEvent, TRUE, TRUE, WARNING);
  end process;
  p_d3b : process (b, a, c)
    variable gd : VitalGlitchDataType;
  begin
    VitalPathDelay01Z(d3b, gd, "d3b", VitalXNOR2(VitalOR2(b, a), c),
                     (0 => (0 ns, (5 ns, 1 ns, 3 ns, 1 ns, 4 ns, 4 ns), TRUE)), (5 ns, 1 ns, 3 ns, 1 ns, 4 ns, 4 ns),
                     OnEvent, TRUE, TRUE, WARNING);
  end process;
  p_d3p : process (b, a, c)
    variable gd : VitalGlitchDataType;
  begin
    VitalPathDelay01Z(d3p, gd, "d3p", VitalXNOR2(VitalOR2(b, a), c),
                     (0 => (0 ns, (5 ns, 1 ns, 3 ns, 1 ns, 4 ns, 4 ns), TRUE)), (5 ns, 1 ns, 3 ns, 1 ns, 4 ns, 4 ns),
                     OnEvent, TRUE, TRUE, WARNING);
  end process;
  p_d4t : process (d, a)
    variable gd : VitalGlitchDataType;
  begin
    VitalPathDelay01Z(d4t, gd, "d4t", VitalXNOR2(VitalXOR2(d, d), VitalNAND2(a, a)),
                     (0 => (0 ns, (1 ns, 1 ns, 1 ns, 2 ns, 5 ns, 3 ns), TRUE)), (1 ns, 1 ns, 1 ns, 2 ns, 5 ns, 3 ns),
                     OnEvent, TRUE, TRUE, WARNING);
  end process;
  p_d4b : process (d, a)
    variable gd : VitalGlitchDataType;
  begin
    VitalPathDelay01Z(d4b, gd, "d4b", VitalXNOR2(VitalXOR2(d, d), VitalNAND2(a, a)),
                     (0 => (0 ns, (1 ns, 1 ns, 1 ns, 2 ns, 5 ns, 3 ns), TRUE)), (1 ns, 1 ns, 1 ns, 2 ns, 5 ns, 3 ns),
                     OnEvent, TRUE, TRUE, WARNING);
  end process;
  p_d4p : process (d, a)
    variable gd : VitalGlitchDataType;
  begin
    VitalPathDelay01Z(d4p, gd, "d4p", VitalXNOR2(VitalXOR2(d, d), VitalNAND2(a, a)),
                     (0 => (0 ns, (1 ns, 1 ns, 1 ns, 2 ns, 5 ns, 3 ns), TRUE)), (1 ns, 1 ns, 1 ns, 2 ns, 5 ns, 3 ns),
                     OnEvent, TRUE, TRUE, WARNING);
  end process;
  p_d5t : process (c, b)
    variable gd : VitalGlitchDataType;
    variable qv : std_ulogic;
    constant tbl : VitalTruthTableType := (('1', '1', '0'), ('B', 'B', 'Z'), ('1', 'X', '0'), ('-', '1', 'X'), ('0', '0', 'Z'));
  begin
    qv := VitalTruthTable(tbl, (c, b));
    VitalPathDelay01Z(d5t, gd, "d5t", qv,
                     (0 => (0 ns, (2 ns, 3 ns, 4 ns, 6 ns, 5 ns, 4 ns), TRUE)), (2 ns, 3 ns, 4 ns, 6 ns, 5 ns, 4 ns),
                     OnEvent, TRUE, TRUE, WARNING);
  end process;
  p_d5b : process (c, b)
    variable gd : VitalGlitchDataType;
    variable qv : std_ulogic;
    constant tbl : VitalTruthTableType := (('1', '1', '0'), ('B', 'B', 'Z'), ('1', 'X', '0'), ('-', '1', 'X'), ('0', '0', 'Z'));
  begin
    qv := VitalTruthTable(tbl, (c, b));
    VitalPathDelay01Z(d5b, gd, "d5b", qv,
                     (0 => (0 ns, (2 ns, 3 ns, 4 ns, 6 ns, 5 ns, 4 ns), TRUE)), (2 ns, 3 ns, 4 ns, 6 ns, 5 ns, 4 ns),
                     OnEvent, TRUE, TRUE, WARNING);
  end process;
  p_d5p : process (c, b)
    variable gd : VitalGlitchDataType;
    variable qv : std_ulogic;
    constant tbl : VitalTruthTableType := (('1', '1', '0'), ('B', 'B', 'Z'), ('1', 'X', '0'), ('-', '1', 'X'), ('0', '0', 'Z'));
  begin
    qv := VitalTruthTable(tbl, (c, b));
    VitalPathDelay01Z(d5p, gd, "d5p", qv,
                     (0 => (0 ns, (2 ns, 3 ns, 4 ns, 6 ns, 5 ns, 4 ns), TRUE)), (2 ns, 3 ns, 4 ns, 6 ns, 5 ns, 4 ns),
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
  r_c0t : process (c0t) begin if now > 0 ns then report "c0t=" & std_logic'image(c0t)(2); end if; end process;
  r_c0b : process (c0b) begin if now > 0 ns then report "c0b=" & std_logic'image(c0b)(2); end if; end process;
  r_c0p : process (c0p) begin if now > 0 ns then report "c0p=" & std_logic'image(c0p)(2); end if; end process;
  r_c1t : process (c1t) begin if now > 0 ns then report "c1t=" & std_logic'image(c1t)(2); end if; end process;
  r_c1b : process (c1b) begin if now > 0 ns then report "c1b=" & std_logic'image(c1b)(2); end if; end process;
  r_c1p : process (c1p) begin if now > 0 ns then report "c1p=" & std_logic'image(c1p)(2); end if; end process;
  r_c2t : process (c2t) begin if now > 0 ns then report "c2t=" & std_logic'image(c2t)(2); end if; end process;
  r_c2b : process (c2b) begin if now > 0 ns then report "c2b=" & std_logic'image(c2b)(2); end if; end process;
  r_c2p : process (c2p) begin if now > 0 ns then report "c2p=" & std_logic'image(c2p)(2); end if; end process;
  r_c3t : process (c3t) begin if now > 0 ns then report "c3t=" & std_logic'image(c3t)(2); end if; end process;
  r_c3b : process (c3b) begin if now > 0 ns then report "c3b=" & std_logic'image(c3b)(2); end if; end process;
  r_c3p : process (c3p) begin if now > 0 ns then report "c3p=" & std_logic'image(c3p)(2); end if; end process;
  r_c4t : process (c4t) begin if now > 0 ns then report "c4t=" & std_logic'image(c4t)(2); end if; end process;
  r_c4b : process (c4b) begin if now > 0 ns then report "c4b=" & std_logic'image(c4b)(2); end if; end process;
  r_c4p : process (c4p) begin if now > 0 ns then report "c4p=" & std_logic'image(c4p)(2); end if; end process;
  r_c5t : process (c5t) begin if now > 0 ns then report "c5t=" & std_logic'image(c5t)(2); end if; end process;
  r_c5b : process (c5b) begin if now > 0 ns then report "c5b=" & std_logic'image(c5b)(2); end if; end process;
  r_c5p : process (c5p) begin if now > 0 ns then report "c5p=" & std_logic'image(c5p)(2); end if; end process;
  r_c6t : process (c6t) begin if now > 0 ns then report "c6t=" & std_logic'image(c6t)(2); end if; end process;
  r_c6b : process (c6b) begin if now > 0 ns then report "c6b=" & std_logic'image(c6b)(2); end if; end process;
  r_c6p : process (c6p) begin if now > 0 ns then report "c6p=" & std_logic'image(c6p)(2); end if; end process;
  r_c7t : process (c7t) begin if now > 0 ns then report "c7t=" & std_logic'image(c7t)(2); end if; end process;
  r_c7b : process (c7b) begin if now > 0 ns then report "c7b=" & std_logic'image(c7b)(2); end if; end process;
  r_c7p : process (c7p) begin if now > 0 ns then report "c7p=" & std_logic'image(c7p)(2); end if; end process;
  r_c8t : process (c8t) begin if now > 0 ns then report "c8t=" & std_logic'image(c8t)(2); end if; end process;
  r_c8b : process (c8b) begin if now > 0 ns then report "c8b=" & std_logic'image(c8b)(2); end if; end process;
  r_c8p : process (c8p) begin if now > 0 ns then report "c8p=" & std_logic'image(c8p)(2); end if; end process;
  r_c9t : process (c9t) begin if now > 0 ns then report "c9t=" & std_logic'image(c9t)(2); end if; end process;
  r_c9b : process (c9b) begin if now > 0 ns then report "c9b=" & std_logic'image(c9b)(2); end if; end process;
  r_c9p : process (c9p) begin if now > 0 ns then report "c9p=" & std_logic'image(c9p)(2); end if; end process;
  r_c10t : process (c10t) begin if now > 0 ns then report "c10t=" & std_logic'image(c10t)(2); end if; end process;
  r_c10b : process (c10b) begin if now > 0 ns then report "c10b=" & std_logic'image(c10b)(2); end if; end process;
  r_c10p : process (c10p) begin if now > 0 ns then report "c10p=" & std_logic'image(c10p)(2); end if; end process;
  r_c11t : process (c11t) begin if now > 0 ns then report "c11t=" & std_logic'image(c11t)(2); end if; end process;
  r_c11b : process (c11b) begin if now > 0 ns then report "c11b=" & std_logic'image(c11b)(2); end if; end process;
  r_c11p : process (c11p) begin if now > 0 ns then report "c11p=" & std_logic'image(c11p)(2); end if; end process;
  r_s0c : process (s0c) begin if now > 0 ns then report "s0c=" & std_logic'image(s0c)(2); end if; end process;
  r_s0b : process (s0b) begin if now > 0 ns then report "s0b=" & std_logic'image(s0b)(2); end if; end process;
  r_s0p : process (s0p) begin if now > 0 ns then report "s0p=" & std_logic'image(s0p)(2); end if; end process;
  r_s1c : process (s1c) begin if now > 0 ns then report "s1c=" & std_logic'image(s1c)(2); end if; end process;
  r_s1b : process (s1b) begin if now > 0 ns then report "s1b=" & std_logic'image(s1b)(2); end if; end process;
  r_s1p : process (s1p) begin if now > 0 ns then report "s1p=" & std_logic'image(s1p)(2); end if; end process;
  r_s2c : process (s2c) begin if now > 0 ns then report "s2c=" & std_logic'image(s2c)(2); end if; end process;
  r_s2b : process (s2b) begin if now > 0 ns then report "s2b=" & std_logic'image(s2b)(2); end if; end process;
  r_s2p : process (s2p) begin if now > 0 ns then report "s2p=" & std_logic'image(s2p)(2); end if; end process;
  r_s3c : process (s3c) begin if now > 0 ns then report "s3c=" & std_logic'image(s3c)(2); end if; end process;
  r_s3b : process (s3b) begin if now > 0 ns then report "s3b=" & std_logic'image(s3b)(2); end if; end process;
  r_s3p : process (s3p) begin if now > 0 ns then report "s3p=" & std_logic'image(s3p)(2); end if; end process;
  r_f0t : process (f0t) begin if now > 0 ns then report "f0t=" & std_logic'image(f0t)(2); end if; end process;
  r_f0b : process (f0b) begin if now > 0 ns then report "f0b=" & std_logic'image(f0b)(2); end if; end process;
  r_f0p : process (f0p) begin if now > 0 ns then report "f0p=" & std_logic'image(f0p)(2); end if; end process;
  r_u0t : process (u0t) begin if now > 0 ns then report "u0t=" & std_logic'image(u0t)(2); end if; end process;
  r_u0b : process (u0b) begin if now > 0 ns then report "u0b=" & std_logic'image(u0b)(2); end if; end process;
  r_u0p : process (u0p) begin if now > 0 ns then report "u0p=" & std_logic'image(u0p)(2); end if; end process;
  r_u1t : process (u1t) begin if now > 0 ns then report "u1t=" & std_logic'image(u1t)(2); end if; end process;
  r_u1b : process (u1b) begin if now > 0 ns then report "u1b=" & std_logic'image(u1b)(2); end if; end process;
  r_u1p : process (u1p) begin if now > 0 ns then report "u1p=" & std_logic'image(u1p)(2); end if; end process;
  r_u2t : process (u2t) begin if now > 0 ns then report "u2t=" & std_logic'image(u2t)(2); end if; end process;
  r_u2b : process (u2b) begin if now > 0 ns then report "u2b=" & std_logic'image(u2b)(2); end if; end process;
  r_u2p : process (u2p) begin if now > 0 ns then report "u2p=" & std_logic'image(u2p)(2); end if; end process;
  r_m0c : process (m0c) begin if now > 0 ns then report "m0c=" & std_logic'image(m0c)(2); end if; end process;
  r_m0cy : process (m0cy) begin if now > 0 ns then report "m0cy=" & std_logic'image(m0cy)(2); end if; end process;
  r_m0b : process (m0b) begin if now > 0 ns then report "m0b=" & std_logic'image(m0b)(2); end if; end process;
  r_m0by : process (m0by) begin if now > 0 ns then report "m0by=" & std_logic'image(m0by)(2); end if; end process;
  r_m0p : process (m0p) begin if now > 0 ns then report "m0p=" & std_logic'image(m0p)(2); end if; end process;
  r_m0py : process (m0py) begin if now > 0 ns then report "m0py=" & std_logic'image(m0py)(2); end if; end process;
  r_m1c : process (m1c) begin if now > 0 ns then report "m1c=" & std_logic'image(m1c)(2); end if; end process;
  r_m1cy : process (m1cy) begin if now > 0 ns then report "m1cy=" & std_logic'image(m1cy)(2); end if; end process;
  r_m1b : process (m1b) begin if now > 0 ns then report "m1b=" & std_logic'image(m1b)(2); end if; end process;
  r_m1by : process (m1by) begin if now > 0 ns then report "m1by=" & std_logic'image(m1by)(2); end if; end process;
  r_m1p : process (m1p) begin if now > 0 ns then report "m1p=" & std_logic'image(m1p)(2); end if; end process;
  r_m1py : process (m1py) begin if now > 0 ns then report "m1py=" & std_logic'image(m1py)(2); end if; end process;
  r_m2c : process (m2c) begin if now > 0 ns then report "m2c=" & std_logic'image(m2c)(2); end if; end process;
  r_m2cy : process (m2cy) begin if now > 0 ns then report "m2cy=" & std_logic'image(m2cy)(2); end if; end process;
  r_m2b : process (m2b) begin if now > 0 ns then report "m2b=" & std_logic'image(m2b)(2); end if; end process;
  r_m2by : process (m2by) begin if now > 0 ns then report "m2by=" & std_logic'image(m2by)(2); end if; end process;
  r_m2p : process (m2p) begin if now > 0 ns then report "m2p=" & std_logic'image(m2p)(2); end if; end process;
  r_m2py : process (m2py) begin if now > 0 ns then report "m2py=" & std_logic'image(m2py)(2); end if; end process;
  r_d0t : process (d0t) begin if now > 0 ns then report "d0t=" & std_logic'image(d0t)(2); end if; end process;
  r_d0b : process (d0b) begin if now > 0 ns then report "d0b=" & std_logic'image(d0b)(2); end if; end process;
  r_d0p : process (d0p) begin if now > 0 ns then report "d0p=" & std_logic'image(d0p)(2); end if; end process;
  r_d1t : process (d1t) begin if now > 0 ns then report "d1t=" & std_logic'image(d1t)(2); end if; end process;
  r_d1b : process (d1b) begin if now > 0 ns then report "d1b=" & std_logic'image(d1b)(2); end if; end process;
  r_d1p : process (d1p) begin if now > 0 ns then report "d1p=" & std_logic'image(d1p)(2); end if; end process;
  r_d2t : process (d2t) begin if now > 0 ns then report "d2t=" & std_logic'image(d2t)(2); end if; end process;
  r_d2b : process (d2b) begin if now > 0 ns then report "d2b=" & std_logic'image(d2b)(2); end if; end process;
  r_d2p : process (d2p) begin if now > 0 ns then report "d2p=" & std_logic'image(d2p)(2); end if; end process;
  r_d3t : process (d3t) begin if now > 0 ns then report "d3t=" & std_logic'image(d3t)(2); end if; end process;
  r_d3b : process (d3b) begin if now > 0 ns then report "d3b=" & std_logic'image(d3b)(2); end if; end process;
  r_d3p : process (d3p) begin if now > 0 ns then report "d3p=" & std_logic'image(d3p)(2); end if; end process;
  r_d4t : process (d4t) begin if now > 0 ns then report "d4t=" & std_logic'image(d4t)(2); end if; end process;
  r_d4b : process (d4b) begin if now > 0 ns then report "d4b=" & std_logic'image(d4b)(2); end if; end process;
  r_d4p : process (d4p) begin if now > 0 ns then report "d4p=" & std_logic'image(d4p)(2); end if; end process;
  r_d5t : process (d5t) begin if now > 0 ns then report "d5t=" & std_logic'image(d5t)(2); end if; end process;
  r_d5b : process (d5b) begin if now > 0 ns then report "d5b=" & std_logic'image(d5b)(2); end if; end process;
  r_d5p : process (d5p) begin if now > 0 ns then report "d5p=" & std_logic'image(d5p)(2); end if; end process;
  r_w0a : process (w0a) begin if now > 0 ns then report "w0a=" & std_logic'image(w0a)(2); end if; end process;
  r_w0p : process (w0p) begin if now > 0 ns then report "w0p=" & std_logic'image(w0p)(2); end if; end process;
  r_w1a : process (w1a) begin if now > 0 ns then report "w1a=" & std_logic'image(w1a)(2); end if; end process;
  r_w1p : process (w1p) begin if now > 0 ns then report "w1p=" & std_logic'image(w1p)(2); end if; end process;
  r_w2a : process (w2a) begin if now > 0 ns then report "w2a=" & std_logic'image(w2a)(2); end if; end process;
  r_w2p : process (w2p) begin if now > 0 ns then report "w2p=" & std_logic'image(w2p)(2); end if; end process;
  r_w3a : process (w3a) begin if now > 0 ns then report "w3a=" & std_logic'image(w3a)(2); end if; end process;
  r_w3p : process (w3p) begin if now > 0 ns then report "w3p=" & std_logic'image(w3p)(2); end if; end process;
end;
