-- std_logic_1164: a resolved bus driven by three processes with 'Z',
-- '0', '1', 'L' and 'H'; the logical operators on std_logic and on
-- std_logic_vector; rising_edge and falling_edge; To_X01 and To_bit.
library ieee;
use ieee.std_logic_1164.all;

entity vhdl_stdlogic is
end entity;

architecture test of vhdl_stdlogic is
  signal bus_line : std_logic := 'Z';
  signal clk : std_logic := '0';
  signal vec : std_logic_vector(3 downto 0) := "ZZZZ";
  signal edges : integer := 0;
begin
  drive1: process
  begin
    bus_line <= 'Z';
    wait for 10 ns;
    bus_line <= '1';
    wait for 10 ns;
    bus_line <= 'Z';
    wait for 20 ns;
    bus_line <= 'H';
    wait;
  end process;

  drive2: process
  begin
    bus_line <= 'Z';
    wait for 15 ns;
    bus_line <= '0';
    wait for 10 ns;
    bus_line <= 'L';
    wait for 10 ns;
    bus_line <= 'Z';
    wait;
  end process;

  drive3: process
  begin
    vec <= "01ZX";
    wait for 5 ns;
    vec(0) <= '1';
    wait;
  end process;

  vec <= "Z1Z0" after 30 ns;

  show: process (bus_line)
  begin
    report "bus=" & std_logic'image(bus_line) & " x01=" & std_logic'image(to_x01(bus_line))
      & " bit=" & bit'image(to_bit(bus_line));
  end process;

  show_vec: process (vec)
  begin
    report "vec=" & std_logic'image(vec(3)) & std_logic'image(vec(2)) & std_logic'image(vec(1))
      & std_logic'image(vec(0));
  end process;

  clock: process
  begin
    for i in 1 to 4 loop
      clk <= '1';
      wait for 3 ns;
      clk <= '0';
      wait for 3 ns;
    end loop;
    clk <= 'H';
    wait for 3 ns;
    clk <= 'L';
    wait;
  end process;

  edge: process (clk)
  begin
    if rising_edge(clk) then
      edges <= edges + 1;
      report "rising " & integer'image(edges);
    elsif falling_edge(clk) then
      report "falling";
    end if;
  end process;

  ops: process
    constant vals : std_logic_vector(0 to 8) := "UX01ZWLH-";
    variable a, b : std_logic_vector(3 downto 0);
  begin
    for i in vals'range loop
      report "ops " & std_logic'image(vals(i)) & ": and1=" & std_logic'image(vals(i) and '1')
        & " or0=" & std_logic'image(vals(i) or '0') & " xorH=" & std_logic'image(vals(i) xor 'H')
        & " nandU=" & std_logic'image(vals(i) nand 'U') & " not=" & std_logic'image(not vals(i));
    end loop;
    a := "01XZ";
    b := "0011";
    a := (a and b) or (not b);
    report "vector " & std_logic'image(a(3)) & std_logic'image(a(2)) & std_logic'image(a(1))
      & std_logic'image(a(0));
    wait;
  end process;
end architecture;
