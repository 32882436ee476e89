-- In ports whose values arrive through conversion functions; foreign code
-- (fli_setin.c) gives them input values at 2 ns, and session.do releases
-- r and q and deposits into m after that. q is split into its elements,
-- each with its 'LAST_VALUE.
entity setin_leaf is
  port (r : in integer; m : in integer; q : in bit_vector(1 downto 0));
end entity;

architecture rtl of setin_leaf is
begin
  process (r)
  begin
    report "r=" & integer'image(r) & " last=" & integer'image(r'last_value);
  end process;
  process (m)
  begin
    report "m=" & integer'image(m) & " last=" & integer'image(m'last_value);
  end process;
  process (q)
  begin
    if now > 0 ns then
      report "q=" & bit'image(q(1)) & bit'image(q(0)) & " q1last=" & bit'image(q(1)'last_value) &
             " q0last=" & bit'image(q(0)'last_value);
    end if;
  end process;
end architecture;
