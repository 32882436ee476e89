-- The top whose ports a VCD file drives: std_logic, vector and bit inputs,
-- an inout the design leaves alone (io), one it drives itself (w) and
-- one it drives with whatever the input c holds (t).
library ieee;
use ieee.std_logic_1164.all;

entity vcd_read is
  port (a  : in    std_logic;
        v  : in    std_logic_vector(3 downto 0);
        b  : in    bit;
        n  : in    integer;
        io : inout std_logic;
        w  : inout std_logic;
        y  : out   std_logic;
        c  : in    std_logic;
        t  : inout std_logic);
end entity;

architecture rtl of vcd_read is
  signal inner : std_logic;
begin
  y <= a xor v(0);
  w <= a xor v(0);
  t <= c;
  blk : block
  begin
  end block;
end architecture;
