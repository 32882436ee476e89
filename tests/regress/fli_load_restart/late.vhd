-- A foreign architecture whose process loads stamp into its region at
-- 2 ns (fli_load.c).
entity late is
end entity;

architecture foreign of late is
  attribute kit_foreign : string;
  attribute kit_foreign of foreign : architecture is "late_init fli_load.so";
begin
end architecture;
