-- fli_values: foreign code deposits into an array of rows (each changed
-- row raises its own event, an unchanged one none: foreign processes
-- sensitive to the rows' element signals say so), sets an undriven
-- signal as an input value, and turns time and physical values into text
-- and back; VHDL processes report what they see.
entity poke is
end entity;

architecture foreign of poke is
  attribute kit_foreign : string;
  attribute kit_foreign of foreign : architecture is "poke_init fli_poke.so";
begin
end architecture;

entity vtop is
end entity;

architecture rtl of vtop is
  type rows is array (0 to 2) of bit_vector(3 downto 0);
  type dist is range 0 to 1000000
    units
      mm;
      cm = 10 mm;
      m = 1000 mm;
    end units;
  signal mem : rows := (others => "0000");
  signal inp : integer := 0;
  signal t : time := 3 ns;
  signal d : dist := 25 mm;

begin
  u_poke : entity work.poke;

  all_rows : process (mem)
  begin
    report "mem changed";
  end process;

  input : process (inp)
  begin
    report "inp=" & integer'image(inp) & " last=" & integer'image(inp'last_value);
  end process;
end architecture;
