-- Aliases: of a whole signal, of a signal's element, of a variable and of
-- a constant, read and assigned through the alias; a concurrent
-- assignment that reads a signal through an alias of one of its elements.
entity vhdl_alias is
end entity;

architecture test of vhdl_alias is
  signal v : bit_vector(7 downto 0) := x"0F";
  alias top_bit : bit is v(7);
  alias whole : bit_vector(7 downto 0) is v;
  constant limit : integer := 12;
  alias max_count : integer is limit;
  signal copy : bit := '0';
begin
  copy <= top_bit;

  process
    variable n : integer := 3;
    alias m : integer is n;
  begin
    m := m + max_count;
    whole <= x"F0";
    wait for 1 ns;
    report "n=" & integer'image(n) & " top=" & bit'image(top_bit) & " low=" & bit'image(whole(0))
      & " copy=" & bit'image(copy);
    whole(7) <= '0';
    wait for 1 ns;
    report "top=" & bit'image(top_bit) & " copy=" & bit'image(copy);
    wait;
  end process;
end architecture;
