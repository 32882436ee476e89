-- The VHDL twin of the Verilog top.
entity top is
end entity;

architecture twin of top is
begin
  w : entity work.wrap;
end architecture;
