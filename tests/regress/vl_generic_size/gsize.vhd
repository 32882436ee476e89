-- The VHDL entity the Verilog top instantiates: a constrained string
-- generic, reported at time zero.
entity gsize is
  generic (msg : string(1 to 5) := "none!");
  port (i : in bit; o : out bit);
end entity;

architecture rtl of gsize is
begin
  o <= not i;
  process
  begin
    report "msg=" & msg;
    wait;
  end process;
end architecture;
