-- A guarded block (VHDL-2008: GHDL writes the tree of a guarded block only
-- under that standard): GUARD from a clock edge, guarded assignments that
-- latch and register, an unguarded one beside them, GUARD read by a
-- process.
entity vhdl_guarded is
end entity;

architecture test of vhdl_guarded is
  signal clk : bit := '0';
  signal en : bit := '1';
  signal d, q, latch, copy : integer := 0;
begin
  clk <= not clk after 5 ns when now < 60 ns;
  d <= d + 1 after 3 ns when now < 60 ns;
  en <= '0' after 32 ns;

  reg : block (clk = '1' and not clk'stable)
  begin
    q <= guarded d;
    copy <= d;
  end block;

  lat : block (clk = '1' and en = '1')
  begin
    latch <= guarded d * 10;
    process (guard)
    begin
      report "lat guard=" & boolean'image(guard);
    end process;
  end block;

  process (q, latch)
  begin
    report "q=" & integer'image(q) & " latch=" & integer'image(latch) & " copy=" & integer'image(copy);
  end process;
end architecture;
