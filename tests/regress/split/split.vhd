library ieee;
use ieee.std_logic_1164.all;

entity split is
end entity;

architecture rtl of split is
  -- The kernel keeps this vector whole (one driver for all its bits) until
  -- a session names one of its elements.
  signal w : std_logic_vector(3 downto 0) := "0000";
begin
  shifter: process
  begin
    wait for 5 ns; w <= "0011";
    wait for 10 ns; w <= "0110";
    wait for 10 ns; w <= "1100";
    wait;
  end process;

  watcher: process
  begin
    wait on w;
    report "w(1)=" & std_logic'image(w(1));
    report "w(2)=" & std_logic'image(w(2));
  end process;
end architecture;
