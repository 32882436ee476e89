-- Arrays: bit_vector and integer arrays as signals, variables and
-- constants; literals, bit-string literals and aggregates; elements read
-- and written with static and computed indexes; whole assignments to
-- variables and signals; 'RANGE, 'REVERSE_RANGE, 'LENGTH, 'LEFT, 'HIGH;
-- slices of variables and signals; equality and the logical operators; a
-- string variable and a slice of it in a report;
-- processes sensitive to an array signal.
entity vhdl_arrays is
end entity;

architecture test of vhdl_arrays is
  type mem_t is array (0 to 7) of integer;
  subtype byte is bit_vector(7 downto 0);
  constant pattern : byte := x"A5";
  constant squares : mem_t := (0, 1, 4, 9, 16, 25, 36, 49);
  signal bus_a : byte := (others => '0');
  signal bus_b : bit_vector(0 to 3) := "0011";
  signal mem : mem_t := (others => -1);
  signal idx : integer := 0;
begin
  writer: process
    variable v : byte := pattern;
    variable w : byte;
    variable m : mem_t := squares;
    variable total : integer := 0;
    variable name : string(1 to 5) := "hello";
  begin
    for i in v'range loop
      if v(i) = '1' then
        total := total + 2 ** i;
      end if;
    end loop;
    report "pattern value " & integer'image(total) & " length " & integer'image(v'length)
      & " left " & integer'image(v'left) & " high " & integer'image(m'high);
    w := not v;
    report "not: " & bit'image(w(7)) & bit'image(w(0)) & " equal " & boolean'image(w = x"5A")
      & " " & boolean'image(w /= v);
    w := v and "11110000";
    report "and: " & bit'image(w(7)) & bit'image(w(5)) & bit'image(w(2)) & bit'image(w(0));
    w := (7 => '1', 0 => '1', others => '0');
    for i in w'reverse_range loop
      m(i) := m(i) * 2;
    end loop;
    report "m(3)=" & integer'image(m(3)) & " m(7)=" & integer'image(m(7)) & " w(7)=" & bit'image(w(7));
    name(1) := 'j';
    report "name " & name;
    w := x"00";
    w(5 downto 2) := v(3 downto 0);
    report "slice: " & bit'image(w(5)) & bit'image(w(4)) & bit'image(w(3)) & bit'image(w(2))
      & " " & name(2 to 4);
    bus_a <= pattern;
    wait for 1 ns;
    for i in 0 to 7 loop
      idx <= i;
      mem(i) <= squares(7 - i) after 1 ns;
      wait for 2 ns;
    end loop;
    bus_a(3) <= '0';
    bus_b <= bus_b xor "0110";
    wait for 1 ns;
    bus_b(idx - 5) <= '0';
    wait for 1 ns;
    bus_a <= x"FF", x"00" after 3 ns;
    wait for 5 ns;
    bus_a(7 downto 4) <= "1001";
    bus_b(1 to 2) <= bus_a(3 downto 2) after 1 ns;
    wait;
  end process;

  watch_a: process (bus_a)
    variable n : integer;
  begin
    n := 0;
    for i in bus_a'range loop
      if bus_a(i) = '1' then
        n := n + 1;
      end if;
    end loop;
    report "bus_a ones=" & integer'image(n) & " bit3=" & bit'image(bus_a(3));
  end process;

  watch_b: process (bus_b)
  begin
    report "bus_b=" & bit'image(bus_b(0)) & bit'image(bus_b(1)) & bit'image(bus_b(2)) & bit'image(bus_b(3));
  end process;

  watch_mem: process
  begin
    wait on mem;
    report "mem(" & integer'image(idx) & ")=" & integer'image(mem(idx));
  end process;
end architecture;
