-- A foreign architecture whose process loads probe into its region at
-- 2 ns (fli_run.c).
entity late is
end entity;

architecture foreign of late is
  attribute kit_foreign : string;
  attribute kit_foreign of foreign : architecture is "late_init fli_run.so";
begin
end architecture;
