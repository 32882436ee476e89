-- A physical type of the design: literals in each unit, arithmetic with
-- integers and between values, comparisons, 'IMAGE in the primary unit,
-- a signal of the type with a delayed assignment, a subtype with a range
-- and the scalar attributes.
entity vhdl_physical is
end entity;

architecture test of vhdl_physical is
  type distance is range 0 to 2000000000 units
    um;
    mm = 1000 um;
    cm = 10 mm;
    m = 100 cm;
  end units;
  subtype short is distance range 0 um to 1 m;
  signal d : distance := 2 mm;
  signal moved : distance;
  constant step : distance := 250 um;
begin
  moved <= d + step after 1 ns;

  process
    variable v : short := 3 cm;
    variable n : integer;
  begin
    report "d=" & distance'image(d) & " v=" & distance'image(v) & " step=" & distance'image(step);
    v := v * 2 + 1 mm;
    n := v / 1 mm;
    report "v=" & distance'image(v) & " v/mm=" & integer'image(n) & " 3*step=" & distance'image(3 * step);
    report "v>d " & boolean'image(v > d) & " d=2mm " & boolean'image(d = 2 mm) & " 4 um="
      & distance'image(4 um);
    report "left=" & distance'image(short'left) & " right=" & distance'image(short'right)
      & " high=" & distance'image(distance'high) & " pos=" & integer'image(distance'pos(d));
    d <= 1 m - 5 cm;
    wait for 2 ns;
    report "d=" & distance'image(d) & " moved=" & distance'image(moved) & " m/cm=" & integer'image(1 m / 1 cm);
    wait;
  end process;
end architecture;
