-- The design beside a foreign probe that reads mid's ports from C.
entity probe is
end entity;

architecture foreign of probe is
  attribute kit_foreign : string;
  attribute kit_foreign of foreign : architecture is "probe_init fli_modes.so";
begin
end architecture foreign;

entity vl_port_modes_fli is
end entity;

architecture mixed of vl_port_modes_fli is
begin
  d: entity work.vl_port_modes;
  u_probe: entity work.probe;
end architecture mixed;
