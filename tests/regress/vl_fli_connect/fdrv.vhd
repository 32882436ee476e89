-- The VHDL entity under the Verilog top whose architecture is foreign
-- (vl_fli_connect.c).
entity fdrv is
  port (i : in bit);
end entity;

architecture foreign of fdrv is
  attribute kit_foreign : string;
  attribute kit_foreign of foreign : architecture is "conn_init vl_fli_connect.so";
begin
end architecture;
