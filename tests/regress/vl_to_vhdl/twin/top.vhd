-- The VHDL twin of the Verilog top: the same instances, values and
-- connections.
entity top is
end entity;

architecture twin of top is
  signal one : bit := '1';
  signal zero, o1, o2 : bit := '0';
begin
  e1: entity work.ent generic map (7, 2.5 ns) port map (one, o1);
  e2: entity work.ent generic map (n => -3, t => 0.75 ns) port map (o => o2, i => zero);
end architecture;
