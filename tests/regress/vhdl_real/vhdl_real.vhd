-- REAL and math_real: variables and a signal of type REAL, the arithmetic
-- and comparison operators, conversions to and from INTEGER, and the
-- math_real functions through their built-ins; values are reported as
-- integers (REAL'IMAGE has the kernel's own form).
library ieee;
use ieee.math_real.all;

entity vhdl_real is
end entity;

architecture test of vhdl_real is
  signal level : real := 0.5;
begin
  compute: process
    variable x, y : real := 2.5;
    variable n : integer;
  begin
    y := x * 4.0 - 1.5;
    report "y*100=" & integer'image(integer(y * 100.0)) & " lt=" & boolean'image(x < y)
      & " eq=" & boolean'image(x = 2.5) & " neg=" & integer'image(integer(-y * 2.0));
    n := 7;
    x := real(n) / 2.0;
    report "x*10=" & integer'image(integer(x * 10.0)) & " pow=" & integer'image(integer(x ** 2));
    report "sqrt=" & integer'image(integer(sqrt(2.0) * 1000.0))
      & " floor=" & integer'image(integer(floor(-2.5))) & " ceil=" & integer'image(integer(ceil(2.1)))
      & " round=" & integer'image(integer(round(2.5))) & " pi=" & integer'image(integer(math_pi * 10000.0))
      & " exp=" & integer'image(integer(exp(1.0) * 1000.0)) & " log10=" & integer'image(integer(log10(1000.0)))
      & " sin=" & integer'image(integer(sin(math_pi / 2.0) * 100.0))
      & " max=" & integer'image(integer(realmax(x, 9.5)));
    level <= level * 3.0 after 2 ns;
    wait for 3 ns;
    report "level*10=" & integer'image(integer(level * 10.0));
    wait;
  end process;
end architecture;
