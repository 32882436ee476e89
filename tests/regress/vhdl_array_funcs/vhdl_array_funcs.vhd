-- Functions that return arrays and records: a constrained result, an
-- unconstrained one whose bounds come from the returned value, a string
-- built at run time, a record; a function of a signal parameter; the
-- results assigned, indexed, compared and reported.
entity vhdl_array_funcs is
end entity;

architecture test of vhdl_array_funcs is
  subtype nibble is bit_vector(3 downto 0);
  type pair is record
    lo, hi : integer;
  end record;
  signal s : nibble := "0011";
  signal t : nibble;
  signal flag : bit := '1';

  function rev(v : nibble) return nibble is
    variable r : nibble;
  begin
    for i in 0 to 3 loop
      r(i) := v(3 - i);
    end loop;
    return r;
  end function;

  function swap_halves(v : bit_vector) return bit_vector is
  begin
    return v(1 downto 0) & v(3 downto 2);
  end function;

  function ones(n : integer) return bit_vector is
    variable r : bit_vector(5 downto 0) := (others => '0');
  begin
    for i in 0 to 5 loop
      if i < n then
        r(i) := '1';
      end if;
    end loop;
    return r;
  end function;

  function describe(n : integer) return string is
  begin
    if n < 0 then
      return "negative " & integer'image(-n);
    end if;
    return "count " & integer'image(n);
  end function;

  function bounds(a, b : integer) return pair is
  begin
    if a < b then
      return (lo => a, hi => b);
    end if;
    return (lo => b, hi => a);
  end function;

  function doubled(signal x : bit) return nibble is
  begin
    return x & x & not x & not x;
  end function;

  -- The elements left to right, whatever the bounds and direction.
  function image(v : bit_vector) return string is
    variable r : string(1 to 4);
    variable k : integer := 1;
  begin
    for i in v'range loop
      if v(i) = '1' then
        r(k) := '1';
      else
        r(k) := '0';
      end if;
      k := k + 1;
    end loop;
    return r & "(" & integer'image(v'left) & ")";
  end function;
begin
  t <= rev(s);

  process
    variable p : pair;
    variable w : bit_vector(5 downto 0);
  begin
    wait for 1 ns;
    report "rev(s)=" & image(t) & " rev(rev(s))=" & image(rev(rev(s))) & " swapped=" & image(swap_halves(s));
    w := ones(3);
    report "ones(3)(2)=" & bit'image(w(2)) & " ones(3)(3)=" & bit'image(w(3)) & " ones(5)(4)=" & bit'image(ones(5)(4));
    report describe(7) & ", " & describe(-2);
    p := bounds(9, 4);
    report "bounds lo=" & integer'image(p.lo) & " hi=" & integer'image(p.hi);
    report "doubled(flag)=" & image(doubled(flag)) & " equal=" & boolean'image(rev(s) = "1100");
    s <= doubled(flag);
    flag <= '0';
    wait for 1 ns;
    report "s=" & image(s) & " t=" & image(t) & " doubled(flag)=" & image(doubled(flag));
    wait;
  end process;
end architecture;
