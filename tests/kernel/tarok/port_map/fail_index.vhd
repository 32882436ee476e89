entity fail_index is
end entity;

architecture tb of fail_index is
  signal i : integer := 0;
  signal v : bit_vector(7 downto 0) := x"0F";
begin
  stimulus : process
  begin
    i <= 3 after 2 ns, 8 after 5 ns;
    wait;
  end process;

  reader : process
  begin
    wait on i;
    report "v(i)=" & bit'image(v(i));
  end process;
end architecture;
