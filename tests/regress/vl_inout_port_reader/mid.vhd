-- An entity whose inout port is only read below it, by a Verilog input:
-- its own driver stays 'Z', so the port adds nothing to its actual.
library ieee;
use ieee.std_logic_1164.all;

entity mid is
  port (p : inout std_logic);
end entity;

architecture rtl of mid is
  component top is
    port (a : in std_logic);
  end component;
begin
  p <= 'Z';
  u2: top port map (a => p);
end architecture;
