-- An out port of an unresolved type whose actual has a driver of its own:
-- the design has two sources for one unresolved signal and must be refused.
entity md_inner is
  port (o : out integer);
end entity;

architecture rtl of md_inner is
begin
  o <= 1;
end architecture;

entity multiple_drivers is
end entity;

architecture tb of multiple_drivers is
  signal n : integer;
begin
  inst : entity work.md_inner port map (o => n);
  n <= 2;
end architecture;
