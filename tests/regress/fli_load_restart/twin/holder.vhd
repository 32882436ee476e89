-- The all-VHDL twin of the foreign holder: cell instantiated as u.
entity holder is
end entity;

architecture foreign of holder is
begin
  u : entity work.cell;
end architecture;
