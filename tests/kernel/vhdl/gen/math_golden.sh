#!/bin/sh
# Writes data/ghdl_math.txt from GHDL's IEEE math_real and math_complex
# package bodies. Lines:
#   V <id> <value> [<value>]   a result, each value as a C99 hex float
#   E <message>                an assertion the body reported before it
#   S <id> <seed1> <seed2>     UNIFORM seeds after a run of draws
# Ids starting with "g_" are grid points compared within a tolerance; the
# others are exact. Usage: math_golden.sh [output directory]
set -eu
here=$(cd "$(dirname "$0")" && pwd)
out=${1:-"$here/../data"}
mkdir -p "$out"
out=$(cd "$out" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

cat > tb.vhd <<'VHDL'
library ieee;
use ieee.math_real.all;
use ieee.math_complex.all;
entity tb is end;
architecture a of tb is
  procedure v(id : string; x : real) is
  begin
    report "V " & id & " " & to_string(x, "%a");
  end;
  procedure vc(id : string; z : complex) is
  begin
    report "V " & id & " " & to_string(z.re, "%a") & " " & to_string(z.im, "%a");
  end;
  procedure vp(id : string; z : complex_polar) is
  begin
    report "V " & id & " " & to_string(z.mag, "%a") & " " & to_string(z.arg, "%a");
  end;
  type reals is array (natural range <>) of real;
begin
  process
    variable s1, s2 : positive;
    variable x : real;
    variable c, c2 : complex;
    variable p, p2 : complex_polar;
    constant seeds : reals := (1.0, 1.0, 12345.0, 67890.0, 2147483562.0, 2147483398.0);
  begin
    v("sign_pos", sign(2.5)); v("sign_zero", sign(0.0)); v("sign_neg", sign(-0.1));
    v("ceil_m15", ceil(-1.5)); v("ceil_12", ceil(1.2));
    v("floor_m15", floor(-1.5)); v("floor_19", floor(1.9));
    v("round_p05", round(0.5)); v("round_m05", round(-0.5));
    v("round_p25", round(2.5)); v("round_m25", round(-2.5)); v("round_049", round(0.49));
    v("trunc_m27", trunc(-2.7)); v("trunc_27", trunc(2.7));
    v("mod_pp", "mod"(7.0, 2.0)); v("mod_np", "mod"(-7.0, 2.0));
    v("mod_pn", "mod"(7.0, -2.0)); v("mod_nn", "mod"(-7.0, -2.0));
    v("mod_frac", "mod"(5.5, 2.0)); v("mod_zero", "mod"(7.5, 0.0));
    v("realmax", realmax(1.0, 2.0)); v("realmax_n", realmax(-1.0, -2.0));
    v("realmin", realmin(1.0, 2.0)); v("realmin_n", realmin(3.0, -2.0));
    v("sqrt_0", sqrt(0.0)); v("sqrt_1", sqrt(1.0)); v("sqrt_16", sqrt(16.0)); v("sqrt_neg", sqrt(-4.0));
    v("cbrt_0", cbrt(0.0)); v("cbrt_1", cbrt(1.0)); v("cbrt_m1", cbrt(-1.0));
    v("exp_0", exp(0.0)); v("exp_1", exp(1.0)); v("exp_m1", exp(-1.0));
    v("exp_2", exp(2.0)); v("exp_m2", exp(-2.0)); v("exp_10", exp(10.0)); v("exp_m10", exp(-10.0));
    v("exp_m800", exp(-800.0)); v("exp_710", exp(710.0));
    v("log_1", log(1.0)); v("log_e", log(math_e)); v("log_0", log(0.0)); v("log_m1", log(-1.0));
    v("log2_1", log2(1.0)); v("log2_2", log2(2.0)); v("log2_0", log2(0.0));
    v("log10_1", log10(1.0)); v("log10_10", log10(10.0)); v("log10_0", log10(0.0));
    v("logb_1", log(1.0, 3.0)); v("logb_same", log(3.0, 3.0)); v("logb_x0", log(0.0, 2.0));
    v("logb_b1", log(2.0, 1.0)); v("logb_bneg", log(2.0, -3.0));
    v("pow_0", 0.0 ** 2.5); v("pow_y0", (-2.0) ** 0.0); v("pow_x1", 1.0 ** 99.0);
    v("pow_y1", 3.25 ** 1.0); v("pow_neg", (-2.0) ** 0.5); v("pow_0neg", 0.0 ** (-1.0));
    v("ipow_0", 0 ** 2.5); v("ipow_y0", (-3) ** 0.0); v("ipow_x1", 1 ** (-7.0));
    v("ipow_y1", 5 ** 1.0); v("ipow_neg", (-2) ** 1.0); v("ipow_0neg", 0 ** (-1.0));
    v("sin_pi", sin(math_pi)); v("sin_mpi", sin(-math_pi)); v("sin_pi2", sin(math_pi_over_2));
    v("sin_mpi2", sin(-math_pi_over_2)); v("sin_3pi2", sin(math_3_pi_over_2)); v("sin_2pi", sin(math_2_pi));
    v("cos_0", cos(0.0)); v("cos_pi", cos(math_pi)); v("cos_pi2", cos(math_pi_over_2));
    v("cos_m3pi2", cos(-math_3_pi_over_2));
    v("tan_pi", tan(math_pi)); v("tan_pi2", tan(math_pi_over_2)); v("tan_mpi2", tan(-math_pi_over_2));
    v("tan_3pi2", tan(math_3_pi_over_2));
    v("asin_0", arcsin(0.0)); v("asin_1", arcsin(1.0)); v("asin_m1", arcsin(-1.0)); v("asin_15", arcsin(1.5));
    v("acos_1", arccos(1.0)); v("acos_0", arccos(0.0)); v("acos_m1", arccos(-1.0)); v("acos_m2", arccos(-2.0));
    v("atan2_00", arctan(0.0, 0.0));
    v("asinh_0", arcsinh(0.0)); v("acosh_1", arccosh(1.0)); v("acosh_05", arccosh(0.5));
    v("atanh_0", arctanh(0.0)); v("atanh_1", arctanh(1.0));

    for k in 0 to 2 loop
      s1 := integer(seeds(2 * k)); s2 := integer(seeds(2 * k + 1));
      for i in 1 to 1000 loop
        uniform(s1, s2, x);
        v("u" & integer'image(k) & "_" & integer'image(i), x);
      end loop;
      report "S u" & integer'image(k) & " " & integer'image(s1) & " " & integer'image(s2);
    end loop;
    s1 := 2147483563; s2 := 5; x := 0.5; uniform(s1, s2, x); v("u_bad1", x);
    report "S u_bad1 " & integer'image(s1) & " " & integer'image(s2);
    s1 := 5; s2 := 2147483399; x := 0.5; uniform(s1, s2, x); v("u_bad2", x);
    report "S u_bad2 " & integer'image(s1) & " " & integer'image(s2);

    for i in 0 to 40 loop
      x := -10.0 + real(i) * 0.5 + 0.013;
      v("g_sin_" & integer'image(i), sin(x)); v("g_cos_" & integer'image(i), cos(x));
      v("g_atan_" & integer'image(i), arctan(x)); v("g_sinh_" & integer'image(i), sinh(x));
      v("g_cosh_" & integer'image(i), cosh(x)); v("g_tanh_" & integer'image(i), tanh(x));
      v("g_asinh_" & integer'image(i), arcsinh(x)); v("g_exp_" & integer'image(i), exp(x * 7.0));
      v("g_cbrt_" & integer'image(i), cbrt(x * 100.0));
      v("g_atan2_" & integer'image(i), arctan(x, 1.5 - real(i) * 0.1));
      v("g_tan_" & integer'image(i), tan(x * 0.13));
      x := 0.013 + real(i) * 2.5;
      v("g_log_" & integer'image(i), log(x)); v("g_log2_" & integer'image(i), log2(x));
      v("g_log10_" & integer'image(i), log10(x)); v("g_sqrt_" & integer'image(i), sqrt(x));
      v("g_logb_" & integer'image(i), log(x, 7.0)); v("g_pow_" & integer'image(i), x ** 1.7);
      v("g_ipow_" & integer'image(i), (i + 2) ** 0.37);
      v("g_acosh_" & integer'image(i), arccosh(1.0 + x));
      x := -0.99 + real(i) * 0.0495;
      v("g_asin_" & integer'image(i), arcsin(x)); v("g_acos_" & integer'image(i), arccos(x));
      v("g_atanh_" & integer'image(i), arctanh(x));
    end loop;

    -- math_complex
    vp("c_polar_neg", complex_to_polar(complex'(-2.0, 0.0)));
    vp("c_polar_im", complex_to_polar(complex'(0.0, -3.0)));
    vp("c_polar_zero", complex_to_polar(complex'(0.0, 0.0)));
    v("c_arg_im", arg(complex'(0.0, -3.0)));
    v("c_arg_neg", arg(complex'(-1.0, 0.0)));
    vc("c_tocomplex_bad", polar_to_complex(complex_polar'(2.0, -math_pi)));
    v("c_abs_bad", abs(complex_polar'(2.0, -math_pi)));
    v("c_arg_bad", arg(complex_polar'(2.0, -math_pi)));
    p := complex_polar'(2.0, -math_pi); vp("c_neg_bad", -p);
    vp("c_neg_p", -complex_polar'(2.0, math_pi_over_2));
    vp("c_conj_pi", conj(complex_polar'(3.0, math_pi)));
    vp("c_conj_bad", conj(complex_polar'(3.0, -math_pi)));
    vc("c_div_zero", complex'(1.0, 0.0) / complex'(0.0, 0.0));
    vc("c_rdiv_zero", 1.0 / complex'(0.0, 0.0));
    vc("c_divr_zero", complex'(1.0, 0.0) / 0.0);
    vc("c_div", complex'(-5.0, 10.0) / complex'(3.0, 4.0));
    vc("c_mult", complex'(1.0, 2.0) * complex'(3.0, 4.0));
    vc("g_c_sqrt_neg4", sqrt(complex'(-4.0, 0.0)));
    vc("c_sqrt_zero", sqrt(complex'(0.0, 0.0)));
    vp("c_sqrt_p", sqrt(complex_polar'(4.0, math_pi)));
    vp("c_sqrt_pbad", sqrt(complex_polar'(4.0, -math_pi)));
    vc("c_exp_0", exp(complex'(0.0, 0.0)));
    vc("c_exp_pi", exp(complex'(0.0, math_pi)));
    vc("c_exp_pi2", exp(complex'(0.0, math_pi_over_2)));
    vc("c_exp_mpi2", exp(complex'(0.0, -math_pi_over_2)));
    vp("c_expp_0", exp(complex_polar'(0.0, 0.0)));
    vp("c_expp_pi", exp(complex_polar'(math_pi, math_pi_over_2)));
    vp("c_expp_pi2", exp(complex_polar'(math_pi_over_2, math_pi_over_2)));
    vp("c_expp_mpi2", exp(complex_polar'(math_pi_over_2, -math_pi_over_2)));
    vp("c_expp_bad", exp(complex_polar'(5.0, -math_pi)));
    vc("c_log_m1", log(complex'(-1.0, 0.0)));
    vc("c_log_e", log(complex'(math_e, 0.0)));
    vc("c_log_1", log(complex'(1.0, 0.0)));
    vc("c_log_i", log(complex'(0.0, 1.0)));
    vc("c_log_mi", log(complex'(0.0, -1.0)));
    vc("c_log_zero", log(complex'(0.0, 0.0)));
    vp("c_logp_1", log(complex_polar'(1.0, 0.0)));
    vp("c_logp_pi", log(complex_polar'(1.0, math_pi)));
    vp("c_logp_pi2", log(complex_polar'(1.0, math_pi_over_2)));
    vp("c_logp_mpi2", log(complex_polar'(1.0, -math_pi_over_2)));
    vp("c_logp_e", log(complex_polar'(math_e, 0.0)));
    vp("c_logp_mag0", log(complex_polar'(0.0, 1.0)));
    vp("c_logp_bad", log(complex_polar'(2.0, -math_pi)));
    p := complex_polar'(1.0, -math_pi); p2 := complex_polar'(1.0, 0.0);
    vp("c_mult_pbad", p * p2);
    vp("c_div_pzero", p / complex_polar'(0.0, 0.0));
    vp("c_div_pbad", p / complex_polar'(2.0, 0.0));
    vp("c_plus_pbad", p + p2);
    vp("c_minus_pbad", p2 - p);
    vp("c_rdiv_pzero", 1.0 / complex_polar'(0.0, 1.0));
    vp("c_rdiv_pbad", 1.0 / p);
    vp("c_pdivr_zero", p2 / 0.0);
    vp("c_pdivr_bad", p / 3.0);
    vp("c_mult_pp", complex_polar'(2.0, 0.5) * complex_polar'(3.0, 1.0));
    vp("c_mult_rp", (-2.0) * complex_polar'(3.0, 1.0));
    vp("c_div_pp", complex_polar'(6.0, 1.0) / complex_polar'(3.0, 0.5));
    -- general cases of the operators and functions
    c := complex'(1.5, -2.0); c2 := complex'(0.25, 4.0);
    vc("c_plus_cc", c + c2); vc("c_plus_rc", 1.5 + c2); vc("c_plus_cr", c2 + 1.5);
    vc("c_minus_cc", c - c2); vc("c_minus_rc", 1.5 - c2); vc("c_minus_cr", c2 - 1.5);
    vc("c_mult_rc", 2.5 * c); vc("c_mult_cr", c * 2.5);
    vc("c_div_rc", 2.0 / complex'(3.0, 4.0)); vc("c_div_cr", complex'(3.0, 4.0) / 2.0);
    vc("c_neg_c", -c); vc("c_conj_c", conj(c));
    vc("c_complex_rr", cmplx(2.5, -0.5));
    vp("c_conj_p", conj(complex_polar'(2.0, 0.5)));
    vp("c_neg_p2", -complex_polar'(2.0, -0.5));
    vp("c_mult_pr", complex_polar'(3.0, 1.0) * (-2.0));
    vp("c_div_rp", (-2.0) / complex_polar'(4.0, 1.0));
    vp("c_div_pr", complex_polar'(4.0, 1.0) / (-2.0));
    v("c_abs_p", abs(complex_polar'(2.5, 1.0)));
    v("c_arg_p", arg(complex_polar'(2.5, 1.0)));
    p := complex_polar'(1.0, -math_pi);
    vp("c_plus_pbad2", p + p); vp("c_mult_pbad2", p * p);
    v("g_c_abs_c", abs(complex'(3.0, 4.0)));
    v("g_c_arg_c", arg(complex'(3.0, -4.0)));
    vp("g_c_topolar", complex_to_polar(complex'(-3.0, 4.0)));
    vc("g_c_tocomplex", polar_to_complex(complex_polar'(2.0, 0.7)));
    vp("g_c_plus_pp", complex_polar'(2.0, 0.5) + complex_polar'(1.0, 2.0));
    vp("g_c_plus_rp", 1.5 + complex_polar'(1.0, 2.0));
    vp("g_c_plus_pr", complex_polar'(1.0, 2.0) + 1.5);
    vp("g_c_minus_pp", complex_polar'(2.0, 0.5) - complex_polar'(1.0, 2.0));
    vp("g_c_minus_rp", 1.5 - complex_polar'(1.0, 2.0));
    vp("g_c_minus_pr", complex_polar'(1.0, 2.0) - 1.5);
    vc("g_c_sqrt_c", sqrt(complex'(3.0, 4.0)));
    vc("g_c_sqrt_c2", sqrt(complex'(-3.0, -4.0)));
    vp("g_c_sqrt_p", sqrt(complex_polar'(4.0, 2.5)));
    vc("g_c_exp_c", exp(complex'(1.0, 0.5)));
    vp("g_c_exp_p", exp(complex_polar'(2.0, 0.5)));
    vc("g_c_log_c", log(complex'(3.0, 4.0)));
    vp("g_c_log_p", log(complex_polar'(2.0, 0.5)));
    wait;
  end process;
end;
VHDL
ghdl -a --std=08 tb.vhd
ghdl --elab-run --std=08 tb 2>&1 | sed -n \
  -e 's/^.*(report note): //p' \
  -e 's/^.*(assertion error): /E /p' > "$out/ghdl_math.txt"
