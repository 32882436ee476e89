-- The all-VHDL twin of the foreign holder: cell instantiated under the
-- entity's name.
entity holder is
end entity;

architecture foreign of holder is
begin
  holder : entity work.cell;
end architecture;
