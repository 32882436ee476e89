-- The twin of the top: the SDF file's delay as a generic map.
entity top is
end entity;

architecture rtl of top is
begin
  h : entity work.holder(foreign);
  l : entity work.late(foreign);
  v : entity work.timed generic map (tpd_a_y => 4 ns);
end architecture;
