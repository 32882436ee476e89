-- The VHDL twin of the foreign architecture fwalk (design/fwalk.s with
-- fli_walk.c): the C code's processes written as VHDL processes of the
-- same labels, each reporting its path name when it runs.
entity fwalk is
end entity;

architecture twin of fwalk is
  signal clk : bit := '0';
begin
  stim : process
  begin
    clk <= not clk after 5 ns;
    wait for 5 ns;
    clk <= clk after 5 ns;
    wait for 5 ns;
  end process;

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
