-- Written by make_vital_wires.py: do not edit by hand.
-- The twin of vital_wires.s over the IEEE VITAL packages: every wire
-- of both sets through VitalWireDelay or VitalSignalDelay.
library ieee;
use ieee.std_logic_1164.all;
use ieee.vital_timing.all;
entity vital_wires is end;
architecture tb of vital_wires is
  signal a : std_logic := '0';
  signal wa1, wa0, wa2, wa6, wsa, wp1, wp0, wp2, wp6, wsp : std_logic := '0';
begin
  a <= transport '1' after 10 ns, '0' after 11 ns, '1' after 12 ns, '0' after 20 ns, '1' after 30 ns, '0' after 31 ns, '1' after 40 ns, '0' after 42 ns, '1' after 50 ns, 'Z' after 60 ns, '1' after 70 ns, 'Z' after 80 ns, '0' after 90 ns, 'X' after 100 ns, '0' after 110 ns, 'Z' after 120 ns;
  wire_delay : block
  begin
    VitalWireDelay(wa1, a, 5 ns);
    VitalWireDelay(wa0, a, 0 ns);
    VitalWireDelay(wa2, a, VitalDelayType01'(4 ns, 2 ns));
    VitalWireDelay(wa6, a, VitalDelayType01Z'(1 ns, 2 ns, 3 ns, 4 ns, 5 ns, 6 ns));
    VitalSignalDelay(wsa, a, 3 ns);
    VitalWireDelay(wp1, a, 5 ns);
    VitalWireDelay(wp0, a, 0 ns);
    VitalWireDelay(wp2, a, VitalDelayType01'(4 ns, 2 ns));
    VitalWireDelay(wp6, a, VitalDelayType01Z'(1 ns, 2 ns, 3 ns, 4 ns, 5 ns, 6 ns));
    VitalSignalDelay(wsp, a, 3 ns);
  end block;
  r_wa1 : process (wa1) begin if now > 0 ns then report "wa1=" & std_logic'image(wa1)(2); end if; end process;
  r_wa0 : process (wa0) begin if now > 0 ns then report "wa0=" & std_logic'image(wa0)(2); end if; end process;
  r_wa2 : process (wa2) begin if now > 0 ns then report "wa2=" & std_logic'image(wa2)(2); end if; end process;
  r_wa6 : process (wa6) begin if now > 0 ns then report "wa6=" & std_logic'image(wa6)(2); end if; end process;
  r_wsa : process (wsa) begin if now > 0 ns then report "wsa=" & std_logic'image(wsa)(2); end if; end process;
  r_wp1 : process (wp1) begin if now > 0 ns then report "wp1=" & std_logic'image(wp1)(2); end if; end process;
  r_wp0 : process (wp0) begin if now > 0 ns then report "wp0=" & std_logic'image(wp0)(2); end if; end process;
  r_wp2 : process (wp2) begin if now > 0 ns then report "wp2=" & std_logic'image(wp2)(2); end if; end process;
  r_wp6 : process (wp6) begin if now > 0 ns then report "wp6=" & std_logic'image(wp6)(2); end if; end process;
  r_wsp : process (wsp) begin if now > 0 ns then report "wsp=" & std_logic'image(wsp)(2); end if; end process;
end;
