-- A chain of in ports: inner's follow mid's, which follow the top's
-- actuals. inner reports each event of a port, of q(1), v(0), x(0) and
-- y(1), with the value before.
library ieee;
use ieee.std_logic_1164.all;
package rel_types is
  subtype tri is bit_vector(2 downto 0);
  subtype duo is std_logic_vector(1 downto 0);
  function img(x : tri) return string;
  function img(x : duo) return string;
end package;

package body rel_types is
  function img(x : tri) return string is
  begin
    return bit'image(x(2)) & bit'image(x(1)) & bit'image(x(0));
  end function;
  function img(x : duo) return string is
  begin
    return std_logic'image(x(1)) & std_logic'image(x(0));
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use work.rel_types.all;
entity rel_inner is
  port (a : in std_logic; w : in std_logic; r : in integer; q : in tri; v : in tri;
        x : in duo; y : in duo);
end entity;

architecture rtl of rel_inner is
begin
  process (a)
  begin
    report "a=" & std_logic'image(a) & " last=" & std_logic'image(a'last_value);
  end process;
  process (w)
  begin
    report "w=" & std_logic'image(w) & " last=" & std_logic'image(w'last_value);
  end process;
  process (r)
  begin
    report "r=" & integer'image(r) & " last=" & integer'image(r'last_value);
  end process;
  process (q)
  begin
    report "q=" & img(q) & " last=" & img(q'last_value);
  end process;
  process (q(1))
  begin
    report "q1=" & bit'image(q(1)) & " last=" & bit'image(q(1)'last_value);
  end process;
  process (v)
  begin
    report "v=" & img(v) & " last=" & img(v'last_value);
  end process;
  process (v(0))
  begin
    report "v0=" & bit'image(v(0)) & " last=" & bit'image(v(0)'last_value);
  end process;
  process (x)
  begin
    report "x=" & img(x) & " last=" & img(x'last_value);
  end process;
  process (x(0))
  begin
    report "x0=" & std_logic'image(x(0)) & " last=" & std_logic'image(x(0)'last_value);
  end process;
  process (y)
  begin
    report "y=" & img(y) & " last=" & img(y'last_value);
  end process;
  process (y(1))
  begin
    report "y1=" & std_logic'image(y(1)) & " last=" & std_logic'image(y(1)'last_value);
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use work.rel_types.all;
entity rel_mid is
  port (a : in std_logic; w : in std_logic; r : in integer; q : in tri; v : in tri;
        x : in duo; y : in duo);
end entity;

architecture rtl of rel_mid is
begin
  u: entity work.rel_inner port map (a => a, w => w, r => r, q => q, v => v, x => x, y => y);
end architecture;
