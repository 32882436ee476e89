-- A foreign architecture whose initialisation loads cell into its region
-- as u (fli_load.c).
entity holder is
end entity;

architecture foreign of holder is
  attribute kit_foreign : string;
  attribute kit_foreign of foreign : architecture is "holder_init fli_load.so";
begin
end architecture;
