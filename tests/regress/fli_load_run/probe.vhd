-- The unit the foreign code loads: each of its processes reports its
-- first run, the one with a sensitivity list each later change of s too.
entity probe is
end entity;

architecture rtl of probe is
  signal s : bit := '0';
begin
  s <= '1' after 1 ns;

  process (s)
  begin
    report "probe s=" & bit'image(s);
  end process;

  process
  begin
    report "probe up";
    wait for 2 ns;
    report "probe later";
    wait;
  end process;
end architecture;
