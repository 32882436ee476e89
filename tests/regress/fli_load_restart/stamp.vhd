-- The unit the late loader loads as the simulation runs: it reports only
-- when it runs at time 0, so only when it is elaborated with the design.
entity stamp is
end entity;

architecture rtl of stamp is
begin
  process
  begin
    if now = 0 ns then
      report "stamp at 0";
    end if;
    wait;
  end process;
end architecture;
