-- Elements of a vector chosen by a generic: a concurrent assertion reading
-- v(n) and a process sensitive to v(n + 1) wake only on their element's
-- changes, each instance with its own n; an instance inside connects the
-- element v(n + 2) to its port.
entity probe is
  port (x : in bit);
end entity;
architecture a of probe is
begin
  process (x)
  begin
    report "probe " & bit'image(x);
  end process;
end architecture;

entity inner is
  generic (n : integer := 1);
end entity;
architecture a of inner is
  signal v : bit_vector(0 to 4) := "00000";
begin
  v <= "01000" after 2 ns, "01100" after 4 ns, "11100" after 6 ns, "11110" after 8 ns;
  assert v(n) = '0' report "v(" & integer'image(n) & ") is 1" severity warning;
  p: entity work.probe port map (x => v(n + 2));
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
