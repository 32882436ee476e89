-- Packages as units: a user package (a_pkg.vhd) and std_logic_1164, whose
-- types the top and its instance (b_stage.vhd) both use; values of those
-- types cross the instance's ports.
library ieee;
use ieee.std_logic_1164.all;
use work.shared_pkg.all;

entity vhdl_packages is
end entity;

architecture test of vhdl_packages is
  signal mode, seen : mode_t := idle;
  signal data, echo : byte_t := "10100101";
  signal last : entry_t := (mode => hold, count => start_count, flags => "11");
begin
  u : entity work.stage port map (mode => mode, data => data, echo => echo, seen => seen);

  process
  begin
    for i in 1 to 5 loop
      wait for 10 ns;
      mode <= next_mode(mode);
      data <= not data;
      data(0) <= data(7);
    end loop;
    wait;
  end process;

  process (seen, echo)
  begin
    report "top seen " & mode_t'image(seen) & " echo(0) " & std_logic'image(echo(0)) &
           " last " & mode_t'image(last.mode) & " " & integer'image(last.count);
  end process;
end architecture;
