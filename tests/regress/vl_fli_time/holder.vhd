-- A foreign architecture whose initialisation loads cell into its region
-- under the holder's own entity name (fli_clock.c).
entity holder is
end entity;

architecture foreign of holder is
  attribute kit_foreign : string;
  attribute kit_foreign of foreign : architecture is "holder_init fli_clock.so";
begin
end architecture;
