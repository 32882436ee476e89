-- The twin of the late loader: probe's processes as they run when loaded
-- at 2 ns, each starting then.
entity late is
end entity;

architecture foreign of late is
  signal s : bit := '0';
begin
  process
  begin
    wait for 2 ns;
    s <= '1' after 1 ns;
    wait;
  end process;

  process
  begin
    wait for 2 ns;
    loop
      report "probe s=" & bit'image(s);
      wait on s;
    end loop;
  end process;

  process
  begin
    wait for 2 ns;
    report "probe up";
    wait for 2 ns;
    report "probe later";
    wait;
  end process;
end architecture;
