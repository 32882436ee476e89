-- The foreign architecture of fli_sub_probe.c.
entity sub_probe is
end entity;

architecture foreign of sub_probe is
  attribute kit_foreign : string;
  attribute kit_foreign of foreign : architecture is "sub_probe_init fli_sub_probe.so";
begin
end architecture;
