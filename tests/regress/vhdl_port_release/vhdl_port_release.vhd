-- The top of the in port chain: mid's a, v and y are joined to s, b and
-- d as they stand, w, r, q and x through conversions of s, n, b and d.
-- The actuals change at 1 ns and 10 ns only.
library ieee;
use ieee.std_logic_1164.all;
use work.rel_types.all;
entity vhdl_port_release is
end entity;

architecture tb of vhdl_port_release is
  function weak(x : std_logic) return std_logic is
  begin
    if x = '0' then
      return 'L';
    elsif x = '1' then
      return 'H';
    end if;
    return x;
  end function;
  function plus1(k : integer) return integer is
  begin
    return k + 1;
  end function;
  function inv(x : tri) return tri is
  begin
    return not x;
  end function;
  function weak2(x : duo) return duo is
    variable r : duo;
  begin
    r(1) := weak(x(1));
    r(0) := weak(x(0));
    return r;
  end function;
  signal s : std_logic := '0';
  signal n : integer := 0;
  signal b : tri := "000";
  signal d : duo := "00";
begin
  m: entity work.rel_mid port map (a => s, w => weak(s), r => plus1(n), q => inv(b), v => b,
                                 x => weak2(d), y => d);
  process
  begin
    wait for 1 ns; s <= '1'; n <= 5; b <= "101"; d <= "11";
    wait for 9 ns; s <= '0'; n <= 7; b <= "010"; d <= "00";
    wait;
  end process;
end architecture tb;
