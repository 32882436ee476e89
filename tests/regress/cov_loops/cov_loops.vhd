entity cov_loops is
end entity;

architecture rtl of cov_loops is
  signal clk   : bit := '0';
  signal total : integer := 0;
begin
  clock: process
  begin
    clk <= not clk after 5 ns;
    wait for 5 ns;
  end process;

  work: process (clk)
    variable acc : integer := 0;
  begin
    if clk = '1' then
      for i in 1 to 4 loop
        if i mod 2 = 0 then
          acc := acc + i;
        else
          acc := acc - 1;
        end if;
      end loop;
      total <= acc;
    else
      acc := acc + 1;
    end if;
  end process;

  watch: process (total)
  begin
    report "total=" & integer'image(total);
  end process;
end architecture;
