entity ent is
  generic (w : integer := 1);
end;
architecture arch of ent is
  signal s : bit;
begin
  g: for i in 1 to 3 generate
    signal t : bit;
  begin
    q: process
    begin
      if i = 2 then
        report "GEN_PATH " & t'path_name;
        report "GEN_INST " & t'instance_name;
      end if;
      wait;
    end process;
  end generate;
  p: process
  begin
    report "PATH " & s'path_name;
    report "INST " & s'instance_name;
    report "W " & integer'image(w);
    wait;
  end process;
end;

entity e is
  generic (width : integer := 4);
end;
architecture a of e is
begin
  u1: entity work.ent generic map (w => width);
  p: process
  begin
    report "WIDTH " & integer'image(width);
    wait;
  end process;
end;
