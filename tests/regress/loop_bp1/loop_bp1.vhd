entity loop_bp1 is
end entity;

architecture rtl of loop_bp1 is
begin
  summer: process
    variable acc : integer := 0;
    variable k : integer := 1;
  begin
    wait for 10 ns;
    for i in 1 to 3 loop
      acc := acc + i;
    end loop;
    while k < 8 loop
      k := k * 2;
    end loop;
    report "acc=" & integer'image(acc) & " k=" & integer'image(k);
    wait;
  end process;

  ticker: process
    variable n : integer := 0;
  begin
    for j in 1 to 2 loop
      n := n + j;
    end loop;
    wait for 30 ns;
    report "n=" & integer'image(n);
  end process;
end architecture;
