-- The VHDL twin of the Verilog top: the same instance and connection.
library ieee;
use ieee.std_logic_1164.all;

entity top is
end entity;

architecture twin of top is
  signal io : std_logic;
begin
  e1: entity work.pull port map (io);
end architecture;
