-- The architecture of model whose body is C code (model.c): the kit's
-- attribute kit_foreign names its initialisation routine and object.
architecture foreign of model is
  attribute kit_foreign : string;
  attribute kit_foreign of foreign : architecture is "model_init model.so";
begin
end architecture;
