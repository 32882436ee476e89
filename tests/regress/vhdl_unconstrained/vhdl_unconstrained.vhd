-- Subprograms with parameters of unconstrained array types: a function
-- counting the ones of any bit_vector, one converting a std_logic_vector
-- to a natural, and a procedure reporting a string with a prefix; called
-- with vectors of several lengths and directions.
library ieee;
use ieee.std_logic_1164.all;

entity vhdl_unconstrained is
end entity;

architecture test of vhdl_unconstrained is
  function ones(v : bit_vector) return natural is
    variable n : natural := 0;
  begin
    for i in v'range loop
      if v(i) = '1' then
        n := n + 1;
      end if;
    end loop;
    return n;
  end function;

  function to_nat(v : std_logic_vector) return natural is
    variable r : natural := 0;
  begin
    for i in v'range loop
      r := r * 2;
      if v(i) = '1' then
        r := r + 1;
      end if;
    end loop;
    return r;
  end function;

  procedure say(constant what : in string; n : integer) is
  begin
    report what & ": " & integer'image(n) & " (" & integer'image(what'length) & " characters)";
  end procedure;

  signal s8 : bit_vector(7 downto 0) := x"5B";
  signal s3 : bit_vector(0 to 2) := "110";
  signal w : std_logic_vector(11 downto 0) := x"A5C";
begin
  process
    variable up : std_logic_vector(0 to 3) := "0011";
  begin
    say("ones of s8", ones(s8));
    say("ones of s3", ones(s3));
    say("w", to_nat(w));
    say("up", to_nat(up));
    say("literal", ones("1111000011"));
    wait;
  end process;
end architecture;
