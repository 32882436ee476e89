-- The record type of the model's port r.
package model_types is
  type pair is record
    a : integer;
    b : bit;
  end record;
end package;
