-- Widths and lengths taken from generics: one register-and-adder chain
-- instantiated with two widths and two lengths, its ports
-- std_logic_vector(W - 1 downto 0), its stages an array signal of W-bit
-- words and a generate over 1 to DEPTH, a variable and a constant sized
-- from W, the stages' delay a TIME generic, a BIAS added to the input a
-- std_logic_vector generic; one instance keeps the
-- generics' defaults. The top level has a generic of its own with a
-- default, used in its bounds.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity chain is
  generic (W : positive := 4; DEPTH : positive := 3; TPD : time := 1 ns;
           BIAS : std_logic_vector(3 downto 0) := "0000");
  port (clk : in std_logic;
        d : in std_logic_vector(W - 1 downto 0);
        q : out std_logic_vector(W - 1 downto 0) := (others => '0');
        ones : out natural);
end entity;

architecture rtl of chain is
  constant TOP : natural := W - 1;
  type stages_t is array (0 to DEPTH) of unsigned(TOP downto 0);
  signal st : stages_t := (others => (others => '0'));
begin
  st(0) <= unsigned(d) + resize(unsigned(BIAS), W);
  stage: for i in 1 to DEPTH generate
    process (clk)
    begin
      if rising_edge(clk) then
        st(i) <= st(i - 1) + to_unsigned(i, W) after TPD;
      end if;
    end process;
  end generate;
  last: process (st)
  begin
    q <= std_logic_vector(st(DEPTH));
  end process;

  count: process (st)
    variable v : unsigned(W - 1 downto 0);
    variable n : natural;
  begin
    v := st(DEPTH);
    n := 0;
    for k in v'range loop
      if v(k) = '1' then
        n := n + 1;
      end if;
    end loop;
    ones <= n;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity vhdl_generic_widths is
  generic (WIDE : positive := 12);
end entity;

architecture tb of vhdl_generic_widths is
  signal clk : std_logic := '0';
  signal d4, q4 : std_logic_vector(3 downto 0) := (others => '0');
  signal dw, qw : std_logic_vector(WIDE - 1 downto 0) := (others => '0');
  signal ones4, onesw : natural;
begin
  narrow: entity work.chain port map (clk, d4, q4, ones4);
  big: entity work.chain generic map (W => WIDE, DEPTH => 2, TPD => 3 ns, BIAS => "0101") port map (clk, dw, qw, onesw);

  clock: process
  begin
    for k in 1 to 12 loop
      wait for 5 ns;
      clk <= '1';
      wait for 5 ns;
      clk <= '0';
    end loop;
    wait;
  end process;

  stim: process (clk)
    variable n : natural := 0;
  begin
    if falling_edge(clk) then
      n := n + 1;
      d4 <= std_logic_vector(to_unsigned((n * 5) mod 16, 4));
      dw <= std_logic_vector(to_unsigned((n * 1031) mod 4096, WIDE));
    end if;
  end process;

  watch: process (qw)
  begin
    report "qw=" & integer'image(to_integer(unsigned(qw)));
  end process;

  show: process (clk)
  begin
    if falling_edge(clk) then
      report "q4=" & integer'image(to_integer(unsigned(q4))) & " ones4=" & integer'image(ones4)
        & " qw=" & integer'image(to_integer(unsigned(qw))) & " onesw=" & integer'image(onesw)
        & " len=" & integer'image(qw'length);
    end if;
  end process;
end architecture;
