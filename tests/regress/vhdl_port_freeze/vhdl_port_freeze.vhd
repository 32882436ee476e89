-- The top of freeze_leaf.vhd's ports: r and q through conversions of n
-- and b, v straight from b.
use work.frz_types.all;
entity vhdl_port_freeze is
end entity;

architecture tb of vhdl_port_freeze is
  function inv(x : tri) return tri is
  begin
    return not x;
  end function;
  function plus1(k : integer) return integer is
  begin
    return k + 1;
  end function;
  signal b : tri := "000";
  signal n : integer := 0;
begin
  u: entity work.freeze_leaf port map (r => plus1(n), q => inv(b), v => b);
  process
  begin
    wait for 1 ns; b <= "111"; n <= 5;
    wait for 2 ns; b <= "000"; n <= 7;
    wait for 2 ns; b <= "001"; n <= 9;
    wait for 2 ns; b <= "110"; n <= 2;
    wait;
  end process;
end architecture tb;
