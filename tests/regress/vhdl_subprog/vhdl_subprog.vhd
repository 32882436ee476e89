-- Functions and procedures: recursion, locals and loops in functions, a
-- function reading a signal, functions of a package, procedures with in,
-- out and inout variables and signals, a procedure that waits, and one
-- declared in a process that uses the process's variables.
use work.sub_pkg.all;

entity vhdl_subprog is
end entity;

architecture test of vhdl_subprog is
  signal clk : bit := '0';
  signal count : integer := 0;
  signal q : integer := 0;

  function fact(n : natural) return natural is
  begin
    if n <= 1 then
      return 1;
    end if;
    return n * fact(n - 1);
  end function;

  function sum_to(n : integer) return integer is
    variable acc : integer := 0;
    variable i : integer;
  begin
    i := n;
    while i > 0 loop
      acc := acc + i;
      i := i - 1;
    end loop;
    return acc;
  end function;

  function gcd(a, b : integer) return integer is
    variable x : integer := a;
    variable y : integer := b;
    variable t : integer;
  begin
    while y /= 0 loop
      t := x mod y;
      x := y;
      y := t;
    end loop;
    return x;
  end function;

  impure function count_plus(k : integer) return integer is
  begin
    return count + k;
  end function;

  procedure minmax(a, b : in integer; lo, hi : out integer) is
  begin
    if a < b then
      lo := a; hi := b;
    else
      lo := b; hi := a;
    end if;
  end procedure;

  procedure bump(variable v : inout integer; by : integer := 1) is
  begin
    v := v + by;
  end procedure;

  procedure tick(signal c : out bit; constant period : time) is
  begin
    c <= '1';
    wait for period / 2;
    c <= '0';
    wait for period / 2;
  end procedure;

  procedure put(signal s : out integer; v : integer) is
  begin
    s <= v;
    if v > 2 then
      return;
    end if;
    s <= v + 100 after 1 ns;
  end procedure;
begin
  clock: process
  begin
    for i in 1 to 4 loop
      tick(clk, 10 ns);
    end loop;
    wait;
  end process;

  counter: process (clk)
  begin
    if clk = '1' then
      count <= count + 1;
    end if;
  end process;

  checks: process
    variable lo, hi, v : integer := 0;
    variable start : integer := fact(4) + base;     -- computed once
    procedure twice is
    begin
      bump(v, v);
    end procedure;
  begin
    report "fact(6)=" & integer'image(fact(6)) & " sum_to(100)=" & integer'image(sum_to(100))
      & " gcd=" & integer'image(gcd(84, 36));
    minmax(9, 4, lo, hi);
    report "minmax " & integer'image(lo) & " " & integer'image(hi);
    bump(v);
    bump(v, by => 10);
    twice;
    report "v=" & integer'image(v) & " start=" & integer'image(start);
    report "pkg " & integer'image(scaled(6)) & " " & level'image(level_of(5)) & " "
      & level'image(level_of(50)) & " " & level'image(level_of(scaled(base * 3)));
    wait for 25 ns;
    report "count_plus(100)=" & integer'image(count_plus(100));
    put(q, 1);
    wait for 5 ns;
    report "q=" & integer'image(q);
    put(q, 3);
    wait for 5 ns;
    report "q=" & integer'image(q);
    wait;
  end process;

  watch: process (q)
  begin
    report "q now " & integer'image(q);
  end process;
end architecture;
