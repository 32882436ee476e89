-- The VHDL entity the Verilog top instantiates: it reports its generics
-- and, a little later, its input, and drives its output from it.
entity ent is
  generic (n : integer := 0; t : time);
  port (i : in bit; o : out bit);
end entity;

architecture rtl of ent is
begin
  o <= not i;
  process
  begin
    report "n=" & integer'image(n) & " t=" & time'image(t);
    wait for t;
    report "i=" & bit'image(i) & " o=" & bit'image(o);
    wait;
  end process;
end architecture;
