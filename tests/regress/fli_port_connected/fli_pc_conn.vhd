-- The foreign architecture of fli_conn.c.
entity pc_conn is
end entity;

architecture foreign of pc_conn is
  attribute kit_foreign : string;
  attribute kit_foreign of foreign : architecture is "conn_init fli_conn.so";
begin
end architecture;
