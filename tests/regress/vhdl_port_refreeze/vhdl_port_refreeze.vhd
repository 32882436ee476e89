-- The top of refreeze_leaf.vhd's port: b toggles each nanosecond.
entity vhdl_port_refreeze is
end entity;

architecture tb of vhdl_port_refreeze is
  signal b : bit := '0';
begin
  u: entity work.refreeze_leaf port map (p => b);
  process
  begin
    for i in 1 to 20 loop
      wait for 1 ns; b <= not b;
    end loop;
    wait;
  end process;
end architecture tb;
