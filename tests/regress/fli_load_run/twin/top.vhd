-- The twin of the top: the probe of the -foreign function an instance.
entity top is
end entity;

architecture rtl of top is
begin
  l : entity work.late(foreign);
  e : entity work.probe;
end architecture;
