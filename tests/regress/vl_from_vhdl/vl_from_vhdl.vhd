-- A VHDL top instantiating the Verilog module top (top.s, written from
-- design.txt) as a component: each port of the module takes the VHDL
-- actual of its name, and its parameter p the generic map's value.
-- twin/top.vhd is the module's VHDL twin, for GHDL's run.
entity vl_from_vhdl is
end entity;

architecture mixed of vl_from_vhdl is
  component top is
    generic (p : integer := 3);
    port (a : in bit; y : out bit; io : inout bit; pv : out bit_vector(3 downto 0));
  end component;
  signal a, y, io : bit := '0';
  signal pv : bit_vector(3 downto 0);
begin
  u: top generic map (p => 5) port map (a => a, y => y, io => io, pv => pv);
  process
  begin
    wait for 1 ns;
    report "y=" & bit'image(y) & " pv=" & bit'image(pv(3)) & bit'image(pv(2)) & bit'image(pv(1)) & bit'image(pv(0));
    a <= '1';
    wait for 1 ns;
    report "y=" & bit'image(y);
    wait;
  end process;
end architecture;
