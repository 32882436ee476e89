-- The VHDL entity the Verilog top instantiates: it drives its inout port
-- weakly low and reports the port's resolved value.
library ieee;
use ieee.std_logic_1164.all;

entity pull is
  port (io : inout std_logic);
end entity;

architecture rtl of pull is
begin
  io <= 'L';
  process
  begin
    wait for 1 ns;
    report "io=" & std_logic'image(io);
    wait;
  end process;
end architecture;
