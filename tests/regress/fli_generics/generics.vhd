-- fli_generics: three instances of an entity whose architecture is
-- foreign, each with its own generic values (the defaults, a generic map,
-- a generic map inside a block), and a VHDL architecture with an integer
-- and a STRING generic. The C code prints the generics each instance's
-- routine receives and, from its first process run, the generics a walk
-- of every region reads back from the units.
entity gen is
  generic (width : integer := 8; flag : boolean := true; period : time := 7 ns; level : character := 'a';
           ratio : real := 2.5);
  port (clk : in bit);
end entity;

architecture foreign of gen is
  attribute kit_foreign : string;
  attribute kit_foreign of foreign : architecture is "gen_init fli_gen.so";
begin
end architecture;

entity leaf is
  generic (tag : integer := 0; caption : string := "leaf");
  port (clk : in bit);
end entity;

architecture rtl of leaf is
begin
  watch : process
  begin
    wait on clk;
  end process;
end architecture;

entity gtop is
end entity;

architecture rtl of gtop is
  signal clk : bit := '0';
begin
  u_def : entity work.gen port map (clk => clk);
  u_map : entity work.gen generic map (width => 3, flag => false, period => 12 ns, level => 'z', ratio => 0.25)
    port map (clk => clk);

  blk : block
  begin
    u_deep : entity work.gen generic map (width => 100, period => 1 us) port map (clk => clk);
  end block;

  u_leaf : entity work.leaf generic map (tag => 5) port map (clk => clk);
end architecture;
