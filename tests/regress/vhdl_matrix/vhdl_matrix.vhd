-- Arrays of more than one dimension and arrays of composite elements: a
-- two-dimensional constant and signal, an array of bit_vector rows, an
-- array of records; elements read and written by static and computed
-- indexes, whole rows copied and driven, elements and fields of a signal
-- of records driven, the attributes of each dimension.
entity vhdl_matrix is
end entity;

architecture test of vhdl_matrix is
  type grid is array (0 to 2, 1 to 3) of integer;
  type rows is array (0 to 3) of bit_vector(7 downto 0);
  type cell is record
    id : integer;
    mark : character;
  end record;
  type cells is array (1 to 3) of cell;
  type timed is record
    id : integer;
    at_time : time;
  end record;
  type timeds is array (0 to 1) of timed;
  constant magic : grid := ((2, 7, 6), (9, 5, 1), (4, 3, 8));
  signal mem : rows := (others => x"00");
  signal board : grid := (others => (others => 0));
  signal cs : cells := ((1, 'a'), (2, 'b'), (3, 'c'));
  signal ts : timeds := ((1, 1 ns), (2, 2 ns));

  function sum_row(g : grid; r : integer) return integer is
    variable n : integer := 0;
  begin
    for c in g'range(2) loop
      n := n + g(r, c);
    end loop;
    return n;
  end function;

  function ones(v : bit_vector) return integer is
    variable n : integer := 0;
  begin
    for i in v'range loop
      if v(i) = '1' then
        n := n + 1;
      end if;
    end loop;
    return n;
  end function;
begin
  process
    variable g : grid := magic;
    variable list : cells := ((1, 'a'), (2, 'b'), (3, 'c'));
    variable row : bit_vector(7 downto 0);
    variable total : integer := 0;
  begin
    report "magic(1,2)=" & integer'image(magic(1, 2)) & " rows " & integer'image(magic'length(1))
      & " cols " & integer'image(magic'length(2)) & " left(2)=" & integer'image(magic'left(2));
    for r in 0 to 2 loop
      total := total + sum_row(magic, r);
      report "row " & integer'image(r) & " sum " & integer'image(sum_row(magic, r));
    end loop;
    for r in g'range(1) loop
      for c in g'range(2) loop
        g(r, c) := g(r, c) * 10 + r;
      end loop;
    end loop;
    report "total=" & integer'image(total) & " g(2,3)=" & integer'image(g(2, 3)) & " g(0,1)=" & integer'image(g(0, 1));
    list(2).mark := 'z';
    list(3) := (30, 'q');
    report "list: " & integer'image(list(1).id) & list(2).mark & integer'image(list(3).id) & list(3).mark;
    for i in mem'range loop
      row := (others => '0');
      row(i) := '1';
      row(7 - i) := '1';
      mem(i) <= row;
    end loop;
    board(1, 2) <= 42;
    board(2, total mod 3 + 1) <= 7;
    wait for 1 ns;
    report "mem(1)(6)=" & bit'image(mem(1)(6)) & " ones(mem(2))=" & integer'image(ones(mem(2)))
      & " mem(3)(3)=" & bit'image(mem(3)(3)) & " board(1,2)=" & integer'image(board(1, 2))
      & " board(2,1)=" & integer'image(board(2, 1));
    mem(0)(0) <= '0';
    mem(total mod 4)(5) <= '1';
    wait for 1 ns;
    report "mem(0) ones=" & integer'image(ones(mem(0))) & " mem(3)(5)=" & bit'image(mem(3)(5));
    cs(2) <= (20, 'y');
    cs(total mod 3 + 1).mark <= 'w';
    cs(3).id <= 33 after 1 ns;
    wait for 2 ns;
    report "cs: " & integer'image(cs(1).id) & cs(1).mark & integer'image(cs(2).id) & cs(2).mark
      & integer'image(cs(3).id) & cs(3).mark;
    ts(1) <= (20, now);
    ts(total mod 2).at_time <= 7 ns;
    wait for 1 ns;
    report "ts: " & integer'image(ts(0).id) & " " & time'image(ts(0).at_time) & " " & integer'image(ts(1).id)
      & " " & time'image(ts(1).at_time);
    wait;
  end process;
end architecture;
