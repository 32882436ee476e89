-- The twin of the top with the foreign code and session.do: the leaf's
-- ports are fed by a process with plus1(n) and inv(b) at each event of
-- theirs, with the input values at 2 ns and with the deposit into m at
-- 3 ns.
entity fli_input_value is
end entity;

architecture tb of fli_input_value is
  subtype pair is bit_vector(1 downto 0);
  function plus1(k : integer) return integer is
  begin
    return k + 1;
  end function;
  function inv(x : pair) return pair is
  begin
    return not x;
  end function;
  signal n : integer := 0;
  signal b : pair := "00";
  signal rv : integer := 1;
  signal mv : integer := 1;
  signal qv : pair := "11";
begin
  u: entity work.setin_leaf port map (r => rv, m => mv, q => qv);
  process
  begin
    wait for 1 ns; n <= 5; b <= "10";
    wait for 4 ns; n <= 7; b <= "11";
    wait;
  end process;
  feed: process
  begin
    wait on n;
    rv <= plus1(n); mv <= plus1(n); qv <= inv(b);
    wait for 1 ns;
    rv <= 9; mv <= 9; qv <= "10";
    wait for 1 ns;
    mv <= 6;
    wait on n;
    rv <= plus1(n); mv <= plus1(n); qv <= inv(b);
    wait;
  end process;
end architecture;
