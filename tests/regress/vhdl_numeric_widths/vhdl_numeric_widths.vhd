-- numeric_std's vector-with-integer operators over vectors of 15, 16, 17,
-- 31, 32 and 33 elements, the lengths on both sides of those the kernel
-- adds and compares in one step: plain vectors (one with its leftmost
-- element set, which only the whole width holds), vectors with an 'L' or an
-- 'H' (weak values that count as 0 and 1) and vectors with an 'X' or a
-- '-' (the operators warn and answer X or false), each with a small
-- integer, one that does not fit and a negative one.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity vhdl_numeric_widths is
end entity;

architecture test of vhdl_numeric_widths is
  function img(x : std_logic_vector) return string is
    constant tbl : string(1 to 9) := "UX01ZWLH-";
    variable s : string(1 to x'length);
    variable j : integer := 1;
  begin
    for i in x'range loop
      s(j) := tbl(std_logic'pos(x(i)) + 1);
      j := j + 1;
    end loop;
    return s;
  end function;

  procedure check(u : unsigned; s : signed; n : integer; kind : character) is
    variable r : unsigned(u'range);
    variable q : signed(s'range);
  begin
    r := u + 5;
    report integer'image(n) & " " & kind & " u+5 " & img(std_logic_vector(r));
    r := 9 + u;
    report integer'image(n) & " " & kind & " 9+u " & img(std_logic_vector(r));
    r := u - 7;
    report integer'image(n) & " " & kind & " u-7 " & img(std_logic_vector(r));
    r := 3 - u;
    report integer'image(n) & " " & kind & " 3-u " & img(std_logic_vector(r));
    r := u + 2147483647;
    report integer'image(n) & " " & kind & " u+max " & img(std_logic_vector(r));
    q := s + 5;
    report integer'image(n) & " " & kind & " s+5 " & img(std_logic_vector(q));
    q := s - (-9);
    report integer'image(n) & " " & kind & " s--9 " & img(std_logic_vector(q));
    q := (-4) - s;
    report integer'image(n) & " " & kind & " -4-s " & img(std_logic_vector(q));
    report integer'image(n) & " " & kind & " u=17 " & boolean'image(u = 17) & " u<17 " & boolean'image(u < 17)
      & " u/=max " & boolean'image(u /= 2147483647) & " u>max " & boolean'image(u > 2147483647);
    report integer'image(n) & " " & kind & " s=-80 " & boolean'image(s = -80) & " s<-80 " & boolean'image(s < -80)
      & " s<=min " & boolean'image(s <= integer'low);
    -- (with a metavalue, the warning of a comparison whose integer stands
    -- on the left names the operator as seen from the vector's side)
    if kind /= 'X' and kind /= '-' then
      report integer'image(n) & " " & kind & " 17>=u " & boolean'image(17 >= u) & " 5>s " & boolean'image(5 > s);
    end if;
  end procedure;

  procedure widths(n : integer) is
    variable u : unsigned(n - 1 downto 0);
    variable s : signed(n - 1 downto 0);
    constant kinds : string(1 to 6) := "PTLHX-";
  begin
    for k in kinds'range loop
      u := to_unsigned(2 ** 14 + 2 ** 13 - 3, n);
      s := to_signed(-77, n);
      case kinds(k) is
        when 'T' => u(n - 1) := '1'; s(n - 2) := '0';
        when 'L' => u(n / 2) := 'L'; s(3) := 'L';
        when 'H' => u(n / 2) := 'H'; s(3) := 'H';
        when 'X' => u(n / 2) := 'X'; s(3) := 'X';
        when '-' => u(0) := '-'; s(n - 1) := '-';
        when others => null;
      end case;
      check(u, s, n, kinds(k));
    end loop;
  end procedure;
begin
  process
  begin
    widths(15);
    widths(16);
    widths(17);
    widths(31);
    widths(32);
    widths(33);
    wait;
  end process;
end architecture;
