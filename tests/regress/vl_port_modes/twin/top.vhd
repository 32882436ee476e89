-- The VHDL twin of the Verilog module top, for GHDL's run of the design.
library ieee;
use ieee.std_logic_1164.all;

entity top is
  port (a : in std_logic_vector(1 downto 0); b : in std_logic);
end entity;

architecture twin of top is
begin
end architecture;
