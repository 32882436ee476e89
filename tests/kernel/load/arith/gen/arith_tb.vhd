-- Integer division, remainder, modulus and powers, and real-to-integer
-- rounding, printed for the operand tables of the arithmetic tests.
use std.textio.all;

entity arith_tb is
end entity;

architecture tables of arith_tb is
  type int_array is array (natural range <>) of integer;
  type real_array is array (natural range <>) of real;
  constant dividends : int_array := (-7, 7, -8, 8, 0, 1, -1, 13, -13, 100, -100, 2147483647, -2147483647);
  constant divisors  : int_array := (3, -3, 2, -2, 1, -1, 7, -7, 5, 2147483647, -2147483647);
  constant bases     : int_array := (2, -2, 3, -3, 0, 1, -1, 10);
  constant powers    : int_array := (0, 1, 2, 3, 5, 9);
  constant reals     : real_array := (2.5, -2.5, 0.49, -0.49, 0.5, -0.5, 1.5, 3.7, -3.7, 1.0e9, -2.0e9);
begin
  process
    variable l : line;
  begin
    for i in dividends'range loop
      for j in divisors'range loop
        write(l, string'("div "));
        write(l, dividends(i)); write(l, ' '); write(l, divisors(j)); write(l, ' ');
        write(l, dividends(i) / divisors(j)); write(l, ' ');
        write(l, dividends(i) rem divisors(j)); write(l, ' ');
        write(l, dividends(i) mod divisors(j));
        writeline(output, l);
      end loop;
    end loop;
    for i in bases'range loop
      for j in powers'range loop
        write(l, string'("pow "));
        write(l, bases(i)); write(l, ' '); write(l, powers(j)); write(l, ' ');
        write(l, bases(i) ** powers(j));
        writeline(output, l);
      end loop;
    end loop;
    for i in reals'range loop
      write(l, string'("r2i "));
      write(l, i); write(l, ' ');
      write(l, integer(reals(i)));
      writeline(output, l);
    end loop;
    wait;
  end process;
end architecture;
