-- In ports whose value arrives whole through conversion functions of
-- arrays (one returns a variable of its own): at time zero each port
-- holds its actual's converted initial value, and after each event its
-- new value, its 'LAST_VALUE and that of the elements that changed.
package conv_types is
  type ivec is array (natural range <>) of integer;
  subtype ivec3 is ivec(0 to 2);
  subtype tri is bit_vector(2 downto 0);
end package;

use work.conv_types.all;
entity conv_leaf is
  port (p : in ivec3; q : in tri);
end entity;

architecture rtl of conv_leaf is
  function img(v : ivec3) return string is
  begin
    return integer'image(v(0)) & "," & integer'image(v(1)) & "," & integer'image(v(2));
  end function;
  function img(v : tri) return string is
  begin
    return bit'image(v(2)) & bit'image(v(1)) & bit'image(v(0));
  end function;
begin
  process
  begin
    wait for 0 ns;
    report "start p=" & img(p) & " q=" & img(q);
    wait;
  end process;
  process (p)
  begin
    if now > 0 ns then
      report "p=" & img(p) & " last=" & img(p'last_value) &
             " p0last=" & integer'image(p(0)'last_value);
    end if;
  end process;
  process (q)
  begin
    if now > 0 ns then
      report "q=" & img(q) & " last=" & img(q'last_value) & " q2last=" & bit'image(q(2)'last_value);
    end if;
  end process;
end architecture;

use work.conv_types.all;
entity vhdl_port_conv_init is
end entity;

architecture tb of vhdl_port_conv_init is
  function twice(v : ivec3) return ivec3 is
    variable r : ivec3;
  begin
    for i in 0 to 2 loop
      r(i) := 2 * v(i);
    end loop;
    return r;
  end function;
  function inv(v : tri) return tri is
  begin
    return not v;
  end function;
  signal s : ivec3 := (1, 2, 3);
  signal b : tri := "001";
begin
  u: entity work.conv_leaf port map (p => twice(s), q => inv(b));
  process
  begin
    wait for 1 ns; s(0) <= 5; b(2) <= '1';
    wait for 1 ns; s <= (5, 4, 9); b <= "011";
    wait for 1 ns; s(0) <= 0; b(2) <= '0';
    wait;
  end process;
end architecture;
