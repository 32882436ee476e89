-- Operands for the log library's expressions and their mirrors: unsigned,
-- signed, integer and std_logic_vector signals stepped every nanosecond,
-- and signals that compute with numeric_std what the expressions compute
-- from the log (sums, products, quotients, mod, rem, shifts and rotates
-- as products and quotients, resize, conversions, comparisons, bitwise operators).
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity wlf_exprs is
end entity;

architecture test of wlf_exprs is
  signal a : unsigned(7 downto 0) := "00000000";
  signal b : unsigned(7 downto 0) := "00000001";
  signal sa : signed(7 downto 0) := "00000000";
  signal sb : signed(7 downto 0) := "00000001";
  signal i : integer := 0;
  signal k : integer := 1;
  signal v : std_logic_vector(3 downto 0) := "0000";
  signal sum_u : unsigned(7 downto 0);
  signal prod_u : unsigned(15 downto 0);
  signal quot_u : unsigned(7 downto 0);
  signal mod_u : unsigned(7 downto 0);
  signal rem_u : unsigned(7 downto 0);
  signal sum_s : signed(7 downto 0);
  signal dif_s : signed(7 downto 0);
  signal prod_s : signed(15 downto 0);
  signal quot_s : signed(7 downto 0);
  signal mod_s : signed(7 downto 0);
  signal rem_s : signed(7 downto 0);
  signal sll_u : unsigned(7 downto 0);
  signal srl_u : unsigned(7 downto 0);
  signal sra_s : signed(7 downto 0);
  signal rol_u : unsigned(7 downto 0);
  signal wide_s : signed(11 downto 0);
  signal sum_i : integer;
  signal prod_i : integer;
  signal quot_i : integer;
  signal mod_i : integer;
  signal rem_i : integer;
  signal int_a : integer;
  signal int_sa : integer;
  signal lt_u : std_logic;
  signal ge_s : std_logic;
  signal eq_u : std_logic;
  signal and_v : std_logic_vector(3 downto 0);
  signal xor_v : std_logic_vector(3 downto 0);
  signal not_v : std_logic_vector(3 downto 0);
begin
  stim: process
  begin
    for n in 1 to 40 loop
      wait for 1 ns;
      a <= to_unsigned((n * 53 + 7) mod 256, 8);
      b <= to_unsigned((n * 29 + 3) mod 255 + 1, 8);
      sa <= to_signed(((n * 71 + 5) mod 256) - 128, 8);
      sb <= to_signed((((n * 43 + 11) mod 127) + 1) * (1 - 2 * (n mod 2)), 8);
      i <= n * 1000 - 17000;
      k <= ((n mod 6) + 1) * (1 - 2 * ((n / 3) mod 2));
      v <= std_logic_vector(to_unsigned((n * 5) mod 16, 4));
    end loop;
    wait;
  end process;

  sum_u <= a + b;
  prod_u <= a * b;
  quot_u <= a / b;
  mod_u <= a mod b;
  rem_u <= a rem b;
  sum_s <= sa + sb;
  dif_s <= sa - sb;
  prod_s <= sa * sb;
  quot_s <= sa / sb;
  mod_s <= sa mod sb;
  rem_s <= sa rem sb;
  sll_u <= resize(a * 4, 8);
  srl_u <= a / 8;
  sra_s <= (sa - (sa mod 4)) / 4;
  rol_u <= resize(a * 8, 8) + a / 32;
  wide_s <= resize(sa, 12);
  sum_i <= i + k;
  prod_i <= i * k;
  quot_i <= i / k;
  mod_i <= i mod k;
  rem_i <= i rem k;
  int_a <= to_integer(a);
  int_sa <= to_integer(sa);
  lt_u <= '1' when a < b else '0';
  ge_s <= '1' when sa >= sb else '0';
  eq_u <= '1' when a = b else '0';
  and_v <= v and "1010";
  xor_v <= v xor "0110";
  not_v <= not v;
end architecture;
