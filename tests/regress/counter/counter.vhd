entity counter is
end entity;

architecture rtl of counter is
  signal clk   : bit := '0';
  signal count : integer := 0;
begin
  clock: process
  begin
    clk <= not clk after 5 ns;
    wait for 5 ns;
  end process;

  incr: process (clk)
  begin
    if clk = '1' then
      count <= count + 1;
    end if;
  end process;

  reporter: process
  begin
    wait on count;
    report "count=" & integer'image(count);
  end process;
end architecture;
