entity sens_resume is
end entity;

architecture rtl of sens_resume is
  signal clk : bit := '0';
begin
  clock: process
  begin
    wait for 5 ns;
    clk <= not clk;
    if now >= 20 ns then
      wait;
    end if;
  end process;

  edges: process (clk)
    variable n : integer := 0;
  begin
    if clk = '1' then
      n := n + 1;
      report "rise n=" & integer'image(n);
    else
      n := n + 10;
    end if;
  end process;
end architecture;
