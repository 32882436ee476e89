-- Sequential statements: variables, if/elsif/else, case with ranges and
-- alternatives, for loops up and down, while loops, labelled next and exit,
-- loop without a scheme, and the integer operators.
entity vhdl_seq is
end entity;

architecture test of vhdl_seq is
  type color is (red, green, blue, black);
begin
  process
    variable sum, i, j, k : integer := 0;
    variable n : natural := 0;
    variable small : integer range -3 to 3 := 0;
    variable c : color := red;
    variable ok : boolean := true;
  begin
    for x in 1 to 10 loop
      sum := sum + x;
    end loop;
    report "sum 1..10=" & integer'image(sum);
    for x in 10 downto 7 loop
      report "down " & integer'image(x);
    end loop;
    for x in 5 to 4 loop
      report "never";
    end loop;
    i := 0;
    while i < 20 loop
      i := i + 3;
      next when i mod 2 = 0;
      report "odd " & integer'image(i);
      exit when i > 12;
    end loop;
    outer: for a in 1 to 4 loop
      inner: for b in 1 to 4 loop
        next outer when b > a;
        exit outer when a * b = 9;
        j := j + a * b;
      end loop inner;
    end loop outer;
    report "j=" & integer'image(j);
    k := 0;
    loop
      k := k + 1;
      exit when k = 5;
    end loop;
    report "k=" & integer'image(k);
    for v in -7 to 7 loop
      case v is
        when -7 | 7 => report "edge " & integer'image(v);
        when -2 to 2 => n := n + 1;
        when 3 | 4 | 5 => report "mid " & integer'image(v);
        when others => null;
      end case;
    end loop;
    report "n=" & integer'image(n);
    report "ops " & integer'image(17 / 5) & " " & integer'image(-17 / 5) & " "
      & integer'image(sum mod 7) & " " & integer'image(-sum mod 7) & " " & integer'image(-sum rem 7)
      & " " & integer'image(abs (-sum)) & " " & integer'image(2 ** 10) & " " & integer'image(sum * (-3));
    i := -17;
    j := 5;
    report "dyn " & integer'image(i / j) & " " & integer'image(i mod j) & " " & integer'image(i rem j)
      & " " & integer'image(i * j) & " " & integer'image(j ** 3) & " " & integer'image(abs i) & " " & integer'image(-i);
    c := color'right;
    for x in color loop
      if x = green then
        report "green at " & integer'image(color'pos(x));
      elsif x > blue then
        report "after blue: " & color'image(x);
      else
        ok := ok and x /= c;
      end if;
    end loop;
    report "ok=" & boolean'image(ok) & " succ=" & color'image(color'succ(red)) & " val=" & color'image(color'val(2))
      & " left=" & color'image(color'left);
    for x in 0 to 4 loop
      small := x - 1;
    end loop;
    report "small=" & integer'image(small);
    small := small + 2;
    report "not reached";
    wait;
  end process;
end architecture;
