entity step_return is
end entity;

architecture rtl of step_return is
  function twice(x : integer) return integer is
  begin
    return x + x;
  end function;
begin
  p: process
    variable acc : integer := 1;
  begin
    wait for 10 ns;
    acc := twice(acc) + 1;
    acc := twice(acc);
    report "acc=" & integer'image(acc);
    wait;
  end process;
end architecture;
