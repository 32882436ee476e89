-- The VHDL entity under the Verilog top: one named process, so the walk
-- lists an architecture region with its process below a module.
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
