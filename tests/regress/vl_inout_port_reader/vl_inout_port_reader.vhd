-- The top drives s '1', then 'Z', then '0'; mid's inout port (a signal of
-- its own: the run keeps ports apart, -nocollapse) contributes 'Z'
-- throughout, so s must follow its own driver each time.
library ieee;
use ieee.std_logic_1164.all;

entity vl_inout_port_reader is
end entity;

architecture mixed of vl_inout_port_reader is
  signal s : std_logic := 'Z';
begin
  u: entity work.mid port map (p => s);
  process
  begin
    wait for 1 ns;
    s <= '1';
    wait for 1 ns;
    report "s=" & std_logic'image(s);
    s <= 'Z';
    wait for 1 ns;
    report "s=" & std_logic'image(s);
    s <= '0';
    wait for 1 ns;
    report "s=" & std_logic'image(s);
    wait;
  end process;
end architecture;
