-- The VHDL entity under the Verilog top: it reports each event of its in
-- ports after time 0 with the attributes seen there, and samples the
-- attributes between the events of the first 30 ns (times in ns).
library ieee;
use ieee.std_logic_1164.all;
entity rdr is
  port (i : in std_logic; j : in bit; w : in std_logic_vector(3 downto 0));
end entity;

architecture rtl of rdr is
  function image(v : std_logic_vector) return string is
    constant letters : string(1 to 9) := "UX01ZWLH-";
    variable s : string(1 to v'length);
    variable k : positive := 1;
  begin
    for n in v'range loop
      s(k) := letters(std_logic'pos(v(n)) + 1);
      k := k + 1;
    end loop;
    return s;
  end function;
begin
  process (i)
  begin
    if now > 0 ns then
      report "i=" & std_logic'image(i) & " last=" & std_logic'image(i'last_value) &
        " event=" & boolean'image(i'event) & " active=" & boolean'image(i'active) &
        " since=" & integer'image(i'last_event / 1 ns);
    end if;
  end process;

  process (j)
  begin
    if now > 0 ns then
      report "j=" & bit'image(j) & " last=" & bit'image(j'last_value) &
        " event=" & boolean'image(j'event) & " active=" & boolean'image(j'active);
    end if;
  end process;

  process (w)
  begin
    if now > 0 ns then
      report "w=" & image(w) & " last=" & image(w'last_value) & " event=" & boolean'image(w'event) &
        " active=" & boolean'image(w'active) & " since=" & integer'image(w'last_event / 1 ns);
    end if;
  end process;

  process
  begin
    wait for 8 ns;
    for n in 1 to 5 loop
      report "sample i=" & std_logic'image(i) & " last=" & std_logic'image(i'last_value) &
        " event=" & boolean'image(i'event) & " since=" & integer'image(i'last_event / 1 ns) &
        " j=" & bit'image(j) & " last=" & bit'image(j'last_value) & " since=" & integer'image(j'last_event / 1 ns) &
        " w=" & image(w) & " last=" & image(w'last_value) & " event=" & boolean'image(w'event) &
        " since=" & integer'image(w'last_event / 1 ns);
      wait for 5 ns;
    end loop;
    wait;
  end process;
end architecture;
