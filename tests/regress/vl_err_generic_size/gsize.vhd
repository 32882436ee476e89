-- The VHDL entity the Verilog top instantiates: a constrained string
-- generic.
entity gsize is
  generic (msg : string(1 to 5) := "none!");
  port (i : in bit; o : out bit);
end entity;

architecture rtl of gsize is
begin
  o <= not i;
end architecture;
