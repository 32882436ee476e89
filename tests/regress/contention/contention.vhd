-- The run-time checks' design: bus is a resolved std_logic with two
-- drivers (the processes drv_a and drv_b), each released to 'Z' in turn;
-- flt has one driver that lets it float twice, once briefly. The signals
-- a_m and b_m mirror what each driver drives, so that a reference run of
-- this twin shows every driver's value in its VCD. The extended name
-- odd{1}[2] has two drivers from 40 ns on: a name a Tcl command would
-- break on if it were spliced into one unquoted.
library ieee;
use ieee.std_logic_1164.all;

entity contention is
end entity;

architecture rtl of contention is
  signal bus_s : std_logic := 'Z';
  signal flt   : std_logic := '1';
  signal a_m   : std_logic := 'Z';
  signal b_m   : std_logic := 'Z';
  signal \odd{1}[2]\ : std_logic := 'Z';
begin
  \odd{1}[2]\ <= '1' after 40 ns;
  \odd{1}[2]\ <= '0' after 40 ns;

  drv_a : process
    procedure drive(v : std_logic; d : time) is
    begin
      bus_s <= v;
      a_m <= v;
      wait for d;
    end procedure;
  begin
    drive('Z', 10 ns);
    drive('1', 30 ns);
    drive('Z', 1 us);
    wait;
  end process;

  drv_b : process
    procedure drive(v : std_logic; d : time) is
    begin
      bus_s <= v;
      b_m <= v;
      wait for d;
    end procedure;
  begin
    drive('Z', 15 ns);
    drive('0', 5 ns);
    drive('U', 5 ns);
    drive('H', 5 ns);
    drive('0', 1 ns);
    drive('Z', 1 us);
    wait;
  end process;

  drv_f : process
  begin
    flt <= '1';
    wait for 5 ns;
    flt <= 'Z';
    wait for 2 ns;
    flt <= '0';
    wait for 13 ns;
    flt <= 'Z';
    wait for 10 ns;
    flt <= '1';
    wait;
  end process;
end architecture;
