-- The twin of the top: mark an instance, the foreign process a VHDL one.
entity top is
end entity;

architecture rtl of top is
  signal f : bit := '0';
begin
  m : entity work.mark;

  process
  begin
    f <= '1' after 1 ns;
    wait;
  end process;

  process (f)
  begin
    report "top f=" & bit'image(f);
  end process;
end architecture;
