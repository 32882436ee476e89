-- The foreign architecture of fli_set.c.
entity setter is
end entity;

architecture foreign of setter is
  attribute kit_foreign : string;
  attribute kit_foreign of foreign : architecture is "set_init fli_set.so";
begin
end architecture;
