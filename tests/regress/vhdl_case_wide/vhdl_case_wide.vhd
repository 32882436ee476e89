-- Case statements and selected assignments on vectors of more than four
-- elements: six (two words), nine (a last word of one element) and eight
-- elements, a metavalue selector falling to others.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity vhdl_case_wide is
end entity;

architecture tb of vhdl_case_wide is
  signal op : std_logic_vector(5 downto 0) := "000000";
  signal code : bit_vector(0 to 8) := "000000000";
  signal byte : unsigned(7 downto 0) := x"00";
  signal r, sel : integer := 0;
begin
  decode : process (op)
  begin
    case op is
      when "000001" => r <= 1;
      when "100000" | "010000" => r <= 2;
      when "100001" => r <= 4;
      when others => r <= 3;
    end case;
  end process;

  with byte select sel <= 10 when x"A5", 11 when x"5A", 12 when x"FF", 0 when others;

  process
    variable k : integer;
  begin
    for i in 0 to 4 loop
      case i is
        when 0 => op <= "000001";
        when 1 => op <= "010000";
        when 2 => op <= "100001";
        when 3 => op <= "0X0000";
        when others => op <= "000010";
      end case;
      wait for 1 ns;
      report "op " & integer'image(i) & " r " & integer'image(r);
    end loop;
    for i in 0 to 3 loop
      code <= code(1 to 8) & '1';
      wait for 1 ns;
      case code is
        when "000000001" => k := 1;
        when "000000011" => k := 2;
        when "100000011" => k := 9;
        when "000000111" => k := 3;
        when others => k := -1;
      end case;
      report "code " & integer'image(k);
    end loop;
    for v in 0 to 2 loop
      byte <= to_unsigned(16#A5# - 16#4B# * v, 8);
      wait for 1 ns;
      report "byte " & integer'image(to_integer(byte)) & " sel " & integer'image(sel);
    end loop;
    byte <= x"FF";
    wait for 1 ns;
    report "byte ff sel " & integer'image(sel);
    wait;
  end process;
end architecture;
