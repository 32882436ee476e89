-- The design of the force sessions: a resolved bus with two drivers that
-- take turns, an unresolved std_ulogic, an integer and a vector, all
-- moved by a clock, and a process reporting them at every falling edge.
library ieee;
use ieee.std_logic_1164.all;

entity forces is
end entity;

architecture rtl of forces is
  signal clk : std_logic := '0';
  signal bus_line : std_logic;
  signal u : std_ulogic := '0';
  signal n : integer := 0;
  signal v : std_logic_vector(7 downto 0) := "00000001";
begin
  clock: process
  begin
    clk <= '1';
    wait for 5 ns;
    clk <= '0';
    wait for 5 ns;
  end process;

  -- '0' on even counts, '1' on odd ones.
  low: process (n)
  begin
    if n mod 2 = 0 then
      bus_line <= '0';
    else
      bus_line <= 'Z';
    end if;
  end process;

  high: process (n)
  begin
    if n mod 2 = 0 then
      bus_line <= 'Z';
    else
      bus_line <= '1';
    end if;
  end process;

  count: process (clk)
  begin
    if rising_edge(clk) then
      n <= n + 1;
      u <= not u;
      v(0) <= v(7);
      v(1) <= v(0);
      v(2) <= v(1);
      v(3) <= v(2);
      v(4) <= v(3);
      v(5) <= v(4);
      v(6) <= v(5);
      v(7) <= v(6);
    end if;
  end process;

  reporter: process (clk)
  begin
    if falling_edge(clk) then
      report "bus=" & std_logic'image(bus_line) & " u=" & std_ulogic'image(u) & " n=" & integer'image(n)
        & " v=" & std_logic'image(v(7)) & std_logic'image(v(6)) & std_logic'image(v(5))
        & std_logic'image(v(4)) & std_logic'image(v(3)) & std_logic'image(v(2))
        & std_logic'image(v(1)) & std_logic'image(v(0));
    end if;
  end process;
end architecture;
