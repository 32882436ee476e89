-- The unit the foreign holder loads: it reports once.
entity cell is
end entity;

architecture rtl of cell is
begin
  process
  begin
    wait for 1 ns;
    report "cell up";
    wait;
  end process;
end architecture;
