-- The top of dep_leaf.vhd's ports: their actuals through conversions.
use work.dep_types.all;
entity vhdl_port_deposit is
end entity;

architecture tb of vhdl_port_deposit is
  function inv(v : tri) return tri is
  begin
    return not v;
  end function;
  function plus1(n : integer) return integer is
  begin
    return n + 1;
  end function;
  signal b : tri := "001";
  signal n : integer := 0;
begin
  u: entity work.dep_leaf port map (q => inv(b), r => plus1(n));
  process
  begin
    wait for 1 ns; b <= "111"; n <= 5;
    wait for 2 ns; b <= "101";
    wait for 2 ns; b <= "000"; n <= 7;
    wait;
  end process;
end architecture tb;
