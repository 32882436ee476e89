entity step_calls is
end entity;

architecture rtl of step_calls is
  function fact(n : integer) return integer is
  begin
    if n <= 1 then
      return 1;
    end if;
    return n * fact(n - 1);
  end function;
  function sum_to(n : integer) return integer is
    variable r : integer := 0;
  begin
    for i in 1 to n loop
      r := r + i;
    end loop;
    return r;
  end function;
  function span(n : integer) return time is
  begin
    if n = 0 then
      return 1 ns;
    end if;
    return span(n - 1) + span(n - 1);
  end function;
begin
  main: process
    variable n : integer := 0;
    variable t : time := 0 ns;
  begin
    n := fact(5) + sum_to(4);
    report "n=" & integer'image(n);
    t := span(3);
    report "t=" & time'image(t);
    for k in 1 to 3 loop
      wait for 1 ns;
      n := n + fact(k) * sum_to(k);
    end loop;
    report "n=" & integer'image(n);
    wait;
  end process;
end architecture;
