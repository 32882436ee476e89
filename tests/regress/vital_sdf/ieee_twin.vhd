-- The twin of vital_sdf over the IEEE VITAL packages: the same generic
-- names in a component instance u1, each value reported at time 0.
-- ieee_twin.sh runs it with ghdl_cases.sdf.
library ieee; use ieee.std_logic_1164.all; use ieee.vital_timing.all;
entity vital_sdf is
  generic (tpd_a_y : VitalDelayType01 := (1 ns, 1 ns);
           tpd_b_y_a_eq_1 : VitalDelayType01 := (1 ns, 1 ns);
           tipd_a : VitalDelayType01 := (0 ns, 0 ns);
           tipd_c : VitalDelayType01 := (0 ns, 0 ns);
           tpd_x_z : VitalDelayType01 := (5 ns, 5 ns);
           tsetup_d_clk_noedge_posedge : VitalDelayType := 0 ns;
           thold_d_clk_noedge_posedge : VitalDelayType := 0 ns;
           tpw_clk_posedge : VitalDelayType := 0 ns);
  port (a, b, c, d, clk, x : in std_logic := '0'; y, z : out std_logic);
  attribute VITAL_LEVEL0 of vital_sdf : entity is true;
end;
architecture v of vital_sdf is
begin
  process begin
    report "tpd_a_y=" & time'image(tpd_a_y(tr01)) & " " & time'image(tpd_a_y(tr10));
    report "tpd_b_y_a_eq_1=" & time'image(tpd_b_y_a_eq_1(tr01)) & " " & time'image(tpd_b_y_a_eq_1(tr10));
    report "tipd_a=" & time'image(tipd_a(tr01)) & " " & time'image(tipd_a(tr10));
    report "tipd_c=" & time'image(tipd_c(tr01)) & " " & time'image(tipd_c(tr10));
    report "tpd_x_z=" & time'image(tpd_x_z(tr01)) & " " & time'image(tpd_x_z(tr10));
    report "tsetup_d_clk_noedge_posedge=" & time'image(tsetup_d_clk_noedge_posedge);
    report "thold_d_clk_noedge_posedge=" & time'image(thold_d_clk_noedge_posedge);
    report "tpw_clk_posedge=" & time'image(tpw_clk_posedge);
    wait;
  end process;
end;
library ieee; use ieee.std_logic_1164.all; use ieee.vital_timing.all;
entity top is end;
architecture t of top is
  component vital_sdf generic (tpd_a_y : VitalDelayType01 := (1 ns, 1 ns);
           tpd_b_y_a_eq_1 : VitalDelayType01 := (1 ns, 1 ns);
           tipd_a : VitalDelayType01 := (0 ns, 0 ns);
           tipd_c : VitalDelayType01 := (0 ns, 0 ns);
           tpd_x_z : VitalDelayType01 := (5 ns, 5 ns);
           tsetup_d_clk_noedge_posedge : VitalDelayType := 0 ns;
           thold_d_clk_noedge_posedge : VitalDelayType := 0 ns;
           tpw_clk_posedge : VitalDelayType := 0 ns);
  port (a, b, c, d, clk, x : in std_logic := '0'; y, z : out std_logic); end component;
begin
  u1 : vital_sdf;
end;
