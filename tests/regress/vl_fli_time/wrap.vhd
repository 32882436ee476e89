-- The VHDL entity under the Verilog top: its clock and holder instances
-- and a report of each change of the clock's output.
entity wrap is
end entity;

architecture rtl of wrap is
  signal t : integer := 0;
begin
  c : entity work.clock(foreign) port map (t => t);
  h : entity work.holder(foreign);

  process (t)
  begin
    if now > 0 ns then
      report "t=" & integer'image(t);
    end if;
  end process;
end architecture;
