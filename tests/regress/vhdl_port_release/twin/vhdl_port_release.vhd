-- The twin of the top with session.do's commands: mid's ports are fed by
-- a process with the values inner's ports take, the actuals' (converted
-- for w, r, q and x) where nothing is forced and the forced values where
-- something is.
library ieee;
use ieee.std_logic_1164.all;
use work.rel_types.all;
entity vhdl_port_release is
end entity;

architecture tb of vhdl_port_release is
  signal av : std_logic := '0';
  signal wv : std_logic := 'L';
  signal rv : integer := 1;
  signal qv : tri := "111";
  signal vv : tri := "000";
  signal xv : duo := "LL";
  signal yv : duo := "00";
begin
  m: entity work.rel_mid port map (a => av, w => wv, r => rv, q => qv, v => vv, x => xv, y => yv);
  process
  begin
    wait for 1 ns; av <= '1'; wv <= 'H'; rv <= 6; qv <= "010"; vv <= "101"; xv <= "HH"; yv <= "11";
    wait for 1 ns; av <= '0'; wv <= '0'; rv <= 42; qv <= "000"; vv <= "100"; xv <= "H0"; yv <= "01";
    wait for 2 ns; av <= '1'; wv <= 'H'; rv <= 6; qv <= "010"; vv <= "101"; xv <= "HH"; yv <= "11";
    wait for 2 ns; av <= '0'; wv <= 'L'; qv <= "011";
    wait for 1 ns; av <= '1'; wv <= 'H'; qv <= "010";
    wait for 1 ns; wv <= '1'; xv <= "H1"; yv <= "Z1";
    wait for 2 ns; av <= '0'; wv <= 'L'; rv <= 8; qv <= "101"; vv <= "010"; xv <= "LL"; yv <= "00";
    wait for 1 ns; wv <= 'X'; xv <= "LX"; yv <= "X0";
    wait for 1 ns; wv <= 'L'; xv <= "LL"; yv <= "00";
    wait;
  end process;
end architecture tb;
