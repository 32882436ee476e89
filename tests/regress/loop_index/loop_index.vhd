entity loop_index is
end entity;

architecture rtl of loop_index is
  type color is (red, green, blue);
begin
  walker: process
  begin
    wait for 10 ns;
    for i in 1 to 3 loop
      report "up i=" & integer'image(i);
    end loop;
    for i in 9 downto 8 loop
      report "down i=" & integer'image(i);
    end loop;
    outer: for k in 0 to 1 loop
      for c in green to blue loop
        report "k=" & integer'image(k) & " c=" & color'image(c);
      end loop;
    end loop;
    report "done";
    wait;
  end process;

  other: process
    variable n : integer := 0;
  begin
    for i in 5 to 6 loop
      n := n + i;
    end loop;
    report "n=" & integer'image(n);
    wait for 20 ns;
  end process;
end architecture;
