entity loop_bp is
end entity;

architecture rtl of loop_bp is
  signal total : integer := 0;
begin
  summer: process
    variable acc : integer := 0;
    variable odd : integer := 0;
  begin
    wait for 10 ns;
    for i in 1 to 4 loop
      acc := acc + i;
      next when i mod 2 = 0;
      odd := odd + i;
      total <= acc;
    end loop;
    report "sum=" & integer'image(acc) & " odd=" & integer'image(odd);
    wait;
  end process;
end architecture;
