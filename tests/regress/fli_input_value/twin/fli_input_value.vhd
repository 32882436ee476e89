-- The twin of the top with the foreign code and session.do: the leaf's
-- ports are fed by a process with plus1(n) at each event of n, with 9 at
-- 2 ns and with the deposit into m at 3 ns.
entity fli_input_value is
end entity;

architecture tb of fli_input_value is
  function plus1(k : integer) return integer is
  begin
    return k + 1;
  end function;
  signal n : integer := 0;
  signal rv : integer := 1;
  signal mv : integer := 1;
begin
  u: entity work.setin_leaf port map (r => rv, m => mv);
  process
  begin
    wait for 1 ns; n <= 5;
    wait for 4 ns; n <= 7;
    wait;
  end process;
  feed: process
  begin
    wait on n;
    rv <= plus1(n); mv <= plus1(n);
    wait for 1 ns;
    rv <= 9; mv <= 9;
    wait for 1 ns;
    mv <= 6;
    wait on n;
    rv <= plus1(n); mv <= plus1(n);
    wait;
  end process;
end architecture;
