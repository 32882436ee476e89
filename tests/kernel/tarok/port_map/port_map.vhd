-- Two-level design: the top instantiates a component whose ports are in,
-- out and inout ports of std_logic, bit_vector(7 downto 0) and integer, an
-- unconstrained port and a port with a conversion function on each side.
-- Every watcher reports "name=value" at each event of what it watches.
library ieee;
use ieee.std_logic_1164.all;

package twin_conv is
  function bit_to_int(b : bit) return integer;
  function int_to_bit(i : integer) return bit;
  function image(v : bit_vector) return string;
  function image(s : std_logic) return string;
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
  function image(v : bit_vector) return string is
    variable r : string(1 to v'length);
    variable k : integer := 1;
  begin
    for i in v'range loop
      if v(i) = '1' then r(k) := '1'; else r(k) := '0'; end if;
      k := k + 1;
    end loop;
    return r;
  end function;
  function image(s : std_logic) return string is
    constant letters : string(1 to 9) := "UX01ZWLH-";
  begin
    return letters(std_logic'pos(s) + 1 to std_logic'pos(s) + 1);
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use work.twin_conv.all;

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

  process begin wait on a;  report "u.a=" & image(a); end process;
  process begin wait on b;  report "u.b=" & image(b); end process;
  process begin wait on v;  report "u.v=" & image(v); end process;
  process begin wait on n;  report "u.n=" & integer'image(n); end process;
  process begin wait on u;  report "u.u=" & image(u); end process;
  process begin wait on ci; report "u.ci=" & integer'image(ci); end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use work.twin_conv.all;

entity port_map is
end entity;

architecture tb of port_map is
  component twin_inner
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
  end component;
  signal sa  : std_logic := '0';
  signal sy  : std_logic;
  signal sb  : std_logic := 'Z';
  signal sv  : bit_vector(7 downto 0) := x"0F";
  signal sw  : bit_vector(7 downto 0);
  signal sn  : integer := 5;
  signal sm  : integer := 0;
  signal su  : bit_vector(3 downto 0) := "1000";
  signal suo : bit;
  signal sci : bit := '0';
  signal sco : bit;
begin
  inst : twin_inner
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

  process begin wait on sy;  report "sy=" & image(sy); end process;
  process begin wait on sb;  report "sb=" & image(sb); end process;
  process begin wait on sw;  report "sw=" & image(sw); end process;
  process begin wait on sm;  report "sm=" & integer'image(sm); end process;
  process begin wait on suo; report "suo=" & bit'image(suo); end process;
  process begin wait on sco; report "sco=" & bit'image(sco); end process;
end architecture;
