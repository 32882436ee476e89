-- The unit the -foreign function loads.
entity mark is
end entity;

architecture rtl of mark is
begin
  process
  begin
    wait for 3 ns;
    report "mark up";
    wait;
  end process;
end architecture;
