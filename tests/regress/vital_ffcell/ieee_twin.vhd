-- Written by make_vital_ffcell.py: do not edit by hand.
-- The twin of vital_ffcell.s over the IEEE VITAL packages.
library ieee;
use ieee.std_logic_1164.all;
use ieee.vital_timing.all;
use ieee.vital_primitives.all;
entity vital_ffcell is end;
architecture tb of vital_ffcell is
  signal d, clk, rst : std_logic := '0';
  signal qa, qp, qc, la, lb, lp : std_logic := 'U';
  constant latch : VitalStateTableType := (('-', 'X', '-', 'X'), ('0', '1', '-', '0'), ('1', '1', '-', '1'), ('-', '0', '-', 'S'));
begin
  d <= transport '1' after 9 ns, '0' after 21 ns, '1' after 48 ns, 'X' after 62 ns, '0' after 66 ns;
  clk <= transport '1' after 10 ns, '0' after 15 ns, '1' after 20 ns, '0' after 25 ns, '1' after 30 ns, '0' after 33 ns, '1' after 38 ns, '0' after 45 ns, '1' after 50 ns, '0' after 55 ns, '1' after 60 ns, '0' after 65 ns, '1' after 70 ns, '0' after 75 ns;
  rst <= transport '1' after 29 ns, '0' after 35 ns, '1' after 39 ns;
  cell_qa : process (d, clk, rst)
    variable v1, v2, v3 : X01;
    variable td1, td2 : VitalTimingDataType;
    variable pd : VitalPeriodDataType := VitalPeriodDataInit;
    variable qv : std_ulogic := 'U';
    variable gd : VitalGlitchDataType;
  begin
    VitalSetupHoldCheck(v1, td1, d, "d", 0 ns, clk, "clk", 0 ns, 3 ns, 3 ns, 2 ns, 2 ns,
                        rst = '0', '/', "a.sh:", TRUE, TRUE, ERROR);
    VitalRecoveryRemovalCheck(v2, td2, rst, "rst", 0 ns, clk, "clk", 0 ns, 2 ns, 3 ns, TRUE,
                              TRUE, '/', "a.rr:", TRUE, TRUE, ERROR);
    VitalPeriodPulseCheck(v3, pd, clk, "clk", 0 ns, 10 ns, 4 ns, 4 ns, TRUE, "a.pp:", TRUE, TRUE,
                          ERROR);
    if rising_edge(clk) then qv := To_UX01(d); end if;
    VitalPathDelay01(qa, gd, "qa", qv, (0 => (0 ns, (2 ns, 3 ns), TRUE)), (2 ns, 3 ns),
                     OnEvent, TRUE, TRUE, WARNING);
  end process;
  r_qa : process (qa) begin if now > 0 ns then report "qa=" & std_logic'image(qa)(2); end if; end process;
  cell_qp : process (d, clk, rst)
    variable v1, v2, v3 : X01;
    variable td1, td2 : VitalTimingDataType;
    variable pd : VitalPeriodDataType := VitalPeriodDataInit;
    variable qv : std_ulogic := 'U';
    variable gd : VitalGlitchDataType;
  begin
    VitalSetupHoldCheck(v1, td1, d, "d", 0 ns, clk, "clk", 0 ns, 3 ns, 3 ns, 2 ns, 2 ns,
                        rst = '0', '/', "p.sh:", TRUE, TRUE, ERROR);
    VitalRecoveryRemovalCheck(v2, td2, rst, "rst", 0 ns, clk, "clk", 0 ns, 2 ns, 3 ns, TRUE,
                              TRUE, '/', "p.rr:", TRUE, TRUE, ERROR);
    VitalPeriodPulseCheck(v3, pd, clk, "clk", 0 ns, 10 ns, 4 ns, 4 ns, TRUE, "p.pp:", TRUE, TRUE,
                          ERROR);
    if rising_edge(clk) then qv := To_UX01(d); end if;
    VitalPathDelay01(qp, gd, "qp", qv, (0 => (0 ns, (2 ns, 3 ns), TRUE)), (2 ns, 3 ns),
                     OnEvent, TRUE, TRUE, WARNING);
  end process;
  r_qp : process (qp) begin if now > 0 ns then report "qp=" & std_logic'image(qp)(2); end if; end process;
  cell_qc : process (d, clk, rst)
    variable v1, v2, v3 : X01;
    variable td1, td2 : VitalTimingDataType;
    variable pd : VitalPeriodDataType := VitalPeriodDataInit;
    variable qv : std_ulogic := 'U';
    variable gd : VitalGlitchDataType;
  begin
    VitalSetupHoldCheck(v1, td1, d, "d", 0 ns, clk, "clk", 0 ns, 3 ns, 3 ns, 2 ns, 2 ns,
                        rst = '0', '/', "c.sh:", TRUE, TRUE, ERROR);
    VitalRecoveryRemovalCheck(v2, td2, rst, "rst", 0 ns, clk, "clk", 0 ns, 2 ns, 3 ns, TRUE,
                              TRUE, '/', "c.rr:", TRUE, TRUE, ERROR);
    VitalPeriodPulseCheck(v3, pd, clk, "clk", 0 ns, 10 ns, 4 ns, 4 ns, TRUE, "c.pp:", TRUE, TRUE,
                          ERROR);
    if rising_edge(clk) then qv := To_UX01(d); end if;
    VitalPathDelay01(qc, gd, "qc", qv, (0 => (0 ns, (2 ns, 3 ns), TRUE)), (2 ns, 3 ns),
                     OnEvent, TRUE, TRUE, WARNING);
  end process;
  r_qc : process (qc) begin if now > 0 ns then report "qc=" & std_logic'image(qc)(2); end if; end process;
  cell_la : process (d, clk)
    variable qv : std_ulogic := 'U';
    variable prev : std_logic_vector(0 to 1) := "XX";
    variable gd : VitalGlitchDataType;
  begin
    VitalStateTable(qv, prev, latch, (d, clk));
    VitalPathDelay01(la, gd, "la", qv, (0 => (0 ns, (2 ns, 3 ns), TRUE)), (2 ns, 3 ns),
                     OnEvent, TRUE, TRUE, WARNING);
  end process;
  r_la : process (la) begin if now > 0 ns then report "la=" & std_logic'image(la)(2); end if; end process;
  cell_lb : process (d, clk)
    variable qv : std_ulogic := 'U';
    variable prev : std_logic_vector(0 to 1) := "XX";
    variable gd : VitalGlitchDataType;
  begin
    VitalStateTable(qv, prev, latch, (d, clk));
    VitalPathDelay01(lb, gd, "lb", qv, (0 => (0 ns, (2 ns, 3 ns), TRUE)), (2 ns, 3 ns),
                     OnEvent, TRUE, TRUE, WARNING);
  end process;
  r_lb : process (lb) begin if now > 0 ns then report "lb=" & std_logic'image(lb)(2); end if; end process;
  cell_lp : process (d, clk)
    variable qv : std_ulogic := 'U';
    variable prev : std_logic_vector(0 to 1) := "XX";
    variable gd : VitalGlitchDataType;
  begin
    VitalStateTable(qv, prev, latch, (d, clk));
    VitalPathDelay01(lp, gd, "lp", qv, (0 => (0 ns, (2 ns, 3 ns), TRUE)), (2 ns, 3 ns),
                     OnEvent, TRUE, TRUE, WARNING);
  end process;
  r_lp : process (lp) begin if now > 0 ns then report "lp=" & std_logic'image(lp)(2); end if; end process;
end;
