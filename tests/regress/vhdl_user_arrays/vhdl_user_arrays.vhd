-- A user-declared unconstrained array type, its constrained subtypes and a
-- function over it (whole constants and slices as actuals); strings made
-- by concatenating two characters; a string field of a record and a
-- string element of an array in report texts.
entity vhdl_user_arrays is
end entity;

architecture tb of vhdl_user_arrays is
  type int_arr is array (natural range <>) of integer;
  subtype five is int_arr(1 to 5);
  type tag is record
    name : string(1 to 3);
    n : integer;
  end record;
  type names is array (0 to 1) of string(1 to 2);
  constant tbl : five := (3, -1, 4, -1, 5);
  constant pair : names := ("ab", "cd");
  signal rec : tag := ("abc", 3);

  function sum(a : int_arr) return integer is
    variable s : integer := 0;
  begin
    for i in a'range loop
      s := s + a(i);
    end loop;
    return s;
  end function;

  function hex(n : integer) return string is
    constant digits : string(1 to 16) := "0123456789ABCDEF";
  begin
    return digits(n / 16 + 1) & digits(n mod 16 + 1);
  end function;
begin
  process
    variable v : int_arr(0 to 2) := (10, 20, 30);
  begin
    report "sum=" & integer'image(sum(tbl)) & " part=" & integer'image(sum(tbl(2 to 4)))
      & " v=" & integer'image(sum(v)) & " left=" & integer'image(tbl'left);
    report "hex " & hex(171) & " " & hex(7) & " " & ('x' & 'y');
    rec.n <= 9 after 2 ns;
    wait for 3 ns;
    report rec.name & " n=" & integer'image(rec.n) & " " & pair(1) & pair(0);
    wait;
  end process;
end architecture;
