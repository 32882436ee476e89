-- The VHDL entity under the Verilog top: it drives its inout port with
-- strong and weak values between the register's changes and reports each
-- event of the port from 2 ns on, with its last value.
library ieee;
use ieee.std_logic_1164.all;
entity iob is
  port (io : inout std_logic);
end entity;

architecture rtl of iob is
begin
  process
  begin
    io <= 'Z';
    wait for 3 ns; io <= '1';
    wait for 4 ns; io <= 'L';
    wait for 4 ns; io <= 'H';
    wait for 4 ns; io <= '0';
    wait for 4 ns; io <= 'H';
    wait for 4 ns; io <= '0';
    wait for 4 ns; io <= 'W';
    wait for 4 ns; io <= 'Z';
    wait;
  end process;

  process (io)
  begin
    if now >= 2 ns then
      report "io=" & std_logic'image(io) & " last=" & std_logic'image(io'last_value);
    end if;
  end process;
end architecture;
