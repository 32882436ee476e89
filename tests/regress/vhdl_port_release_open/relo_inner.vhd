-- Ports with no actual: o and k are mapped open in the top and keep their
-- defaults until something forces them; p has a constant actual. Each
-- event is reported with the value before.
entity relo_inner is
  port (o : in bit := '1'; k : in integer := 3; p : in bit := '0');
end entity;

architecture rtl of relo_inner is
begin
  process (o)
  begin
    report "o=" & bit'image(o) & " last=" & bit'image(o'last_value);
  end process;
  process (k)
  begin
    report "k=" & integer'image(k) & " last=" & integer'image(k'last_value);
  end process;
  process (p)
  begin
    report "p=" & bit'image(p) & " last=" & bit'image(p'last_value);
  end process;
end architecture rtl;
