-- The top: its vector s is resolved from its own driver and mid's inout
-- port (the run keeps ports apart, -nocollapse), t from its own driver
-- ('1' from 3 ns) and mid's out port.
library ieee;
use ieee.std_logic_1164.all;

entity vl_port_modes is
end entity;

architecture mixed of vl_port_modes is
  signal s : std_logic_vector(1 downto 0) := "ZZ";
  signal t : std_logic := 'Z';
begin
  u: entity work.mid port map (p => s, q => t);
  process
  begin
    s <= "0Z";
    wait for 1 ns;
    report "s=" & std_logic'image(s(1)) & std_logic'image(s(0)) & " t=" & std_logic'image(t);
    wait for 2 ns;
    report "s=" & std_logic'image(s(1)) & std_logic'image(s(0)) & " t=" & std_logic'image(t);
    s <= "ZZ";
    t <= '1';
    wait for 2 ns;
    report "s=" & std_logic'image(s(1)) & std_logic'image(s(0)) & " t=" & std_logic'image(t);
    wait for 2 ns;
    report "t=" & std_logic'image(t);
    wait;
  end process;
end architecture mixed;
