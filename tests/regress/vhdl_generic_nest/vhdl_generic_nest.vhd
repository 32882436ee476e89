-- Generics passed down two levels: the top gives N and W to mid (one
-- instance keeps mid's defaults), mid gives W and an offset computed from
-- its generate parameter to leaf, whose W has no default. mid's port
-- is N * W bits wide, its lanes a generate over 0 to N - 1, each lane a
-- W-bit signal; an if-generate tests N; a STRING generic names each mid
-- (the second mid a component instance, bound by default). REAL generics:
-- leaf's SCALE, a constant in each of leaf's units, and gain's F, which
-- one unit of gain reads at elaboration.
-- rsum adds up the bits of its port of N + 1 bits by instantiating itself
-- for the low N bits (each level a port one bit narrower), down to N = 0.
entity leaf is
  generic (W : positive; OFFSET : integer := 0; SCALE : real := 1.0);
  port (x : in bit_vector(W - 1 downto 0); s : out integer := 0);
end entity;

architecture a of leaf is
begin
  process (x)
    variable acc : integer;
  begin
    acc := OFFSET;
    for i in x'range loop
      if x(i) = '1' then
        acc := acc + 2 ** i;
      end if;
    end loop;
    s <= integer(real(acc) * SCALE);
  end process;
end architecture;

entity mid is
  generic (N : positive := 2; W : positive := 3; tag : string := "narrow");
  port (v : in bit_vector(N * W - 1 downto 0); total : out integer := 0);
end entity;

architecture a of mid is
  type ints is array (0 to N - 1) of integer;
  signal parts : ints := (others => 0);
begin
  lanes: for j in 0 to N - 1 generate
    signal lane : bit_vector(W - 1 downto 0);
  begin
    take: process (v)
    begin
      lane <= v((j + 1) * W - 1 downto j * W);
    end process;
    l: entity work.leaf generic map (W => W, OFFSET => j * 100, SCALE => real(N)) port map (lane, parts(j));
  end generate;

  odd: if N mod 2 = 1 generate
    assert parts(N - 1) < 100 * (N - 1) + 2 ** (W - 1)
      report tag & ": top lane high" severity note;
  end generate;

  sum: process (parts)
    variable t : integer;
  begin
    t := 0;
    for j in parts'range loop
      t := t + parts(j);
    end loop;
    total <= t;
    report tag & " lanes " & integer'image(N) & " of " & integer'image(W) & " bits, sum " & integer'image(t);
  end process;
end architecture;

entity rsum is
  generic (N : natural := 3);
  port (x : in bit_vector(N downto 0); s : out integer := 0);
end entity;

architecture a of rsum is
  signal inner : integer := 0;
begin
  more: if N > 0 generate
    signal low : bit_vector(N - 1 downto 0);
  begin
    take: process (x)
    begin
      low <= x(N - 1 downto 0);
    end process;
    r: entity work.rsum generic map (N => N - 1) port map (low, inner);
  end generate;

  process (x, inner)
  begin
    if x(N) = '1' then
      s <= 2 ** N + inner;
    else
      s <= inner;
    end if;
  end process;
end architecture;

entity gain is
  generic (F : real := 2.0);
  port (a : in integer; y : out integer := 0);
end entity;

architecture a of gain is
begin
  y <= integer(real(a) * F);
end architecture;

entity vhdl_generic_nest is
end entity;

architecture tb of vhdl_generic_nest is
  component mid
    generic (N : positive := 2; W : positive := 3; tag : string := "narrow");
    port (v : in bit_vector(N * W - 1 downto 0); total : out integer := 0);
  end component;
  signal v6 : bit_vector(5 downto 0) := (others => '0');
  signal v12 : bit_vector(11 downto 0) := (others => '0');
  signal t1, t2 : integer;
  signal x4 : bit_vector(3 downto 0) := "0000";
  signal x6 : bit_vector(5 downto 0) := "000000";
  signal r4, r6, g1, g2 : integer;
begin
  m1: entity work.mid port map (v6, t1);
  m2: mid generic map (N => 3, W => 4, tag => "wide") port map (v12, t2);
  s4: entity work.rsum port map (x4, r4);
  s6: entity work.rsum generic map (N => 5) port map (x6, r6);
  a1: entity work.gain port map (t1, g1);
  a2: entity work.gain generic map (F => 0.25) port map (t2, g2);

  stim: process
  begin
    wait for 10 ns;
    v6 <= "101011";
    v12 <= "000100100011";
    x4 <= "1011";
    x6 <= "100110";
    wait for 10 ns;
    v6 <= "111000";
    v12 <= "100000001111";
    x4 <= "0110";
    x6 <= "011111";
    wait for 10 ns;
    report "totals " & integer'image(t1) & " " & integer'image(t2) & " " & integer'image(r4)
      & " " & integer'image(r6) & " gains " & integer'image(g1) & " " & integer'image(g2);
    wait;
  end process;
end architecture;
