-- The all-VHDL twin of the foreign clock: the same transactions at the
-- same times, each value the time in fs.
architecture foreign of clock is
begin
  process
  begin
    wait for 3 ns;
    t <= now / 1 fs;
    wait for 4 ns;
    t <= now / 1 fs;
    t <= transport (now + 2 ns) / 1 fs after 2 ns;
    wait;
  end process;
end architecture;
