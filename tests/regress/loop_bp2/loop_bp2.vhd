entity loop_cell is
  generic (base : integer := 0);
end entity;

architecture rtl of loop_cell is
begin
  p: process
    variable acc : integer := base;
  begin
    wait for 10 ns;
    for i in 1 to 2 loop
      for j in 1 to 2 loop
        acc := acc * 2 + j;
      end loop;
    end loop;
    report "acc=" & integer'image(acc);
    wait;
  end process;
end architecture;

entity loop_bp2 is
end entity;

architecture rtl of loop_bp2 is
begin
  u1: entity work.loop_cell generic map (base => 1);
  u2: entity work.loop_cell generic map (base => 2);
end architecture;
