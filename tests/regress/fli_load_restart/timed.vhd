-- A cell with a delay generic of the SDF naming; it reports the value
-- it was given, in ps.
entity timed is
  generic (tpd_a_y : time := 1 ns);
end entity;

architecture rtl of timed is
begin
  process
  begin
    report "tpd_a_y=" & integer'image(tpd_a_y / 1 ps) & " ps";
    wait;
  end process;
end architecture;
