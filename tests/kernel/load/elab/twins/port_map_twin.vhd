-- Two-level design whose ports the port-map twin builds in C++: in, out
-- and inout ports of std_logic, bit_vector(7 downto 0) and integer, an
-- unconstrained port and a conversion function on each side. Every
-- watcher prints "name time value" (time in ns) at each event.
package twin_conv is
  function bit_to_int(b : bit) return integer;
  function int_to_bit(i : integer) return bit;
end package;

package body twin_conv is
  function bit_to_int(b : bit) return integer is
  begin
    if b = '1' then return 7; else return 3; end if;
  end function;
  function int_to_bit(i : integer) return bit is
  begin
    if i > 5 then return '1'; else return '0'; end if;
  end function;
end package body;

use std.textio.all;
package twin_show is
  procedure show(name : string; text : string);
end package;

package body twin_show is
  procedure show(name : string; text : string) is
    variable l : line;
  begin
    write(l, name & " " & integer'image(now / 1 ns) & " " & text);
    writeline(output, l);
  end procedure;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use work.twin_show.all;

entity twin_inner is
  port (a  : in std_logic;
        y  : out std_logic;
        b  : inout std_logic := 'Z';
        v  : in bit_vector(7 downto 0);
        w  : out bit_vector(7 downto 0);
        n  : in integer;
        m  : out integer;
        u  : in bit_vector;
        uo : out bit;
        ci : in integer;
        co : out integer);
end entity;

architecture rtl of twin_inner is
begin
  y <= a after 1 ns;
  drive_b : process
  begin
    b <= '0' after 3 ns, 'Z' after 6 ns;
    wait;
  end process;
  w <= not v after 1 ns;
  m <= n + 1 after 1 ns;
  uo <= u(u'left) xor u(u'right) after 1 ns;
  co <= ci + 1 after 1 ns;

  process begin wait on a;  show("u.a", to_string(a)); end process;
  process begin wait on b;  show("u.b", to_string(b)); end process;
  process begin wait on v;  show("u.v", to_string(v)); end process;
  process begin wait on n;  show("u.n", integer'image(n)); end process;
  process begin wait on u;  show("u.u", to_string(u)); end process;
  process begin wait on ci; show("u.ci", integer'image(ci)); end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use work.twin_conv.all;
use work.twin_show.all;

entity port_map_twin is
end entity;

architecture tb of port_map_twin is
  signal sa  : std_logic := '0';
  signal sy  : std_logic;
  signal sb  : std_logic := 'Z';
  signal sv  : bit_vector(7 downto 0) := x"0F";
  signal sw  : bit_vector(7 downto 0);
  signal sn  : integer := 5;
  signal sm  : integer;
  signal su  : bit_vector(3 downto 0) := "1000";
  signal suo : bit;
  signal sci : bit := '0';
  signal sco : bit;
begin
  inst : entity work.twin_inner
    port map (a => sa, y => sy, b => sb, v => sv, w => sw, n => sn, m => sm,
              u => su, uo => suo, ci => bit_to_int(sci), int_to_bit(co) => sco);

  stimulus : process
  begin
    sa <= '1' after 2 ns, '0' after 5 ns;
    sv <= x"A5" after 4 ns;
    sn <= 9 after 3 ns;
    su <= "1001" after 2 ns;
    sci <= '1' after 4 ns;
    sb <= '1' after 8 ns;
    wait;
  end process;

  process begin wait on sy;  show("sy", to_string(sy)); end process;
  process begin wait on sb;  show("sb", to_string(sb)); end process;
  process begin wait on sw;  show("sw", to_string(sw)); end process;
  process begin wait on sm;  show("sm", integer'image(sm)); end process;
  process begin wait on suo; show("suo", to_string(suo)); end process;
  process begin wait on sco; show("sco", to_string(sco)); end process;
end architecture;
