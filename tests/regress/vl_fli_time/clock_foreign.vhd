-- The architecture of clock whose body is C code (fli_clock.c).
architecture foreign of clock is
  attribute kit_foreign : string;
  attribute kit_foreign of foreign : architecture is "clock_init fli_clock.so";
begin
end architecture;
