-- The VHDL entity under the Verilog top: it drives its inout port 'Z' and
-- reports each event of the port after time 0 with the attributes seen
-- there, and samples them between the events from 6 ns on (times in ns).
library ieee;
use ieee.std_logic_1164.all;
entity iop is
  port (io : inout std_logic);
end entity;

architecture rtl of iop is
begin
  io <= 'Z';
  process (io)
  begin
    if now > 0 ns then
      report "io=" & std_logic'image(io) & " last=" & std_logic'image(io'last_value) &
        " event=" & boolean'image(io'event) & " since=" & integer'image(io'last_event / 1 ns);
    end if;
  end process;

  process
  begin
    wait for 6 ns;
    for n in 1 to 10 loop
      report "sample io=" & std_logic'image(io) & " last=" & std_logic'image(io'last_value) &
        " event=" & boolean'image(io'event) & " since=" & integer'image(io'last_event / 1 ns);
      wait for 3 ns;
    end loop;
    wait;
  end process;
end architecture;
