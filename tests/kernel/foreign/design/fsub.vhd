-- The VHDL twin of fsub (fsub.s with fli_sub.c): the foreign procedure
-- written as a VHDL procedure that reports what the C routine prints.
entity fsub is
end entity;

architecture rtl of fsub is
  procedure add(a, b : integer) is
  begin
    report "sub_add(" & integer'image(a) & ", " & integer'image(b) & ") = " & integer'image(a + b) &
      " at " & integer'image(now / 1 ns);
  end procedure;
begin
  caller : process
  begin
    add(3, 4);
    wait for 10 ns;
    add(30, 40);
    wait;
  end process;
end architecture;
