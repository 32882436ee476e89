-- The twin of the leaf with session.do's commands: the port takes the
-- leaf's values where nothing is frozen and the frozen values where
-- something is (p(1) from 2 ns to 5 ns, p(0) from 7 ns to 10 ns); the
-- refused forces change nothing.
entity pc_leaf is
  port (p : inout bit_vector(1 downto 0));
end entity;

architecture rtl of pc_leaf is
  function img(x : bit_vector(1 downto 0)) return string is
  begin
    return bit'image(x(1)) & bit'image(x(0));
  end function;
begin
  process
  begin
    p <= "00";
    wait for 1 ns; p <= "01";
    wait for 1 ns; p <= "11";
    wait for 1 ns; p <= "10";
    wait for 2 ns; p <= "00";
    wait for 1 ns; p <= "11";
    wait for 1 ns; p <= "10";
    wait for 2 ns; p <= "00";
    wait for 1 ns; p <= "01";
    wait;
  end process;
  process (p)
  begin
    report "p=" & img(p) & " last=" & img(p'last_value);
  end process;
end architecture;
