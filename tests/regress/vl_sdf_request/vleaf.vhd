-- The VHDL entity under the Verilog top.
entity vleaf is
  port (i : in bit);
end entity;

architecture rtl of vleaf is
begin
  watch : process
  begin
    wait on i;
  end process;
end architecture;
