-- In ports with records of their own, frozen in session.do: an integer
-- through a conversion, a vector through a conversion (kept whole, its
-- element q(1) frozen) and a plain vector (each element a signal of its
-- own, v(0) frozen). Each report shows the port's value and 'LAST_VALUE
-- at its events.
package frz_types is
  subtype tri is bit_vector(2 downto 0);
end package;

use work.frz_types.all;
entity freeze_leaf is
  port (r : in integer; q : in tri; v : in tri);
end entity;

architecture rtl of freeze_leaf is
  function img(x : tri) return string is
  begin
    return bit'image(x(2)) & bit'image(x(1)) & bit'image(x(0));
  end function;
begin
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
end architecture;
