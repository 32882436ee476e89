-- The VHDL twin of the Verilog module top, for GHDL's run of the design.
entity top is
  generic (p : integer := 3);
  port (a : in bit; y : out bit; io : inout bit; pv : out bit_vector(3 downto 0));
end entity;

architecture twin of top is
begin
  y <= a;
  pv <= (3 => bit'val((p / 8) mod 2), 2 => bit'val((p / 4) mod 2), 1 => bit'val((p / 2) mod 2),
         0 => bit'val(p mod 2));
end architecture;
