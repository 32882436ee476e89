-- The VHDL twin of the Verilog top: the same instances, values and
-- connections.
entity top is
end entity;

architecture twin of top is
  signal one : bit := '1';
  signal o1, o2, o3 : bit := '0';
begin
  e1: entity work.sent generic map ("hello", 5) port map (one, o1);
  e2: entity work.sent generic map (msg => "a_longer_text") port map (o => o2, i => one);
  e3: entity work.sent port map (one, o3);
end architecture;
