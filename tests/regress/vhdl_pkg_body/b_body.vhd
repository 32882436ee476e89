package body tools is
  constant width : integer := 6;
  constant period : time := 4 ns;

  -- A helper of the body alone.
  function twice(n : integer) return integer is
  begin
    return 2 * n;
  end function;

  function clamp(n : integer) return integer is
  begin
    if n > limit then
      return limit;
    elsif n < -limit then
      return -limit;
    end if;
    return n;
  end function;

  function next_mode(m : mode_t) return mode_t is
  begin
    case m is
      when idle => return run;
      when run => return stop;
      when stop => return idle;
    end case;
  end function;

  function parity(v : bit_vector) return bit is
    variable p : bit := '0';
  begin
    for i in v'range loop
      p := p xor v(i);
    end loop;
    return p;
  end function;

  procedure bump(variable n : inout integer; by : in integer) is
  begin
    n := clamp(n + twice(by));
  end procedure;
end package body;
