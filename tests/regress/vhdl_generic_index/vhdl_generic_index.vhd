-- Elements of a vector chosen by a generic: a concurrent assertion reading
-- v(n) and a process sensitive to v(n + 1) wake only on their element's
-- changes, each instance with its own n.
entity inner is
  generic (n : integer := 1);
end entity;
architecture a of inner is
  signal v : bit_vector(0 to 3) := "0000";
begin
  v <= "0100" after 2 ns, "0110" after 4 ns, "1110" after 6 ns;
  assert v(n) = '0' report "v(" & integer'image(n) & ") is 1" severity warning;
  process (v(n + 1))
  begin
    report "wake " & integer'image(n) & " " & bit'image(v(n + 1));
  end process;
end architecture;

entity vhdl_generic_index is
end entity;
architecture tb of vhdl_generic_index is
begin
  u1: entity work.inner generic map (1);
  u2: entity work.inner generic map (n => 2);
end architecture;
