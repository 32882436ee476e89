-- A top with inputs and outputs only: the round trip of the writer's
-- -direction file and the replay of the Verilog twin's stimulus.
library ieee;
use ieee.std_logic_1164.all;

entity vcd_read_rt is
  port (a : in  std_logic;
        v : in  std_logic_vector(3 downto 0);
        b : in  bit;
        y : out std_logic;
        q : out std_logic_vector(1 downto 0));
end entity;

architecture rtl of vcd_read_rt is
begin
  y <= a xor v(0);
  q(1) <= v(3) and v(2);
  q(0) <= '1' when b = '1' else v(1);
end architecture;
