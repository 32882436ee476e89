entity sub_scope is
end entity;

architecture rtl of sub_scope is
  type color is (red, green, blue);

  function twice(x : integer) return integer is
    variable y : integer;
  begin
    y := x * 2;
    report "twice x=" & integer'image(x) & " y=" & integer'image(y);
    return y;
  end function;

  function weigh(a : integer; b : integer) return integer is
    variable acc : integer := 1;
  begin
    for k in 1 to 2 loop
      acc := acc + twice(a) * k;
      report "weigh a=" & integer'image(a) & " b=" & integer'image(b) & " k=" & integer'image(k) & " acc=" & integer'image(acc);
    end loop;
    return acc + b;
  end function;

  procedure tick(variable count : inout integer) is
    variable d : integer := 7;
  begin
    count := count + d;
    report "tick count=" & integer'image(count) & " d=" & integer'image(d);
  end procedure;

  procedure bump(variable total : inout integer; step : in integer) is
    variable acc : integer := 3;
  begin
    for i in 1 to 2 loop
      total := total + step * i;
      acc := acc + i;
      report "bump total=" & integer'image(total) & " step=" & integer'image(step) & " i=" & integer'image(i) & " acc=" & integer'image(acc);
    end loop;
    tick(total);
    report "bump done acc=" & integer'image(acc);
  end procedure;

  procedure say(m : in string; c : in color; flag : in boolean) is
    variable w : string(1 to 3) := "xyz";
    variable h : color := blue;
  begin
    report "say m=" & m & " c=" & color'image(c) & " flag=" & boolean'image(flag) & " w=" & w & " h=" & color'image(h);
  end procedure;
begin
  p: process
    variable acc : integer := 99;
    variable n : integer := 40;
    variable r : integer := 0;
    variable tag : string(1 to 4) := "tags";
    variable col : color := green;
  begin
    wait for 10 ns;
    for i in 3 to 3 loop
      r := weigh(i, 2);
    end loop;
    report "r=" & integer'image(r) & " acc=" & integer'image(acc);
    bump(n, 5);
    for j in 1 to 1 loop
      tick(r);
    end loop;
    bump(r, n);
    report "n=" & integer'image(n) & " r=" & integer'image(r) & " acc=" & integer'image(acc);
    say("hello", red, true);
    say(tag, col, false);
    wait;
  end process;
end architecture;
