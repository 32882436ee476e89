-- The timing-check design written against the IEEE VITAL packages
-- (ieee.vital_timing): the VITAL-95 family of checks and the path delay in
-- each glitch mode. ieee_twin.sh runs it with GHDL where the packages'
-- sources are at hand.
library ieee;
use ieee.std_logic_1164.all;
use ieee.vital_timing.all;

entity vital_checks is
end entity;

architecture tb of vital_checks is
    signal clk, d, rst, g : std_ulogic := '0';
    signal q, q1, q2, q3, qn : std_logic := 'U';
    signal av : std_logic_vector(1 downto 0) := "00";
    signal nv : std_logic := '0';
begin
    clk <= transport '1' after 10 ns, '0' after 15 ns, '1' after 20 ns, '0' after 25 ns,
                     '1' after 30 ns, '0' after 33 ns, '1' after 38 ns, '0' after 45 ns;
    d <= transport '1' after 9 ns, '0' after 21 ns;
    rst <= transport '1' after 29 ns, '0' after 35 ns, '1' after 39 ns;
    g <= transport '1' after 50 ns, '0' after 52 ns;
    av <= transport "11" after 19 ns, "10" after 29 ns;

    setup_hold : process (d, clk)
        variable v : X01;
        variable td : VitalTimingDataType;
    begin
        VitalSetupHoldCheck(v, td, d, "d", 0 ns, clk, "clk", 0 ns, 3 ns, 3 ns, 2 ns, 2 ns,
                            TRUE, '/', "sh95:", TRUE, TRUE, ERROR);
        nv <= v;
    end process;

    setup_hold_array : process (av, clk)
        variable v : X01;
        variable td : VitalTimingDataType;
    begin
        VitalSetupHoldCheck(v, td, av, "a", 0 ns, clk, "clk", 0 ns, 3 ns, 3 ns, 2 ns, 2 ns,
                            TRUE, '/', "ah95:", TRUE, TRUE, ERROR);
    end process;

    reporter_nv : process (nv)
    begin
        if now > 0 ns then
            report "nv=" & std_logic'image(nv)(2);
        end if;
    end process;

    recovery_removal : process (rst, clk)
        variable v : X01;
        variable td : VitalTimingDataType;
    begin
        VitalRecoveryRemovalCheck(v, td, rst, "rst", 0 ns, clk, "clk", 0 ns, 2 ns, 3 ns, TRUE,
                                  TRUE, '/', "rr95:", TRUE, TRUE, ERROR);
    end process;

    period_pulse : process (clk)
        variable v : X01;
        variable pd : VitalPeriodDataType := VitalPeriodDataInit;
    begin
        VitalPeriodPulseCheck(v, pd, clk, "clk", 0 ns, 10 ns, 4 ns, 4 ns, TRUE, "pp95:", TRUE, TRUE, ERROR);
    end process;

    path : process (g)
        variable gd : VitalGlitchDataType;
    begin
        VitalPathDelay01(q, gd, "q", g, (0 => (g'last_event, (6 ns, 8 ns), TRUE)), (6 ns, 8 ns),
                         OnEvent, TRUE, TRUE, WARNING);
    end process;

    reporter : process (q)
    begin
        if now > 0 ns then
            report "q=" & std_logic'image(q)(2);
        end if;
    end process;

    path1 : process (g)
        variable gd : VitalGlitchDataType;
    begin
        VitalPathDelay01(q1, gd, "q1", g, (0 => (g'last_event, (6 ns, 8 ns), TRUE)), (6 ns, 8 ns),
                         OnDetect, TRUE, TRUE, WARNING);
    end process;
    path2 : process (g)
        variable gd : VitalGlitchDataType;
    begin
        VitalPathDelay01(q2, gd, "q2", g, (0 => (g'last_event, (6 ns, 8 ns), TRUE)), (6 ns, 8 ns),
                         VitalInertial, TRUE, TRUE, WARNING);
    end process;
    path3 : process (g)
        variable gd : VitalGlitchDataType;
    begin
        VitalPathDelay01(q3, gd, "q3", g, (0 => (g'last_event, (6 ns, 8 ns), TRUE)), (6 ns, 8 ns),
                         VitalTransport, TRUE, TRUE, WARNING);
    end process;
    path_negative : process (g)
        variable gd : VitalGlitchDataType;
    begin
        VitalPathDelay01(qn, gd, "qn", g, (0 => (g'last_event, (-2 ns, 8 ns), TRUE)), (-2 ns, 8 ns),
                         OnEvent, TRUE, TRUE, WARNING);
    end process;
    repn : process (qn) begin if now > 0 ns then report "qn=" & std_logic'image(qn)(2); end if; end process;
    rep1 : process (q1) begin if now > 0 ns then report "q1=" & std_logic'image(q1)(2); end if; end process;
    rep2 : process (q2) begin if now > 0 ns then report "q2=" & std_logic'image(q2)(2); end if; end process;
    rep3 : process (q3) begin if now > 0 ns then report "q3=" & std_logic'image(q3)(2); end if; end process;
end architecture;
