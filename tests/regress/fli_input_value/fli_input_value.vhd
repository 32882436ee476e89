-- The top: the leaf's ports through conversions of n, and the foreign
-- instance that sets their input values.
entity fli_input_value is
end entity;

architecture tb of fli_input_value is
  function plus1(k : integer) return integer is
  begin
    return k + 1;
  end function;
  signal n : integer := 0;
begin
  u: entity work.setin_leaf port map (r => plus1(n), m => plus1(n));
  f: entity work.setin;
  process
  begin
    wait for 1 ns; n <= 5;
    wait for 4 ns; n <= 7;
    wait;
  end process;
end architecture;
