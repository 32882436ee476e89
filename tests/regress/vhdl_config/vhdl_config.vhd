-- A configuration chooses the architectures of component instances: one
-- instance by its label, the others by "others" (one of them taking the
-- component's default generic), and an instance bound to an entity of
-- another name with a port map of its own; one component is left to its
-- default binding, and one binds the instance inside its entity; the
-- block configurations of a generate statement and of a block bind the
-- instances inside them; a for-generate the configuration leaves out
-- keeps the default binding.
entity stage is
  generic (gain : integer := 1);
  port (a : in integer; y : out integer);
end entity;

architecture plain of stage is
begin
  y <= a * gain;
end architecture;

architecture offset of stage is
begin
  y <= a * gain + 100;
end architecture;

entity negate is
  generic (bias : integer := 0);
  port (x : in integer; z : out integer);
end entity;

architecture rtl of negate is
begin
  z <= bias - x;
end architecture;

-- An entity whose own component instance a nested configuration binds.
entity pair is
  port (a : in integer; y : out integer);
end entity;

architecture rtl of pair is
  component stage
    generic (gain : integer := 1);
    port (a : in integer; y : out integer);
  end component;
begin
  inner : stage generic map (gain => 10) port map (a => a, y => y);
end architecture;

entity vhdl_config is
end entity;

architecture test of vhdl_config is
  component stage
    generic (gain : integer := 4);      -- u3 takes this default, not the entity's
    port (a : in integer; y : out integer);
  end component;
  component flip
    port (a : in integer; y : out integer);
  end component;
  -- Bound by default (the configuration leaves it out): the entity's
  -- generic takes the component's default.
  component negate
    generic (bias : integer := 50);
    port (x : in integer; z : out integer);
  end component;
  component pair
    port (a : in integer; y : out integer);
  end component;
  signal n, y1, y2, y3, y4, y5, y6, yg, yb, yf : integer := 0;
begin
  u1 : stage generic map (gain => 2) port map (a => n, y => y1);
  u2 : stage generic map (gain => 3) port map (a => n, y => y2);
  u3 : stage port map (a => n, y => y3);
  u4 : flip port map (a => n, y => y4);
  u5 : negate port map (x => n, z => y5);
  u6 : pair port map (a => n, y => y6);
  gen : if true generate
    ug : stage generic map (gain => 5) port map (a => n, y => yg);
  end generate;
  fg : for i in 1 to 1 generate
    uf : negate port map (x => n, z => yf);
  end generate;
  blk : block
  begin
    ub : stage port map (a => n, y => yb);
  end block;

  process
  begin
    n <= 5;
    wait for 1 ns;
    report "y1=" & integer'image(y1) & " y2=" & integer'image(y2) & " y3=" & integer'image(y3)
      & " y4=" & integer'image(y4) & " y5=" & integer'image(y5)
      & " y6=" & integer'image(y6) & " yg=" & integer'image(yg) & " yb=" & integer'image(yb)
      & " yf=" & integer'image(yf);
    n <= 7;
    wait for 1 ns;
    report "y1=" & integer'image(y1) & " y2=" & integer'image(y2) & " y3=" & integer'image(y3)
      & " y4=" & integer'image(y4) & " y5=" & integer'image(y5)
      & " y6=" & integer'image(y6) & " yg=" & integer'image(yg) & " yb=" & integer'image(yb)
      & " yf=" & integer'image(yf);
    wait;
  end process;
end architecture;

configuration cfg of vhdl_config is
  for test
    for u1 : stage
      use entity work.stage(offset);
    end for;
    for others : stage
      use entity work.stage(plain);
    end for;
    for u4 : flip
      use entity work.negate(rtl) port map (x => a, z => y);
    end for;
    for u6 : pair
      use entity work.pair(rtl);
      for rtl
        for inner : stage
          use entity work.stage(plain);
        end for;
      end for;
    end for;
    for gen
      for ug : stage
        use entity work.stage(plain);
      end for;
    end for;
    for blk
      for ub : stage
        use entity work.stage(plain) generic map (gain => 9);
      end for;
    end for;
  end for;
end configuration;
