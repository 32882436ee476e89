-- Blocks (nested, with declarations, generics and ports mapped to the
-- enclosing signals or left open) and shared variables (scalar, TIME and
-- array) written by several processes, in blocks and generate copies, and
-- read by a function.
entity vhdl_blocks is
end entity;

architecture test of vhdl_blocks is
  signal clk : bit := '0';
  shared variable hits : integer := 0;
  shared variable last : time := 0 ns;
  shared variable seen : bit_vector(0 to 3) := "0000";

  impure function summary return string is
  begin
    return integer'image(hits) & " " & time'image(last);
  end function;
begin
  clk <= not clk after 5 ns when now < 40 ns;

  outer : block
    signal count : integer := 0;
    constant base : integer := 100;
  begin
    count <= count + 1 when clk'event and clk = '1';

    inner : block
      generic (step : integer := 1; tag : integer);
      generic map (tag => 7);
      port (c : in integer; q : out integer; spare : out bit);
      port map (c => count, q => open, spare => open);
      signal twice : integer := 0;
    begin
      twice <= 2 * c + base;
      q <= c;
      process (c)
      begin
        hits := hits + step;
        last := now;
        if c < 4 then
          seen(c) := '1';
        end if;
        report "inner c=" & integer'image(c) & " tag=" & integer'image(tag) & " hits=" & integer'image(hits);
      end process;
      process (twice)
      begin
        report "twice=" & integer'image(twice);
      end process;
    end block;
  end block;

  -- Generate copies share the variables too.
  copies : for i in 1 to 2 generate
    signal mine : integer := i;
  begin
    process
    begin
      wait for 10 ns * i;
      hits := hits + 1000 * mine;
      report "copy " & integer'image(i) & " hits=" & integer'image(hits);
      wait;
    end process;
  end generate;

  other : block
  begin
    process
    begin
      wait for 25 ns;
      hits := hits + 100;
      report "other: " & summary & " seen(1)=" & bit'image(seen(1)) & " seen(3)=" & bit'image(seen(3));
      wait for 20 ns;
      report "end: " & summary;
      wait;
    end process;
  end block;
end architecture;
