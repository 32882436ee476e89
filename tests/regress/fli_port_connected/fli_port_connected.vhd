-- The leaf's inout port on the top's signal b through a conversion each
-- way (the port's value crosses whole, and its elements follow it), and
-- the foreign instance that declares the port connected when the run
-- starts.
entity fli_port_connected is
end entity;

architecture tb of fli_port_connected is
  subtype pair is bit_vector(1 downto 0);
  function inv(x : pair) return pair is
  begin
    return not x;
  end function;
  signal b : pair := "11";
begin
  u: entity work.pc_leaf port map (inv(p) => inv(b));
  f: entity work.pc_conn;
end architecture;
