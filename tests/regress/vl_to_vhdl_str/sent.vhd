-- The VHDL entity the Verilog top instantiates: it reports its string and
-- integer generics and drives its output from its input.
entity sent is
  generic (msg : string := "none"; n : integer := 0);
  port (i : in bit; o : out bit);
end entity;

architecture rtl of sent is
begin
  o <= not i;
  process
  begin
    report "msg=" & msg & " n=" & integer'image(n);
    wait;
  end process;
end architecture;
