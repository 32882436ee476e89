-- One unresolved record signal whose fields are driven by different
-- processes (a scalar, a TIME, a bit_vector field with a waveform and a
-- string field), and textio WRITE and READ of REAL and TIME values, to a
-- file and read back, and to OUTPUT.
use std.textio.all;

entity vhdl_record_fields is
end entity;

architecture tb of vhdl_record_fields is
  type rec is record
    n : integer;
    t : time;
    v : bit_vector(0 to 3);
    s : string(1 to 2);
  end record;
  signal r : rec := (0, 1 ns, "0000", "ab");
begin
  r.n <= 5 after 2 ns;
  r.v <= "1010" after 2 ns, "0110" after 4 ns;

  timer : process
  begin
    wait for 3 ns;
    r.t <= 7 ns;
    wait;
  end process;

  main : process
    variable l : line;
    variable x : real;
    variable t : time;
    file f : text;
  begin
    r.s <= "cd" after 1 ns;
    file_open(f, "values.txt", write_mode);
    write(l, 2.5);
    write(l, string'(" "));
    write(l, 0.125, right, 8, 3);
    write(l, string'(" "));
    write(l, 1500 ps, left, 10, ps);
    write(l, 3 us, right, 9);
    writeline(f, l);
    file_close(f);
    file_open(f, "values.txt", read_mode);
    readline(f, l);
    read(l, x);
    report "first real times 4: " & integer'image(integer(x * 4.0));
    read(l, x);
    report "second real times 1000: " & integer'image(integer(x * 1000.0));
    read(l, t);
    report "first time " & time'image(t);
    read(l, t);
    report "second time " & time'image(t);
    file_close(f);
    for i in 0 to 2 loop
      wait for 2 ns;
      report "r " & integer'image(r.n) & " " & time'image(r.t) & " " & bit'image(r.v(0)) & bit'image(r.v(1))
        & bit'image(r.v(2)) & bit'image(r.v(3)) & " " & r.s;
    end loop;
    write(l, r.t);
    write(l, string'(" "));
    write(l, r.t, right, 12, ps);
    write(l, string'(" "));
    write(l, 0.75, left, 6, 2);
    write(l, string'("|"));
    writeline(output, l);
    wait;
  end process;
end architecture;
