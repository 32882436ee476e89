-- The foreign architecture of fli_setin.c.
entity setin is
end entity;

architecture foreign of setin is
  attribute kit_foreign : string;
  attribute kit_foreign of foreign : architecture is "setin_init fli_setin.so";
begin
end architecture;
