entity loop_hide is
end entity;

architecture rtl of loop_hide is
begin
  p: process
    variable i : integer := 42;
  begin
    wait for 10 ns;
    for i in 1 to 2 loop
      for i in 7 to 8 loop
        report "inner i=" & integer'image(i);
      end loop;
      report "outer i=" & integer'image(i);
    end loop;
    report "variable i=" & integer'image(i);
    wait;
  end process;
end architecture;
