-- fli_sub_vars: a process stands inside functions of its architecture
-- (routines with their own frames: scalar parameters, strings, an
-- integer and a loop parameter; one calls the other) at breakpoints. The
-- session examines the functions' objects there, and foreign code walks
-- the process's variables there and reads them again through the same
-- handles after the functions have returned and the process has waited.
entity fli_sub_vars is
end entity;

architecture rtl of fli_sub_vars is
  function letter(base : integer; k : integer) return character is
    variable two : string(1 to 2) := "..";
  begin
    two(1) := character'val(character'pos('a') + base + k);
    two(2) := character'val(character'pos('A') + k);
    report "letter base=" & integer'image(base) & " k=" & integer'image(k) & " two=" & two;
    return two(1);
  end function;

  function spell(base : integer; step : integer) return integer is
    variable word : string(1 to 4) := "....";
    variable mark : string(1 to 2) := "mn";
    variable total : integer := 0;
  begin
    for i in 1 to 4 loop
      word(i) := letter(base, step * i);
      total := total + base + step * i;
    end loop;
    mark(2) := word(base);
    report "spell base=" & integer'image(base) & " step=" & integer'image(step) & " word=" & word & " mark=" & mark & " total=" & integer'image(total);
    return total;
  end function;
begin
  u_probe : entity work.sub_probe;

  p : process
    variable k : integer := 1;
    variable total : integer := 0;
    variable name : string(1 to 3) := "pqr";
  begin
    wait for 10 ns;
    total := spell(k, 2);
    name(k) := 'x';
    report "p k=" & integer'image(k) & " total=" & integer'image(total) & " name=" & name;
    k := k + 1;
    wait for 10 ns;
    total := total + spell(k, 3);
    name(k) := 'y';
    report "p k=" & integer'image(k) & " total=" & integer'image(total) & " name=" & name;
    k := k + 1;
    wait for 10 ns;
    name(k) := 'z';
    report "p k=" & integer'image(k) & " total=" & integer'image(total) & " name=" & name;
    wait;
  end process;
end architecture;
