-- The waveform log's value kinds: std_logic, a std_logic_vector split into
-- elements, bit_vector, integer, boolean, real, a record, an enumeration,
-- and a process with variables. The enumeration and the record's fields
-- have mirrors of the kinds the VCD of the twin shows ('pos as an integer,
-- each field as a signal); so have the variables, for a run that logs them.
library ieee;
use ieee.std_logic_1164.all;

entity wavetypes is
end entity;

architecture test of wavetypes is
  type state_t is (idle, load, shift, done);
  type pair_t is record
    num : integer;
    flag : bit;
  end record;
  signal clk : std_logic := '0';
  signal bus_v : std_logic_vector(3 downto 0) := "UX01";
  signal bits : bit_vector(0 to 2) := "101";
  signal count : integer := -3;
  signal enabled : boolean := false;
  signal level : real := 0.5;
  signal state : state_t := idle;
  signal state_pos : integer := 0;
  signal pair : pair_t := (7, '0');
  signal pair_num : integer := 7;
  signal pair_flag : bit := '0';
  signal acc_mirror : integer := 0;
  signal seen_mirror : std_logic := '0';
begin
  clock: process
  begin
    for i in 1 to 12 loop
      wait for 5 ns;
      clk <= not clk;
    end loop;
    wait;
  end process;

  stimulus: process
  begin
    wait for 3 ns;
    bus_v <= "0000";
    bits <= "010";
    count <= 100000;
    enabled <= true;
    level <= -2.25;
    wait for 10 ns;
    bus_v(2) <= 'Z';
    bus_v(0) <= 'H';
    count <= -70000;
    level <= 1.0e10;
    wait for 7 ns;
    bus_v <= "LW-1";
    bits(1) <= '0';
    enabled <= false;
    wait for 300 ns;
    count <= 0;
    wait;
  end process;

  machine: process (clk)
  begin
    if clk = '1' then
      case state is
        when idle => state <= load;
        when load => state <= shift;
        when shift => state <= done;
        when done => state <= idle;
      end case;
      pair.num <= pair.num + 1;
      pair.flag <= not pair.flag;
    end if;
  end process;

  mirror: process (state, pair)
  begin
    state_pos <= state_t'pos(state);
    pair_num <= pair.num;
    pair_flag <= pair.flag;
  end process;

  counting: process (clk)
    variable acc : integer := 0;
    variable seen : std_logic := '0';
  begin
    if clk = '1' then
      acc := acc + 2;
      seen := not seen;
    end if;
    acc_mirror <= acc;
    seen_mirror <= seen;
  end process;
end architecture;
