-- A process stopped by a breakpoint inside a function it calls: while it
-- executes the function its variables cannot be logged; once it has
-- returned they can.
entity log_subprogram is
end entity;

architecture rtl of log_subprogram is
  function twice(x : integer) return integer is
    variable r : integer;
  begin
    r := x + x;
    return r;
  end function;
begin
  worker: process
    variable n : integer := 1;
  begin
    wait for 10 ns;
    n := twice(n);
    wait for 10 ns;
    n := 3;
    wait;
  end process;
end architecture;
