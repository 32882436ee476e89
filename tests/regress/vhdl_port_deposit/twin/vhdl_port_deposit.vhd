-- The twin of the top with session.do's commands: the leaf's ports are fed
-- by a process with the converted actuals at each event of theirs, the
-- deposits of 4 ns standing until the actuals' next event, and the
-- whole of q deposited at 6 ns.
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
  signal qv : tri := "110";
  signal rv : integer := 1;
begin
  u: entity work.dep_leaf port map (q => qv, r => rv);
  process
  begin
    wait for 1 ns; b <= "111"; n <= 5;
    wait for 2 ns; b <= "101";
    wait for 2 ns; b <= "000"; n <= 7;
    wait;
  end process;
  feed: process
  begin
    wait on b, n for 4 ns - now;
    if b'event then qv <= inv(b); end if;
    if n'event then rv <= plus1(n); end if;
    if now = 4 ns and not (b'event or n'event) then
      qv(2) <= '1';
      rv <= 1;
    end if;
    if now >= 4 ns then
      wait on b, n;
      qv <= inv(b);
      rv <= plus1(n);
      wait for 1 ns;
      qv <= "101";
      wait;
    end if;
  end process;
end architecture tb;
