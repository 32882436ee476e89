-- One object reached by two names within a stretch of straight-line code,
-- where a value kept in a register would go stale: an alias of an array
-- element, a process variable written by a procedure of the process, an
-- array element by two index variables of equal value, two access values
-- of one object, an array passed by reference to a procedure that also
-- writes it by its own name, loop counters changed inside the loop, and a
-- signal read before and after its update.
entity vhdl_var_aliases is
end entity;

architecture test of vhdl_var_aliases is
  type iv is array (0 to 7) of integer;
  type rec is record
    a : integer;
    b : boolean;
    c : character;
  end record;
  type iptr is access integer;
  type bv is array (0 to 7) of boolean;
  signal s : integer := 3;
begin
  process
    variable v : iv := (others => 1);
    variable r : rec := (1, false, 'a');
    variable p, q : iptr;
    variable x, y, i, j : integer := 0;
    variable bb : bv := (others => false);
    alias a2 : integer is v(2);
    procedure bump is
    begin
      x := x + 10;
      v(3) := v(3) + x;
    end procedure;
    procedure twice(t : inout iv; k : integer) is
    begin
      t(k) := t(k) * 2;
      v(k) := v(k) + 1;
      t(k) := t(k) + v(k);
    end procedure;
  begin
    v(2) := 3; x := a2; a2 := 9; y := v(2);
    report "alias " & integer'image(x) & " " & integer'image(y);
    x := 5; bump; y := x + v(3); bump;
    report "uplevel " & integer'image(x) & " " & integer'image(y) & " " & integer'image(v(3));
    i := 4; j := 4; v(i) := 11; v(j) := 22; x := v(i) + v(4);
    report "index " & integer'image(x);
    p := new integer'(1); q := p; q.all := 5; x := p.all; p.all := x + 1; y := q.all + p.all;
    report "access " & integer'image(x) & " " & integer'image(y);
    r.a := 7; r.b := r.a > 6; r.c := 'z'; x := r.a;
    if r.b then
      x := x + 100;
    end if;
    report "record " & integer'image(x) & " " & character'image(r.c);
    twice(v, 5); twice(v, 5);
    report "by reference " & integer'image(v(5));
    x := 0; i := 0;
    while i < 10 loop
      if i = 3 then
        i := i + 2;
      end if;
      bb(i mod 8) := not bb(i mod 8);
      x := x + i;
      i := i + 1;
    end loop;
    report "while " & integer'image(x) & " " & integer'image(i) & " " & boolean'image(bb(1))
      & " " & boolean'image(bb(5));
    s <= 40; x := s;
    wait for 1 ns;
    y := s; s <= s + 1; x := x + s;
    report "signal " & integer'image(x) & " " & integer'image(y);
    wait for 1 ns;
    x := 0;
    for k in 0 to 7 loop
      v(k) := k; x := x + v(7 - k);
    end loop;
    report "for " & integer'image(x) & " " & integer'image(s);
    wait;
  end process;
end architecture;
