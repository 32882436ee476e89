-- Subprograms whose locals take their bounds from an unconstrained
-- parameter, each called with actuals of two lengths and directions: every
-- call sees its own actual's bounds ('range, 'reverse_range, 'length).
library ieee;
use ieee.std_logic_1164.all;

entity vhdl_call_bounds is
end entity;

architecture tb of vhdl_call_bounds is
  function rev(x : std_logic_vector) return std_logic_vector is
    variable r : std_logic_vector(x'length - 1 downto 0);
    variable n : integer := 0;
  begin
    for i in x'range loop
      r(n) := x(i);
      n := n + 1;
    end loop;
    return r;
  end function;

  -- The ones of x, counted over a copy with x's own range.
  function ones(x : std_logic_vector) return integer is
    variable r : std_logic_vector(x'range);
    variable c : integer := 0;
  begin
    r := x;
    for i in r'range loop
      if r(i) = '1' then
        c := c + 1;
      end if;
    end loop;
    return c;
  end function;

  -- The position of x's last '1' counted from its right end, and the left
  -- bound of a copy of x over its reverse range.
  procedure last_one(x : in std_logic_vector; at : out integer; left : out integer) is
    variable r : std_logic_vector(x'reverse_range);
    variable n : integer := 0;
  begin
    r := x;
    at := -1;
    for i in r'range loop
      if r(i) = '1' then
        at := n;
      end if;
      n := n + 1;
    end loop;
    left := r'left;
  end procedure;

  signal a : std_logic_vector(3 downto 0) := "1100";
  signal b : std_logic_vector(1 to 6) := "100110";
begin
  process
    variable va : std_logic_vector(3 downto 0);
    variable vb : std_logic_vector(5 downto 0);
    variable k, l : integer;
  begin
    wait for 1 ns;
    va := rev(a);
    vb := rev(b);
    report "rev a " & std_logic'image(va(3)) & std_logic'image(va(2)) & std_logic'image(va(1))
      & std_logic'image(va(0));
    report "rev b " & std_logic'image(vb(5)) & std_logic'image(vb(4)) & std_logic'image(vb(1))
      & std_logic'image(vb(0));
    report "ones a " & integer'image(ones(a)) & " b " & integer'image(ones(b));
    last_one(a, k, l);
    report "last one a " & integer'image(k) & " left " & integer'image(l);
    last_one(b, k, l);
    report "last one b " & integer'image(k) & " left " & integer'image(l);
    wait;
  end process;
end architecture;
