-- An inout port of an unresolved vector type, kept apart from its actual
-- and made of element signals from the start (-nocollapse -noatomic),
-- that the leaf drives itself; each report shows the port's value and
-- 'LAST_VALUE at its events.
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
    wait for 2 ns; p <= "00";
    wait for 3 ns; p <= "11";
    wait for 3 ns; p <= "01";
    wait;
  end process;
  process (p)
  begin
    report "p=" & img(p) & " last=" & img(p'last_value);
  end process;
end architecture;
