-- The twin of the top with session.do's commands: the leaf's port is fed
-- by a process with the values it takes, the frozen ones while a freeze
-- stands and at each release the actual's value that waited.
entity vhdl_port_refreeze is
end entity;

architecture tb of vhdl_port_refreeze is
  signal pv : bit := '0';
begin
  u: entity work.refreeze_leaf port map (p => pv);
  feed: process
  begin
    wait for 1 ns; pv <= '1';
    wait for 1 ns; pv <= '0';
    wait for 500 ps; pv <= '1';
    wait for 2 ns; pv <= '0';
    wait for 500 ps; pv <= '1';
    wait for 1 ns; pv <= '0';
    wait for 1500 ps; pv <= '1';
    wait for 3 ns; pv <= '0';
    wait for 700 ps; pv <= '1';
    wait for 800 ps; pv <= '0';
    wait;
  end process;
end architecture tb;
