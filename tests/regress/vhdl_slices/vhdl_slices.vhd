-- Slices whose bounds are computed at run time (a loop parameter, a
-- variable, a signal) and whose length is static: read, passed to a
-- function, assigned to a variable's slice and to a signal's slice; and
-- slices whose length is computed: reported, compared, assigned to a
-- variable's slice.
entity vhdl_slices is
end entity;

architecture test of vhdl_slices is
  signal word : bit_vector(15 downto 0) := x"A5C3";
  signal lanes : bit_vector(7 downto 0) := (others => '0');
  signal pos : integer := 2;

  function count(v : bit_vector) return integer is
    variable n : integer := 0;
  begin
    for i in v'range loop
      if v(i) = '1' then
        n := n + 1;
      end if;
    end loop;
    return n;
  end function;
begin
  process
    variable nib : bit_vector(3 downto 0);
    variable buf : bit_vector(7 downto 0) := (others => '0');
    variable text : string(1 to 9) := "abcdefghi";
    variable k : integer := 4;
  begin
    for i in 0 to 3 loop
      nib := word(4 * i + 3 downto 4 * i);
      report "nibble " & integer'image(i) & " ones=" & integer'image(count(nib))
        & " top=" & bit'image(nib(3)) & " count(word slice)=" & integer'image(count(word(i + 8 downto i)));
    end loop;
    buf(k + 1 downto k - 2) := "1011";
    report "buf(7)=" & bit'image(buf(7)) & " buf(5)=" & bit'image(buf(5)) & " buf(3)=" & bit'image(buf(3))
      & " buf(2)=" & bit'image(buf(2)) & " ones=" & integer'image(count(buf));
    report "text=" & text(k to k + 2) & " " & text(k + 3 to k + 5);
    -- Slices whose length changes: reported, compared and assigned.
    for i in 0 to 3 loop
      buf := (others => '0');
      buf(i + 2 downto 0) := word(i + 6 downto 4);
      report "prefix " & text(1 to i + 1) & " low=" & integer'image(count(buf))
        & " same=" & boolean'image(buf(i + 2 downto 0) = word(i + 6 downto 4))
        & " other=" & boolean'image(text(1 to i) = "abc");
    end loop;
    lanes(pos + 1 downto pos) <= "11";
    wait for 1 ns;
    report "lanes ones=" & integer'image(count(lanes)) & " lanes(3)=" & bit'image(lanes(3))
      & " lanes(1)=" & bit'image(lanes(1));
    pos <= 5;
    wait for 1 ns;
    lanes(pos downto pos - 1) <= "01" after 2 ns;
    wait for 3 ns;
    report "lanes(5)=" & bit'image(lanes(5)) & " lanes(4)=" & bit'image(lanes(4)) & " lanes(3)="
      & bit'image(lanes(3)) & " ones=" & integer'image(count(lanes));
    wait;
  end process;
end architecture;
