-- A VHDL top instantiating the Verilog UDP and2 (and2.s) as a component:
-- a UDP cannot be instantiated from VHDL.
entity vl_err_udp_vhdl is
end entity;

architecture mixed of vl_err_udp_vhdl is
  component and2 is
    port (o : out bit; i0, i1 : in bit);
  end component;
  signal a, y : bit := '0';
begin
  g: and2 port map (y, a, a);
end architecture;
