-- The VHDL entity the Verilog top instantiates: a string generic.
entity gbad is
  generic (msg : string := "none");
  port (i : in bit; o : out bit);
end entity;

architecture rtl of gbad is
begin
  o <= not i;
end architecture;
