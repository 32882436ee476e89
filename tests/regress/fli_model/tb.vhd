-- The testbench of fli_model, the same for the foreign model and its VHDL
-- twin: a clock of 10 ns, a reset for the first edge, then inputs changed
-- between edges; every change of the model's outputs is reported. The bus
-- is driven by the testbench too: 'Z', then '0' against the model's '1'.
library ieee;
use ieee.std_logic_1164.all;
use work.model_types.all;

entity tb is
end entity;

architecture test of tb is
  signal clk, rst, b, q_in, q_tr : bit := '0';
  signal n, cnt : integer := 0;
  signal sl : std_logic := '0';
  signal v, vo : std_logic_vector(3 downto 0) := "0000";
  signal r : pair := (a => 0, b => '0');
  signal bus_s : std_logic := 'Z';
begin
  dut : entity work.model(foreign)
    port map (clk => clk, rst => rst, n => n, b => b, sl => sl, v => v, r => r,
              cnt => cnt, q_in => q_in, q_tr => q_tr, vo => vo, bus_io => bus_s);

  clock : process
  begin
    clk <= not clk after 5 ns;
    wait for 5 ns;
  end process;

  stim : process
  begin
    rst <= '1';
    bus_s <= 'Z';
    wait for 12 ns;
    rst <= '0';
    n <= 2;
    r <= (a => 1, b => '1');
    v <= "1100";
    sl <= '1';
    b <= '1';
    wait for 10 ns;
    b <= '0';
    v <= "1010";
    bus_s <= '0';
    wait for 20 ns;
    sl <= '0';
    n <= 5;
    bus_s <= 'Z';
    wait for 20 ns;
    sl <= 'Z';
    b <= '1';
    wait;
  end process;

  show_cnt : process (cnt)
  begin
    report "cnt=" & integer'image(cnt);
  end process;

  show_q : process (q_in, q_tr)
  begin
    report "q_in=" & bit'image(q_in) & " q_tr=" & bit'image(q_tr);
  end process;

  show_vo : process (vo)
  begin
    report "vo=" & std_logic'image(vo(3)) & std_logic'image(vo(2)) & std_logic'image(vo(1))
      & std_logic'image(vo(0));
  end process;

  show_bus : process (bus_s)
  begin
    report "bus=" & std_logic'image(bus_s);
  end process;
end architecture;
