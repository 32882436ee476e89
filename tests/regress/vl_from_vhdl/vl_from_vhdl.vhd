-- A VHDL top instantiating the Verilog module top (top.s, written from
-- design.txt) as a component: each port of the module is to take the
-- VHDL actual of its name.
entity vl_from_vhdl is
end entity;

architecture mixed of vl_from_vhdl is
  component top is
    port (a : in bit; y : out bit; io : inout bit);
  end component;
  signal a, y, io : bit := '0';
begin
  u: top port map (a => a, y => y, io => io);
  process
  begin
    a <= '1';
    wait for 1 ns;
    report "y=" & bit'image(y);
    wait;
  end process;
end architecture;
