-- Written by make_vital_gates.py: do not edit by hand.
-- The plain twin of vital_gates.s: the gates as concurrent assignments.
library ieee;
use ieee.std_logic_1164.all;
entity vital_gates is end;
architecture tb of vital_gates is
  signal a, b, c, en : std_logic := '0';
  signal z_and2, z_or3, z_xor2, z_nand5, z_inv, z_buf, z_id, z_tri, d_and2, d_or3, d_xor2, d_inv, d_buf, d_id, d_tri : std_logic;
begin
  a <= transport '1' after 10 ns, '0' after 20 ns, '1' after 30 ns, '0' after 50 ns;
  b <= transport '1' after 15 ns, '0' after 27 ns, '1' after 40 ns;
  c <= transport '1' after 25 ns, '0' after 45 ns;
  en <= transport '1' after 5 ns, '0' after 35 ns, '1' after 55 ns;
  z_and2 <= a and b;
  z_or3 <= a or b or c;
  z_xor2 <= a xor b;
  z_nand5 <= not (a and b and c and a and en);
  z_inv <= not a;
  z_buf <= to_ux01(b);
  z_id <= c;
  z_tri <= a when en = '1' else 'Z';
  d_and2 <= to_ux01(a and b) after 2 ns when to_ux01(a and b) = '1' else to_ux01(a and b) after 3 ns;
  d_or3 <= to_ux01(a or b or c) after 1 ns when to_ux01(a or b or c) = '1' else to_ux01(a or b or c) after 2 ns;
  d_xor2 <= a xor b after 2 ns;
  d_inv <= to_ux01(not a) after 4 ns when to_ux01(not a) = '1' else to_ux01(not a) after 1 ns;
  d_buf <= to_ux01(b) after 2 ns;
  d_id <= c after 3 ns;
  d_tri <= a after 2 ns when en = '1' else 'Z' after 2 ns;
  reporter: process
  begin
    wait on z_and2, z_or3, z_xor2, z_nand5, z_inv, z_buf, z_id, z_tri, d_and2, d_or3, d_xor2, d_inv, d_buf, d_id, d_tri;
    if z_and2'event then report "z_and2=" & std_logic'image(z_and2)(2); end if;
    if z_or3'event then report "z_or3=" & std_logic'image(z_or3)(2); end if;
    if z_xor2'event then report "z_xor2=" & std_logic'image(z_xor2)(2); end if;
    if z_nand5'event then report "z_nand5=" & std_logic'image(z_nand5)(2); end if;
    if z_inv'event then report "z_inv=" & std_logic'image(z_inv)(2); end if;
    if z_buf'event then report "z_buf=" & std_logic'image(z_buf)(2); end if;
    if z_id'event then report "z_id=" & std_logic'image(z_id)(2); end if;
    if z_tri'event then report "z_tri=" & std_logic'image(z_tri)(2); end if;
    if d_and2'event then report "d_and2=" & std_logic'image(d_and2)(2); end if;
    if d_or3'event then report "d_or3=" & std_logic'image(d_or3)(2); end if;
    if d_xor2'event then report "d_xor2=" & std_logic'image(d_xor2)(2); end if;
    if d_inv'event then report "d_inv=" & std_logic'image(d_inv)(2); end if;
    if d_buf'event then report "d_buf=" & std_logic'image(d_buf)(2); end if;
    if d_id'event then report "d_id=" & std_logic'image(d_id)(2); end if;
    if d_tri'event then report "d_tri=" & std_logic'image(d_tri)(2); end if;
  end process;
end;
