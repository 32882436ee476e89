entity range_inner is
  port (n : in integer range 0 to 3);
end entity;

architecture rtl of range_inner is
begin
  process begin wait on n; report "n=" & integer'image(n); end process;
end architecture;

entity fail_port is
end entity;

architecture tb of fail_port is
  signal sn : integer range 4 to 7 := 4;
begin
  inst : entity work.range_inner port map (n => sn);
end architecture;
