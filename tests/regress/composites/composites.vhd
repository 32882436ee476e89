library ieee;
use ieee.std_logic_1164.all;

entity composites is
end entity;

architecture rtl of composites is
  type rec_t is record
    f : integer;
    g : bit;
  end record;
  type rec_array is array (0 to 2) of rec_t;
  type row_t is array (0 to 2) of integer;
  type matrix_t is array (0 to 1) of row_t;
  type colour_t is (red, green, blue);
  subtype small_t is integer range 0 to 7;
  signal v8     : std_logic_vector(7 downto 0) := "10100101";
  signal up     : std_logic_vector(0 to 3) := "0110";
  signal r      : rec_t := (42, '1');
  signal ra     : rec_array := ((10, '0'), (11, '1'), (12, '0'));
  signal m      : matrix_t := ((1, 2, 3), (4, 5, 6));
  signal small  : small_t := 5;
  signal colour : colour_t := green;
  signal \odd Name\ : integer := 3;
begin
  -- What the kernel's examine shows of the same names at 10 ns.
  reporter: process
  begin
    wait for 10 ns;
    report "v8=" & to_string(v8);
    report "v8(7)=" & std_logic'image(v8(7));
    report "v8(3)=" & std_logic'image(v8(3));
    report "v8(7 downto 4)=" & to_string(v8(7 downto 4));
    report "v8(3 downto 0)=" & to_string(v8(3 downto 0));
    report "up=" & to_string(up);
    report "up(1 to 2)=" & to_string(up(1 to 2));
    report "up(3)=" & std_logic'image(up(3));
    report "r.f=" & integer'image(r.f);
    report "r.g=" & bit'image(r.g);
    report "ra(0).f=" & integer'image(ra(0).f);
    report "ra(1).f=" & integer'image(ra(1).f);
    report "ra(1).g=" & bit'image(ra(1).g);
    report "ra(2).f=" & integer'image(ra(2).f);
    report "m(0)(1)=" & integer'image(m(0)(1));
    report "m(1)(2)=" & integer'image(m(1)(2));
    report "small=" & integer'image(small);
    report "colour=" & colour_t'image(colour);
    report "\odd Name\=" & integer'image(\odd Name\);
    wait;
  end process;

  -- Two instances of a generate, each with a signal of its own, which the
  -- kernel names g__0 and g__1.
  g: for i in 0 to 1 generate
    signal s : integer := i * 10 + 1;
  begin
    process
    begin
      wait for 10 ns;
      report "g__" & integer'image(i) & "/s=" & integer'image(s);
      wait;
    end process;
  end generate;

  -- A block; the kernel's unit leaves its label out (an unnamed block,
  -- which is no child of its region), so no search finds its signal.
  anon: block
    signal bs : integer := 77;
  begin
  end block;

  -- A process variable, which the kernel's session examines and then
  -- changes to 9 at 10 ns; here the process assigns that value then.
  worker: process
    variable n : integer := 7;
    variable rv : rec_t := (5, '1');
    variable av : row_t := (7, 8, 9);
  begin
    wait for 10 ns;
    report "worker/av(0)=" & integer'image(av(0));
    report "worker/av(2)=" & integer'image(av(2));
    report "worker/n=" & integer'image(n);
    report "worker/rv.f=" & integer'image(rv.f);
    report "worker/rv.g=" & bit'image(rv.g);
    n := 9;
    wait for 10 ns;
    report "worker/n=" & integer'image(n);
    wait;
  end process;
end architecture;
