-- The entity model: a clock, a reset, integer, bit and std_logic inputs, a
-- std_logic_vector and a record input; integer, bit and vector outputs and
-- a resolved inout bus.
library ieee;
use ieee.std_logic_1164.all;
use work.model_types.all;

entity model is
  port (clk : in bit; rst : in bit; n : in integer; b : in bit; sl : in std_logic;
        v : in std_logic_vector(3 downto 0); r : in pair;
        cnt : out integer := 0; q_in : out bit := '0'; q_tr : out bit := '0';
        vo : out std_logic_vector(3 downto 0) := "0000"; bus_io : inout std_logic := 'Z');
end entity;
