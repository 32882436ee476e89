-- In ports whose value arrives through conversion functions, a vector
-- (split into elements) and an integer, after their actuals' events: a
-- release of ports that were never forced leaves their values as they
-- are, and a deposit on an element or on the integer is an event against
-- the port's value at that time, standing until the actual's next event.
package dep_types is
  subtype tri is bit_vector(2 downto 0);
end package;

use work.dep_types.all;
entity dep_leaf is
  port (q : in tri; r : in integer);
end entity;

architecture rtl of dep_leaf is
  function img(v : tri) return string is
  begin
    return bit'image(v(2)) & bit'image(v(1)) & bit'image(v(0));
  end function;
begin
  process (q)
  begin
    report "q=" & img(q) & " last=" & img(q'last_value) & " q2last=" & bit'image(q(2)'last_value);
  end process;
  process (r)
  begin
    report "r=" & integer'image(r) & " last=" & integer'image(r'last_value);
  end process;
end architecture;
