-- An in port split into its elements whose value arrives whole (through a
-- conversion function of arrays): after each event the port's 'LAST_VALUE,
-- as a whole and of each element, is its value before that element's (or
-- the whole's) latest change, also for an element that did not change
-- with the latest event. The actual's own 'LAST_VALUE is shown beside it.
entity last_leaf is
  port (p : in bit_vector(1 downto 0));
end entity;

architecture rtl of last_leaf is
  function img(v : bit_vector(1 downto 0)) return string is
  begin
    return bit'image(v(1)) & bit'image(v(0));
  end function;
begin
  process (p)
  begin
    if now > 0 ns then
      report "p=" & img(p) & " last=" & img(p'last_value) &
             " p1last=" & bit'image(p(1)'last_value) & " p0last=" & bit'image(p(0)'last_value);
    end if;
  end process;
end architecture;

entity vhdl_port_last is
end entity;

architecture tb of vhdl_port_last is
  subtype pair is bit_vector(1 downto 0);
  function inv(v : pair) return pair is
  begin
    return not v;
  end function;
  signal s : pair := "11";
  function img(v : pair) return string is
  begin
    return bit'image(v(1)) & bit'image(v(0));
  end function;
begin
  u: entity work.last_leaf port map (p => inv(s));
  process (s)
  begin
    if now > 0 ns then
      report "s=" & img(s) & " last=" & img(s'last_value) &
             " s1last=" & bit'image(s(1)'last_value) & " s0last=" & bit'image(s(0)'last_value);
    end if;
  end process;
  process
  begin
    wait for 1 ns; s(0) <= '0';
    wait for 1 ns; s(1) <= '0';
    wait for 1 ns; s <= "11";
    wait for 1 ns; s(0) <= '0';
    wait for 1 ns; s <= "10";
    wait for 1 ns; s <= "01";
    wait for 1 ns; s(1) <= '1';
    wait;
  end process;
end architecture;
