-- The twin of the top with session.do's commands: the leaf's ports are fed
-- by a process with the values the ports take, the actuals' (converted for
-- r and q) where nothing is frozen and the frozen values where something
-- is, the release of 6 ns giving back the actuals' values of 5 ns.
use work.frz_types.all;
entity vhdl_port_freeze is
end entity;

architecture tb of vhdl_port_freeze is
  signal rv : integer := 1;
  signal qv : tri := "111";
  signal vv : tri := "000";
begin
  u: entity work.freeze_leaf port map (r => rv, q => qv, v => vv);
  feed: process
  begin
    wait for 1 ns; rv <= 6; qv <= "000"; vv <= "111";
    wait for 1 ns; rv <= 1; qv <= "010"; vv <= "110";
    wait for 1 ns; qv <= "111"; vv <= "000";
    wait for 1 ns; rv <= 3; qv <= "101";
    wait for 1 ns; qv <= "100";
    wait for 1 ns; rv <= 10; qv <= "110"; vv <= "001";
    wait for 1 ns; rv <= 3; qv <= "001"; vv <= "110";
    wait;
  end process;
end architecture tb;
