entity fail_range is
end entity;

architecture tb of fail_range is
  signal n : integer := 0;
begin
  stimulus : process
  begin
    n <= 3 after 2 ns, 9 after 5 ns;
    wait;
  end process;

  reader : process
    variable small : integer range 0 to 7;
  begin
    wait on n;
    small := n;
    report "small=" & integer'image(small);
  end process;
end architecture;
