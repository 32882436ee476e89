entity sub_nest is
end entity;

architecture rtl of sub_nest is
  type vec is array (1 to 3) of integer;
  type pair is record
    lo : integer;
    hi : integer;
  end record;

  function fact(n : integer) return integer is
    variable f : integer := 1;
  begin
    if n > 1 then
      f := n * fact(n - 1);
    end if;
    report "fact n=" & integer'image(n) & " f=" & integer'image(f);
    return f;
  end function;

  function first_over(lim : integer) return integer is
    variable s : integer := 0;
  begin
    for q in 1 to 10 loop
      s := s + q;
      if s > lim then
        report "first_over lim=" & integer'image(lim) & " q=" & integer'image(q) & " s=" & integer'image(s);
        return q;
      end if;
    end loop;
    return 0;
  end function;

  procedure inner(variable c : inout integer) is
    variable e : integer := 5;
  begin
    c := c + e;
    report "inner c=" & integer'image(c) & " e=" & integer'image(e);
  end procedure;

  procedure middle(variable b : inout integer) is
    variable m : integer := 2;
  begin
    for u in 1 to 2 loop
      inner(b);
      m := m + u;
      report "middle b=" & integer'image(b) & " m=" & integer'image(m) & " u=" & integer'image(u);
    end loop;
  end procedure;

  procedure outer(variable a : inout integer) is
    variable o : integer := 1;
  begin
    for w in 1 to 1 loop
      middle(a);
      o := o + w;
      report "outer a=" & integer'image(a) & " o=" & integer'image(o) & " w=" & integer'image(w);
    end loop;
  end procedure;

  procedure fill(variable v : out vec; variable r : inout pair; base : in integer) is
    variable t : integer := 0;
  begin
    for z in 1 to 3 loop
      t := t + base * z;
      v(z) := t;
    end loop;
    r.lo := r.lo + t;
    r.hi := r.hi + base;
    report "fill base=" & integer'image(base) & " t=" & integer'image(t) & " v1=" & integer'image(v(1)) & " v3=" & integer'image(v(3)) & " lo=" & integer'image(r.lo) & " hi=" & integer'image(r.hi);
  end procedure;

  procedure pause(variable g : inout integer; k : in integer) is
    variable h : integer := 4;
  begin
    g := g + h;
    wait for 5 ns;
    g := g + k;
    report "pause g=" & integer'image(g) & " k=" & integer'image(k) & " h=" & integer'image(h);
  end procedure;
begin
  p: process
    variable acc : integer := 0;
    variable x : vec := (others => 0);
    variable y : pair := (lo => 10, hi => 20);
    variable k : integer := 8;
  begin
    wait for 10 ns;
    for i in 1 to 1 loop
      for j in 1 to 1 loop
        inner(acc);
      end loop;
    end loop;
    outer(acc);
    fill(x, y, 3);
    report "x1=" & integer'image(x(1)) & " x3=" & integer'image(x(3)) & " lo=" & integer'image(y.lo) & " hi=" & integer'image(y.hi);
    acc := acc + fact(3);
    acc := acc + first_over(4);
    pause(acc, k + 1);
    report "acc=" & integer'image(acc) & " k=" & integer'image(k);
    wait;
  end process;
end architecture;
