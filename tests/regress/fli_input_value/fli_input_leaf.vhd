-- Two in ports whose values arrive through conversion functions; foreign
-- code (fli_setin.c) gives both an input value at 2 ns, and session.do
-- releases one and deposits into the other after that.
entity setin_leaf is
  port (r : in integer; m : in integer);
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
end architecture;
