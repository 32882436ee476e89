-- Elements of array signals driven apart: concurrent assignments to single
-- elements of an unresolved vector, elements of a std_logic_vector driven
-- by different processes (none of them drives the others with 'U'), and an
-- adder tree whose generate copies connect elements of an array signal to
-- the ports of their instances.
library ieee;
use ieee.std_logic_1164.all;

entity adder is
  port (clk : in bit; a, b : in integer; s : out integer := 0);
end entity;

architecture rtl of adder is
begin
  process (clk)
  begin
    if clk'event and clk = '1' then
      s <= a + b;
    end if;
  end process;
end architecture;

entity tree is
  port (clk : in bit; x : in integer; total : out integer);
end entity;

architecture gen of tree is
  type int_array is array (1 to 15) of integer;
  signal t : int_array := (others => 0);
begin
  nodes: for i in 1 to 7 generate
    u: entity work.adder port map (clk, t(2 * i), t(2 * i + 1), t(i));
  end generate;
  leaves: for i in 8 to 15 generate
    t(i) <= x + i;
  end generate;
  total <= t(1);
end architecture;

library ieee;
use ieee.std_logic_1164.all;

entity vhdl_elements is
end entity;

architecture tb of vhdl_elements is
  signal clk : bit := '0';
  signal x, total : integer := 0;
  signal v : bit_vector(2 downto 0) := "000";
  signal a : bit := '0';
  signal l : std_logic_vector(3 downto 0);
begin
  clk <= not clk after 5 ns when now < 60 ns;
  dut: entity work.tree port map (clk, x, total);

  a <= '1' after 3 ns, '0' after 7 ns;
  v(0) <= a;
  v(2) <= not a after 1 ns;

  one: process
  begin
    l(0) <= '1';
    wait for 2 ns;
    l(0) <= 'Z';
    wait;
  end process;
  two: process
  begin
    l(3) <= '0' after 1 ns;
    l(1) <= 'H';
    wait;
  end process;

  count: process (clk)
  begin
    if clk = '1' then
      x <= x + 1;
      report "total=" & integer'image(total);
    end if;
  end process;

  watch_v: process (v)
  begin
    report "v=" & bit'image(v(2)) & bit'image(v(1)) & bit'image(v(0));
  end process;

  watch_l: process (l)
  begin
    report "l=" & std_logic'image(l(3)) & std_logic'image(l(2)) & std_logic'image(l(1)) & std_logic'image(l(0));
  end process;
end architecture;
