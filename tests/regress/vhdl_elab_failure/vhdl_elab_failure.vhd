-- An elaboration failure inside a generate copy: the processes of two
-- copies drive one unresolved signal, which fails the load. The unit's
-- code stops in the copy; the next instance must still be made in the
-- top region (/vhdl_elab_failure/u2, not inside u1), where its own
-- failure names it.
entity two_copies is
end entity;

architecture a of two_copies is
  signal s : integer := 0;
begin
  g: for i in 1 to 2 generate
    p: process
    begin
      s <= i;
      wait;
    end process;
  end generate;
end architecture;

entity two_drivers is
end entity;

architecture a of two_drivers is
  signal t : integer := 0;
begin
  p1: process
  begin
    t <= 1;
    wait;
  end process;
  p2: process
  begin
    t <= 2;
    wait;
  end process;
end architecture;

entity vhdl_elab_failure is
end entity;

architecture tb of vhdl_elab_failure is
begin
  u1: entity work.two_copies;
  u2: entity work.two_drivers;
end architecture;
