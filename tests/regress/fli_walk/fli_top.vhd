-- The VHDL twin of the design fli_top (leaf.s, fwalki.s, fli_top.s with
-- fli_walk.c): the foreign architecture's processes written as VHDL
-- processes of the same labels, each reporting its path name when it runs.
entity leaf is
  port (clk : in bit);
end entity;

architecture rtl of leaf is
begin
  watch : process
  begin
    wait on clk;
  end process;
end architecture;

entity fwalki is
  generic (width : integer := 8; flag : boolean := true);
  port (clk : in bit);
end entity;

architecture twin of fwalki is
begin
  ticker : process
  begin
    report ticker'path_name;
    wait for 7 ns;
  end process;

  replaced : process
  begin
    report replaced'path_name;
    wait for 3 ns;
    report replaced'path_name;
    wait;
  end process;

  on_event : process
  begin
    report on_event'path_name;
    wait on clk;
  end process;

  on_active : process
  begin
    report on_active'path_name;
    wait on clk'transaction;
  end process;
end architecture;

entity fli_top is
end entity;

architecture rtl of fli_top is
  signal clk : bit := '0';
begin
  stim : process
  begin
    clk <= not clk after 5 ns;
    wait for 5 ns;
    clk <= clk after 5 ns;
    wait for 5 ns;
  end process;

  u_f0 : entity work.fwalki(twin) port map (clk => clk);

  blk : block
  begin
    u_leaf : entity work.leaf(rtl) port map (clk => clk);
  end block;

  gen : for i in 0 to 1 generate
    u_f : entity work.fwalki(twin) port map (clk => clk);
  end generate;
end architecture;
