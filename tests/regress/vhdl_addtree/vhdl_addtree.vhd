-- An adder tree built by generate: eight inputs summed in three levels of
-- two-input adders with a register stage each (the first level from
-- if-generates inside a for-generate), and a self-checking testbench
-- comparing with the sum it computes itself.
entity adder is
  port (clk : in bit; a, b : in integer; s : out integer := 0);
end entity;

architecture rtl of adder is
begin
  process (clk)
  begin
    if clk'event and clk = '1' then
      s <= a + b;
    end if;
  end process;
end architecture;

entity tree8 is
  port (clk : in bit; x0, x1, x2, x3, x4, x5, x6, x7 : in integer; total : out integer := 0);
end entity;

architecture gen of tree8 is
  signal l1_0, l1_1, l1_2, l1_3, l2_0, l2_1 : integer := 0;
begin
  level1: for i in 0 to 3 generate
    first: if i = 0 generate
      u: entity work.adder port map (clk, x0, x1, l1_0);
    end generate;
    second: if i = 1 generate
      u: entity work.adder port map (clk, x2, x3, l1_1);
    end generate;
    third: if i = 2 generate
      u: entity work.adder port map (clk, x4, x5, l1_2);
    end generate;
    fourth: if i = 3 generate
      u: entity work.adder port map (clk, x6, x7, l1_3);
    end generate;
  end generate;
  level2a: entity work.adder port map (clk, l1_0, l1_1, l2_0);
  level2b: entity work.adder port map (clk, l1_2, l1_3, l2_1);
  level3: entity work.adder port map (clk, l2_0, l2_1, total);
end architecture;

entity vhdl_addtree is
end entity;

architecture tb of vhdl_addtree is
  signal clk : bit := '0';
  signal x0, x1, x2, x3, x4, x5, x6, x7, total : integer := 0;
  signal expect1, expect2, expect3, expect4 : integer := 0;
  signal round : natural := 0;
begin
  dut: entity work.tree8 port map (clk, x0, x1, x2, x3, x4, x5, x6, x7, total);

  clock: process
  begin
    wait for 5 ns;
    clk <= not clk;
    if round > 12 then
      wait;
    end if;
  end process;

  drive: process (clk)
    variable seed : integer := 12345;
    function next_value(v : integer) return integer is
    begin
      return (v * 1103 + 12345) mod 10007;
    end function;
  begin
    if clk'event and clk = '1' then
      round <= round + 1;
      seed := next_value(seed);
      x0 <= seed mod 100;
      x1 <= seed mod 37;
      x2 <= seed mod 11;
      x3 <= -(seed mod 13);
      x4 <= seed / 100;
      x5 <= 7;
      x6 <= seed mod 1000;
      x7 <= round;
      expect1 <= (seed mod 100) + (seed mod 37) + (seed mod 11) - (seed mod 13) + seed / 100 + 7
                 + seed mod 1000 + round;
      expect2 <= expect1;
      expect3 <= expect2;
      expect4 <= expect3;
    end if;
  end process;

  check: process (clk)
  begin
    if clk'event and clk = '0' and round > 3 then
      assert total = expect4
        report "round " & integer'image(round) & ": total " & integer'image(total)
               & " /= " & integer'image(expect4) severity error;
      report "round " & integer'image(round) & " total=" & integer'image(total);
    end if;
  end process;
end architecture;
