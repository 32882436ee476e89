-- Arrays of TIME and REAL elements: constants, variables and a signal,
-- elements read and written by static and computed indexes, a delay
-- taken from an array, an element of the signal driven.
entity vhdl_time_arrays is
end entity;

architecture test of vhdl_time_arrays is
  type delays is array (0 to 3) of time;
  type reals is array (1 to 3) of real;
  constant steps : delays := (1 ns, 2 ns, 5 ns, 10 ns);
  signal stamps : delays := (others => 0 ns);
begin
  process
    variable d : delays;
    variable r : reals := (0.5, 1.25, 2.0);
    variable total : time := 0 ns;
    variable sum : real := 0.0;
  begin
    report "d(0)=" & time'image(d(0)) & " steps(2)=" & time'image(steps(2)) & " r(2)=" & integer'image(integer(r(2) * 100.0));
    for i in steps'range loop
      total := total + steps(i);
      d(i) := steps(3 - i) * 2;
    end loop;
    for i in r'range loop
      sum := sum + r(i);
    end loop;
    r(3) := sum;
    report "total=" & time'image(total) & " d(0)=" & time'image(d(0)) & " d(3)=" & time'image(d(3))
      & " r(3)*4=" & integer'image(integer(r(3) * 4.0));
    for i in 0 to 3 loop
      wait for steps(i);
      stamps(i) <= now;
    end loop;
    stamps(1) <= d(1) after 1 ns;
    wait for 2 ns;
    report "stamps " & time'image(stamps(0)) & " " & time'image(stamps(1)) & " " & time'image(stamps(2)) & " "
      & time'image(stamps(3));
    wait;
  end process;
end architecture;
