-- Hierarchy: an entity with generics and ports of each mode, instantiated
-- as a component and directly, with open and static actuals; a chain of
-- instances built by for ... generate; if ... generate on a generic.
entity stage is
  generic (gain : integer := 1; name_id : integer := 0; verbose : boolean := false);
  port (x : in integer; y : out integer; enable : in bit := '1'; echo : inout integer);
end entity;

architecture rtl of stage is
  signal internal : integer := 0;
begin
  y <= x * gain when enable = '1' else -1;
  internal <= x + name_id;
  talk: if verbose generate
    process (internal)
    begin
      report "stage " & integer'image(name_id) & " internal=" & integer'image(internal);
    end process;
    echo <= x + 2000;
  end generate;
  quiet: if not verbose generate
    echo <= x + 1000;
  end generate;
end architecture;

entity vhdl_hier is
end entity;

architecture top of vhdl_hier is
  component stage is
    generic (gain : integer := 1; name_id : integer := 0; verbose : boolean := false);
    port (x : in integer; y : out integer; enable : in bit := '1'; echo : inout integer);
  end component;
  signal a, b, c, e1, e2 : integer := 0;
  signal en : bit := '0';
begin
  u1: stage generic map (gain => 3, name_id => 1, verbose => true)
            port map (x => a, y => b, enable => en, echo => e1);
  u2: entity work.stage(rtl) generic map (name_id => 2)
            port map (x => b, y => c, echo => e2);
  chain: for i in 1 to 3 generate
    signal mine : integer := i;
  begin
    s: entity work.stage generic map (gain => i + 1, name_id => 10 + i)
         port map (x => a, y => open, enable => '1', echo => mine);
    check: process (a, mine)
    begin
      if a > 0 then
        report "generate " & integer'image(i) & " sees a=" & integer'image(a) & " mine=" & integer'image(mine);
      end if;
    end process;
  end generate;

  stimulus: process
  begin
    a <= 5;
    wait for 10 ns;
    en <= '1';
    wait for 10 ns;
    a <= 7;
    wait;
  end process;

  watch: process (b, c, e1, e2)
  begin
    report "b=" & integer'image(b) & " c=" & integer'image(c) & " e1=" & integer'image(e1)
      & " e2=" & integer'image(e2);
  end process;
end architecture;
