-- numeric_std: an unsigned counter with a load value from to_unsigned,
-- a signal whose initial value is a call of to_signed,
-- signed arithmetic, comparisons with naturals and with vectors, resize,
-- to_integer, abs and unary minus of signed, std_match, and conversions between
-- unsigned and std_logic_vector.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity vhdl_numeric is
end entity;

architecture test of vhdl_numeric is
  signal clk : std_logic := '0';
  signal count : unsigned(3 downto 0) := "1100";
  signal start : signed(7 downto 0) := to_signed(-100, 8);
  signal bus_out : std_logic_vector(3 downto 0) := "0000";
begin
  clk <= not clk after 5 ns when now < 100 ns;

  counter: process (clk)
  begin
    if rising_edge(clk) then
      if count = 15 then
        count <= to_unsigned(9, 4);
      else
        count <= count + 1;
      end if;
    end if;
  end process;

  bus_out <= std_logic_vector(count);

  watch: process (bus_out)
    variable u : unsigned(3 downto 0);
  begin
    u := unsigned(bus_out);
    report "count=" & integer'image(to_integer(u)) & " lt10=" & boolean'image(u < 10)
      & " ge_vec=" & boolean'image(u >= unsigned'("1010"));
  end process;

  arith: process
    variable a, b : signed(7 downto 0);
    variable w : unsigned(7 downto 0);
    variable p : unsigned(7 downto 0);
  begin
    a := to_signed(-20, 8);
    b := to_signed(7, 8);
    report "signed " & integer'image(to_integer(a + b)) & " " & integer'image(to_integer(a - b))
      & " " & integer'image(to_integer(a / b)) & " " & integer'image(to_integer(a rem b))
      & " " & integer'image(to_integer(a mod b)) & " " & boolean'image(a < b);
    report "unary " & integer'image(to_integer(abs a)) & " " & integer'image(to_integer(-a))
      & " " & integer'image(to_integer(-b + a));
    report "start " & integer'image(to_integer(start)) & " " & integer'image(to_integer(start + b));
    report "match " & boolean'image(std_match(a, "11101100")) & " " & boolean'image(std_match(b, a))
      & " " & boolean'image(std_match(unsigned'("10-1"), "1011")) & " " & boolean'image(std_match('H', '1'))
      & " " & boolean'image(std_match('0', 'H'));
    w := resize(unsigned'("1011"), 8);
    p := unsigned'("0011") * unsigned'("0101");
    report "unsigned " & integer'image(to_integer(w)) & " " & integer'image(to_integer(p))
      & " " & integer'image(to_integer(w - 20)) & " " & boolean'image(w = 11);
    wait;
  end process;
end architecture;
