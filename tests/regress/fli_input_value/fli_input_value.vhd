-- The top: the leaf's ports through conversions of n and b, and the foreign
-- instance that sets their input values.
entity fli_input_value is
end entity;

architecture tb of fli_input_value is
  subtype pair is bit_vector(1 downto 0);
  function plus1(k : integer) return integer is
  begin
    return k + 1;
  end function;
  function inv(x : pair) return pair is
  begin
    return not x;
  end function;
  signal n : integer := 0;
  signal b : pair := "00";
begin
  u: entity work.setin_leaf port map (r => plus1(n), m => plus1(n), q => inv(b));
  f: entity work.setin;
  process
  begin
    wait for 1 ns; n <= 5; b <= "10";
    wait for 4 ns; n <= 7; b <= "11";
    wait;
  end process;
end architecture;
