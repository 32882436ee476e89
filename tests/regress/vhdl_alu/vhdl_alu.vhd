-- An ALU and its self-checking testbench: the vectors (operation, two
-- operands, the expected result and flag) are read with textio from
-- alu_vectors.dat, applied one by one, checked, and each result is
-- written to OUTPUT with WRITELINE, the flags as a bit_vector; a second
-- process writes a file and reads it back.
entity alu is
  port (op : in integer; a, b : in integer; y : out integer; flags : out bit_vector(1 downto 0));
end entity;

architecture rtl of alu is
begin
  process (op, a, b)
    variable r : integer;
  begin
    case op is
      when 0 => r := a + b;
      when 1 => r := a - b;
      when 2 => r := a * b;
      when 3 => r := a / b;
      when 4 => r := a mod b;
      when 5 =>
        if a > b then r := a; else r := b; end if;
      when others => r := 0;
    end case;
    y <= r;
    if r = 0 then flags(0) <= '1'; else flags(0) <= '0'; end if;
    if r < 0 then flags(1) <= '1'; else flags(1) <= '0'; end if;

  end process;
end architecture;

use std.textio.all;

entity vhdl_alu is
end entity;

architecture tb of vhdl_alu is
  signal op, a, b, y : integer := 0;
  signal flags : bit_vector(1 downto 0);
begin
  dut: entity work.alu port map (op, a, b, y, flags);

  -- The flags decoded with a case on the vector.
  decode: process (flags)
  begin
    case flags is
      when "00" => report "positive";
      when "01" => report "zero";
      when "10" => report "negative";
      when others => report "both?";
    end case;
  end process;

  test: process
    file vectors : text open read_mode is "alu_vectors.dat";
    variable l, o : line;
    variable v_op, v_a, v_b, v_y : integer;
    variable v_flags : bit_vector(1 downto 0);
    variable good : boolean;
    variable count, errors : natural := 0;
  begin
    while not endfile(vectors) loop
      readline(vectors, l);
      read(l, v_op, good);
      next when not good;                 -- a comment line
      read(l, v_a);
      read(l, v_b);
      read(l, v_y);
      read(l, v_flags);
      op <= v_op;
      a <= v_a;
      b <= v_b;
      wait for 1 ns;
      count := count + 1;
      write(o, string'("vector "));
      write(o, count, right, 3);
      write(o, string'(": op="));
      write(o, v_op);
      write(o, string'(" y="));
      write(o, y, left, 6);
      write(o, string'("flags="));
      write(o, flags);
      if y /= v_y or flags /= v_flags then
        errors := errors + 1;
        write(o, string'(" MISMATCH"));
      end if;
      writeline(output, o);
      assert y = v_y report "vector " & integer'image(count) & ": y=" & integer'image(y)
        & " expected " & integer'image(v_y) severity error;
    end loop;
    report integer'image(count) & " vectors, " & integer'image(errors) & " errors";
    wait;
  end process;

  -- A results file written with WRITELINE, closed, opened again for
  -- reading and read back.
  results: process
    file log : text;
    variable l : line;
    variable n : integer;
  begin
    file_open(log, "alu_results.out", write_mode);
    for i in 1 to 3 loop
      write(l, i * 11);
      write(l, string'(" result"));
      writeline(log, l);
    end loop;
    file_close(log);
    file_open(log, "alu_results.out", read_mode);
    while not endfile(log) loop
      readline(log, l);
      read(l, n);
      report "read back " & integer'image(n);
    end loop;
    file_close(log);
    wait;
  end process;
end architecture;
