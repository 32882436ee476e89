// math_real and math_complex against GHDL's IEEE package bodies:
// gen/math_golden.sh stores data/ghdl_math.txt; every id is computed here
// through the built-ins. Exact ids compare bit for bit, "g_" ids within a
// relative tolerance (1e-7, or 1e-8 absolute near zero); the differences listed in docs/vhdl-runtime.md are
// checked as differences.
#include "kernel/vhdl/math_complex.h"

#include "shared/base/messages.h"
#include "vhdl_fixture.h"

#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>

using MathGolden = VhdlTest;

namespace {

// Holds one V line of the data file. A scalar result has one value; a complex or polar result has
// two, in the order in which math_read returns its a and b. The comparison relies on this count,
// so a closure must yield as many values as its line holds.
struct golden_value {
    std::vector<double> values;
    std::vector<std::string> messages;   // assertions reported before the value
};

// Both maps are keyed by the id in the file's second column. Ids that repeat in the file overwrite
// one another, so the last line wins. The ordered map also fixes the order of the comparison loop:
// by id text, not by position in the file.
struct golden_file {
    std::map<std::string, golden_value> values;
    std::map<std::string, std::pair<long, long>> seeds;
};

// Parses by the leading tag: E is a message, V a value line, S a seed pair, and lines with another
// tag are ignored. A file that cannot be opened yields empty maps without an error here, so the
// caller has to check the size.
golden_file read_golden()
{
    golden_file g;
    std::ifstream in(std::string(TVR_TEST_DATA) + "/ghdl_math.txt");
    std::string line;
    std::vector<std::string> pending;
    while (std::getline(in, line)) {
        // Message lines are taken before the split into words, because the text contains spaces
        // and is later compared verbatim. Cutting two characters drops just the tag and its blank.
        if (line.rfind("E ", 0) == 0) {
            pending.push_back(line.substr(2));
            continue;
        }
        std::istringstream words(line);
        std::string tag, id;
        words >> tag >> id;
        if (tag == "V") {
            golden_value v;
            std::string w;
            // Reads as many numbers as the line has. Ids without the "g_" prefix are later
            // compared for equality, so the file must give enough digits for strtod to arrive at
            // the same double again.
            while (words >> w)
                v.values.push_back(strtod(w.c_str(), nullptr));
            // The messages collected so far belong to this value alone. Without the clear they
            // would also be expected for the next id. An S line leaves the pending list as it is.
            v.messages = pending;
            pending.clear();
            g.values[id] = v;
        } else if (tag == "S") {
            // An S line carries the two seeds left after a run of UNIFORM, not the ones it started
            // from.
            long a, b;
            words >> a >> b;
            g.seeds[id] = {a, b};
        }
    }
    return g;
}

using computed = std::function<std::vector<double>()>;
// Scalar built-ins return a real_result rather than a double, so each result passes through
// real_value before it is stored as a one-element list.
std::vector<double> one(real_result r) { return {real_value(r)}; }
// Reads a result as a record of the complex type. The pointer carries no type information, so the
// caller must pair cx with functions that return real and imaginary parts and px with those that
// return magnitude and argument.
std::vector<double> cx(const void *p)
{
    math_pair m = math_read(math_complex_type(), p);
    return {m.a, m.b};
}
std::vector<double> px(const void *p)
{
    math_pair m = math_read(math_complex_polar_type(), p);
    return {m.a, m.b};
}
// Goes through the mathc_complex_rr built-in, so the complex cases also depend on that function;
// the id c_complex_rr checks it directly.
void *C(double a, double b) { return mathc_complex_rr(a, b); }
// Builds the polar record from its two numbers with math_make, not by converting a complex value.
// That is how the ids ending in "bad" get an argument of exactly -PI, which the polar functions
// treat as illegal.
void *P(double a, double b) { return math_make(math_complex_polar_type(), a, b); }

// Special values are recognised at exactly these doubles, so the cases use the package constants
// instead of retyped decimals. A last-digit difference would move a case such as sin_pi off its
// special value.
constexpr double PI = MATH_PI, PI2 = MATH_PI_OVER_2, PI32 = MATH_3_PI_OVER_2;

// Where the GHDL body and this system differ on purpose: the id, and what
// this system gives instead (NAN: same as GHDL). docs/vhdl-runtime.md has
// the reasons.
struct difference {
    // Must equal the golden id in full. An id that matches nothing in the file has no effect and
    // raises no failure.
    const char *id;
    // a replaces the first expected value and b the second. For a scalar id b has to stay NAN,
    // since there is no second element to write to.
    double a, b;
    const char *message;   // this system's message, or null for GHDL's
};
// Each column overrides independently. For sqrt_neg the value becomes -1.0E308 while the message
// recorded from GHDL is still required; for exp_710 it is the reverse, with the recorded value
// kept and only the message replaced.
const difference differences[] = {
    {"mod_zero", NAN, NAN, "MOD(X, 0,0) is undefined."},
    {"sqrt_neg", -1.0E308, NAN, nullptr},
    {"exp_710", NAN, NAN, "X > LOG(REAL'HIGH) in EXP(X)"},
    {"c_neg_bad", 0.0, 0.0, nullptr},
    {"c_div_pbad", 0.0, 0.0, nullptr},
    {"c_rdiv_pbad", NAN, NAN, "R.ARG = -MATH_PI in /(L,R)"},
};

}  // namespace

// Works in three stages: build a map from id to closure, run UNIFORM in sequence and check its
// seeds, then walk the golden ids, run each closure with an empty report list and compare values
// and messages. The size check at the end catches closures that have no golden line.
TEST_F(MathGolden, AgreesWithGhdl)
{
    golden_file g = read_golden();
    // Stops here on a missing or truncated file. Otherwise the comparison loop would have little
    // or nothing to go through, and the failure would only show up as a count mismatch at the end.
    ASSERT_GT(g.values.size(), 1000u) << "data/ghdl_math.txt is missing";
    // Stores closures, not results, so that the reports raised by a call can be collected under
    // its own id in the loop below. The R1 and R2 lambdas capture nothing, so their arguments must
    // be literals or constants. If an id is listed twice, std::map keeps the first entry and drops
    // the second silently.
    std::map<std::string, computed> mine = {
#define R1(id, f, x) {id, [] { return one(f(x)); }}
#define R2(id, f, x, y) {id, [] { return one(f(x, y)); }}
        R1("sign_pos", mathr_sign, 2.5), R1("sign_zero", mathr_sign, 0.0), R1("sign_neg", mathr_sign, -0.1),
        R1("ceil_m15", mathr_ceil, -1.5), R1("ceil_12", mathr_ceil, 1.2),
        R1("floor_m15", mathr_floor, -1.5), R1("floor_19", mathr_floor, 1.9),
        R1("round_p05", mathr_round, 0.5), R1("round_m05", mathr_round, -0.5),
        R1("round_p25", mathr_round, 2.5), R1("round_m25", mathr_round, -2.5),
        R1("round_049", mathr_round, 0.49),
        R1("trunc_m27", mathr_trunc, -2.7), R1("trunc_27", mathr_trunc, 2.7),
        R2("mod_pp", mathr_mod, 7.0, 2.0), R2("mod_np", mathr_mod, -7.0, 2.0),
        R2("mod_pn", mathr_mod, 7.0, -2.0), R2("mod_nn", mathr_mod, -7.0, -2.0),
        R2("mod_frac", mathr_mod, 5.5, 2.0), R2("mod_zero", mathr_mod, 7.5, 0.0),
        R2("realmax", mathr_realmax, 1.0, 2.0), R2("realmax_n", mathr_realmax, -1.0, -2.0),
        R2("realmin", mathr_realmin, 1.0, 2.0), R2("realmin_n", mathr_realmin, 3.0, -2.0),
        R1("sqrt_0", mathr_sqrt, 0.0), R1("sqrt_1", mathr_sqrt, 1.0), R1("sqrt_16", mathr_sqrt, 16.0),
        R1("sqrt_neg", mathr_sqrt, -4.0),
        R1("cbrt_0", mathr_cbrt, 0.0), R1("cbrt_1", mathr_cbrt, 1.0), R1("cbrt_m1", mathr_cbrt, -1.0),
        R1("exp_0", mathr_exp, 0.0), R1("exp_1", mathr_exp, 1.0), R1("exp_m1", mathr_exp, -1.0),
        R1("exp_2", mathr_exp, 2.0), R1("exp_m2", mathr_exp, -2.0), R1("exp_10", mathr_exp, 10.0),
        R1("exp_m10", mathr_exp, -10.0), R1("exp_m800", mathr_exp, -800.0), R1("exp_710", mathr_exp, 710.0),
        R1("log_1", mathr_log, 1.0), R1("log_e", mathr_log, MATH_E), R1("log_0", mathr_log, 0.0),
        R1("log_m1", mathr_log, -1.0),
        R1("log2_1", mathr_log2, 1.0), R1("log2_2", mathr_log2, 2.0), R1("log2_0", mathr_log2, 0.0),
        R1("log10_1", mathr_log10, 1.0), R1("log10_10", mathr_log10, 10.0), R1("log10_0", mathr_log10, 0.0),
        R2("logb_1", mathr_log_rrr, 1.0, 3.0), R2("logb_same", mathr_log_rrr, 3.0, 3.0),
        R2("logb_x0", mathr_log_rrr, 0.0, 2.0), R2("logb_b1", mathr_log_rrr, 2.0, 1.0),
        R2("logb_bneg", mathr_log_rrr, 2.0, -3.0),
        R2("pow_0", mathr_starstar, 0.0, 2.5), R2("pow_y0", mathr_starstar, -2.0, 0.0),
        R2("pow_x1", mathr_starstar, 1.0, 99.0), R2("pow_y1", mathr_starstar, 3.25, 1.0),
        R2("pow_neg", mathr_starstar, -2.0, 0.5), R2("pow_0neg", mathr_starstar, 0.0, -1.0),
        R2("ipow_0", mathr_starstar_irr, 0, 2.5), R2("ipow_y0", mathr_starstar_irr, -3, 0.0),
        R2("ipow_x1", mathr_starstar_irr, 1, -7.0), R2("ipow_y1", mathr_starstar_irr, 5, 1.0),
        R2("ipow_neg", mathr_starstar_irr, -2, 1.0), R2("ipow_0neg", mathr_starstar_irr, 0, -1.0),
        R1("sin_pi", mathr_sin, PI), R1("sin_mpi", mathr_sin, -PI), R1("sin_pi2", mathr_sin, PI2),
        R1("sin_mpi2", mathr_sin, -PI2), R1("sin_3pi2", mathr_sin, PI32), R1("sin_2pi", mathr_sin, MATH_2_PI),
        R1("cos_0", mathr_cos, 0.0), R1("cos_pi", mathr_cos, PI), R1("cos_pi2", mathr_cos, PI2),
        R1("cos_m3pi2", mathr_cos, -PI32),
        R1("tan_pi", mathr_tan, PI), R1("tan_pi2", mathr_tan, PI2), R1("tan_mpi2", mathr_tan, -PI2),
        R1("tan_3pi2", mathr_tan, PI32),
        R1("asin_0", mathr_asin, 0.0), R1("asin_1", mathr_asin, 1.0), R1("asin_m1", mathr_asin, -1.0),
        R1("asin_15", mathr_asin, 1.5),
        R1("acos_1", mathr_acos, 1.0), R1("acos_0", mathr_acos, 0.0), R1("acos_m1", mathr_acos, -1.0),
        R1("acos_m2", mathr_acos, -2.0), R2("atan2_00", mathr_atan_rrr, 0.0, 0.0),
        R1("asinh_0", mathr_asinh, 0.0), R1("acosh_1", mathr_acosh, 1.0), R1("acosh_05", mathr_acosh, 0.5),
        R1("atanh_0", mathr_atanh, 0.0), R1("atanh_1", mathr_atanh, 1.0),
#undef R1
#undef R2
        {"c_polar_neg", [] { return px(mathc_to_polar_c(C(-2, 0))); }},
        {"c_polar_im", [] { return px(mathc_to_polar_c(C(0, -3))); }},
        {"c_polar_zero", [] { return px(mathc_to_polar_c(C(0, 0))); }},
        {"c_arg_im", [] { return one(mathc_arg_c(C(0, -3))); }},
        {"c_arg_neg", [] { return one(mathc_arg_c(C(-1, 0))); }},
        {"c_tocomplex_bad", [] { return cx(mathc_to_complex_p(P(2, -PI))); }},
        {"c_abs_bad", [] { return one(mathc_cabs_p(P(2, -PI))); }},
        {"c_arg_bad", [] { return one(mathc_arg_p(P(2, -PI))); }},
        {"c_neg_bad", [] { return px(mathc_cminus_p(P(2, -PI))); }},
        {"c_neg_p", [] { return px(mathc_cminus_p(P(2, PI2))); }},
        {"c_conj_pi", [] { return px(mathc_conj_p(P(3, PI))); }},
        {"c_conj_bad", [] { return px(mathc_conj_p(P(3, -PI))); }},
        {"c_div_zero", [] { return cx(mathc_cdiv_cc(C(1, 0), C(0, 0))); }},
        {"c_rdiv_zero", [] { return cx(mathc_cdiv_rc(1.0, C(0, 0))); }},
        {"c_divr_zero", [] { return cx(mathc_cdiv_cr(C(1, 0), 0.0)); }},
        {"c_div", [] { return cx(mathc_cdiv_cc(C(-5, 10), C(3, 4))); }},
        {"c_mult", [] { return cx(mathc_cmult_cc(C(1, 2), C(3, 4))); }},
        {"g_c_sqrt_neg4", [] { return cx(mathc_csqrt_c(C(-4, 0))); }},
        {"c_sqrt_zero", [] { return cx(mathc_csqrt_c(C(0, 0))); }},
        {"c_sqrt_p", [] { return px(mathc_csqrt_p(P(4, PI))); }},
        {"c_sqrt_pbad", [] { return px(mathc_csqrt_p(P(4, -PI))); }},
        {"c_exp_0", [] { return cx(mathc_cexp_c(C(0, 0))); }},
        {"c_exp_pi", [] { return cx(mathc_cexp_c(C(0, PI))); }},
        {"c_exp_pi2", [] { return cx(mathc_cexp_c(C(0, PI2))); }},
        {"c_exp_mpi2", [] { return cx(mathc_cexp_c(C(0, -PI2))); }},
        {"c_expp_0", [] { return px(mathc_cexp_p(P(0, 0))); }},
        {"c_expp_pi", [] { return px(mathc_cexp_p(P(PI, PI2))); }},
        {"c_expp_pi2", [] { return px(mathc_cexp_p(P(PI2, PI2))); }},
        {"c_expp_mpi2", [] { return px(mathc_cexp_p(P(PI2, -PI2))); }},
        {"c_expp_bad", [] { return px(mathc_cexp_p(P(5, -PI))); }},
        {"c_log_m1", [] { return cx(mathc_clog_c(C(-1, 0))); }},
        {"c_log_e", [] { return cx(mathc_clog_c(C(MATH_E, 0))); }},
        {"c_log_1", [] { return cx(mathc_clog_c(C(1, 0))); }},
        {"c_log_i", [] { return cx(mathc_clog_c(C(0, 1))); }},
        {"c_log_mi", [] { return cx(mathc_clog_c(C(0, -1))); }},
        {"c_log_zero", [] { return cx(mathc_clog_c(C(0, 0))); }},
        {"c_logp_1", [] { return px(mathc_clog_p(P(1, 0))); }},
        {"c_logp_pi", [] { return px(mathc_clog_p(P(1, PI))); }},
        {"c_logp_pi2", [] { return px(mathc_clog_p(P(1, PI2))); }},
        {"c_logp_mpi2", [] { return px(mathc_clog_p(P(1, -PI2))); }},
        {"c_logp_e", [] { return px(mathc_clog_p(P(MATH_E, 0))); }},
        {"c_logp_mag0", [] { return px(mathc_clog_p(P(0, 1))); }},
        {"c_logp_bad", [] { return px(mathc_clog_p(P(2, -PI))); }},
        {"c_mult_pbad", [] { return px(mathc_cmult_pp(P(1, -PI), P(1, 0))); }},
        {"c_div_pzero", [] { return px(mathc_cdiv_pp(P(1, -PI), P(0, 0))); }},
        {"c_div_pbad", [] { return px(mathc_cdiv_pp(P(1, -PI), P(2, 0))); }},
        {"c_plus_pbad", [] { return px(mathc_cplus_pp(P(1, -PI), P(1, 0))); }},
        {"c_minus_pbad", [] { return px(mathc_cminus_pp(P(1, 0), P(1, -PI))); }},
        {"c_rdiv_pzero", [] { return px(mathc_cdiv_rp(1.0, P(0, 1))); }},
        {"c_rdiv_pbad", [] { return px(mathc_cdiv_rp(1.0, P(1, -PI))); }},
        {"c_pdivr_zero", [] { return px(mathc_cdiv_pr(P(1, 0), 0.0)); }},
        {"c_pdivr_bad", [] { return px(mathc_cdiv_pr(P(1, -PI), 3.0)); }},
        {"c_mult_pp", [] { return px(mathc_cmult_pp(P(2, 0.5), P(3, 1))); }},
        {"c_mult_rp", [] { return px(mathc_cmult_rp(-2.0, P(3, 1))); }},
        {"c_div_pp", [] { return px(mathc_cdiv_pp(P(6, 1), P(3, 0.5))); }},
        {"c_plus_cc", [] { return cx(mathc_cplus_cc(C(1.5, -2), C(0.25, 4))); }},
        {"c_plus_rc", [] { return cx(mathc_cplus_rc(1.5, C(0.25, 4))); }},
        {"c_plus_cr", [] { return cx(mathc_cplus_cr(C(0.25, 4), 1.5)); }},
        {"c_minus_cc", [] { return cx(mathc_cminus_cc(C(1.5, -2), C(0.25, 4))); }},
        {"c_minus_rc", [] { return cx(mathc_cminus_rc(1.5, C(0.25, 4))); }},
        {"c_minus_cr", [] { return cx(mathc_cminus_cr(C(0.25, 4), 1.5)); }},
        {"c_mult_rc", [] { return cx(mathc_cmult_rc(2.5, C(1.5, -2))); }},
        {"c_mult_cr", [] { return cx(mathc_cmult_cr(C(1.5, -2), 2.5)); }},
        {"c_div_rc", [] { return cx(mathc_cdiv_rc(2.0, C(3, 4))); }},
        {"c_div_cr", [] { return cx(mathc_cdiv_cr(C(3, 4), 2.0)); }},
        {"c_neg_c", [] { return cx(mathc_cminus_c(C(1.5, -2))); }},
        {"c_conj_c", [] { return cx(mathc_conj_c(C(1.5, -2))); }},
        {"c_complex_rr", [] { return cx(mathc_complex_rr(2.5, -0.5)); }},
        {"c_conj_p", [] { return px(mathc_conj_p(P(2, 0.5))); }},
        {"c_neg_p2", [] { return px(mathc_cminus_p(P(2, -0.5))); }},
        {"c_mult_pr", [] { return px(mathc_cmult_pr(P(3, 1), -2.0)); }},
        {"c_div_rp", [] { return px(mathc_cdiv_rp(-2.0, P(4, 1))); }},
        {"c_div_pr", [] { return px(mathc_cdiv_pr(P(4, 1), -2.0)); }},
        {"c_abs_p", [] { return one(mathc_cabs_p(P(2.5, 1))); }},
        {"c_arg_p", [] { return one(mathc_arg_p(P(2.5, 1))); }},
        {"c_plus_pbad2", [] { return px(mathc_cplus_pp(P(1, -PI), P(1, -PI))); }},
        {"c_mult_pbad2", [] { return px(mathc_cmult_pp(P(1, -PI), P(1, -PI))); }},
        {"g_c_abs_c", [] { return one(mathc_cabs_c(C(3, 4))); }},
        {"g_c_arg_c", [] { return one(mathc_arg_c(C(3, -4))); }},
        {"g_c_topolar", [] { return px(mathc_to_polar_c(C(-3, 4))); }},
        {"g_c_tocomplex", [] { return cx(mathc_to_complex_p(P(2, 0.7))); }},
        {"g_c_plus_pp", [] { return px(mathc_cplus_pp(P(2, 0.5), P(1, 2))); }},
        {"g_c_plus_rp", [] { return px(mathc_cplus_rp(1.5, P(1, 2))); }},
        {"g_c_plus_pr", [] { return px(mathc_cplus_pr(P(1, 2), 1.5)); }},
        {"g_c_minus_pp", [] { return px(mathc_cminus_pp(P(2, 0.5), P(1, 2))); }},
        {"g_c_minus_rp", [] { return px(mathc_cminus_rp(1.5, P(1, 2))); }},
        {"g_c_minus_pr", [] { return px(mathc_cminus_pr(P(1, 2), 1.5)); }},
        {"g_c_sqrt_c", [] { return cx(mathc_csqrt_c(C(3, 4))); }},
        {"g_c_sqrt_c2", [] { return cx(mathc_csqrt_c(C(-3, -4))); }},
        {"g_c_sqrt_p", [] { return px(mathc_csqrt_p(P(4, 2.5))); }},
        {"g_c_exp_c", [] { return cx(mathc_cexp_c(C(1, 0.5))); }},
        {"g_c_exp_p", [] { return px(mathc_cexp_p(P(2, 0.5))); }},
        {"g_c_log_c", [] { return cx(mathc_clog_c(C(3, 4))); }},
        {"g_c_log_p", [] { return px(mathc_clog_p(P(2, 0.5))); }},
    };
    // The grid, with the testbench's own arithmetic for the arguments.
    for (int i = 0; i <= 40; i++) {
        // The suffix is the plain step number, 0 to 40, giving 41 points per function. It has to
        // match the numbering used in the golden ids.
        std::string n = std::to_string(i);
        // Runs from -9.987 to 10.013 in steps of 0.5. The offset of 0.013 keeps the points away
        // from 0 and 1, where functions have special cases: step 20 gives 0.013 and step 22 gives
        // 1.013. Keep the order of operations, since another rounding would change the argument.
        double x = -10.0 + (double)i * 0.5 + 0.013;
        mine["g_sin_" + n] = [x] { return one(mathr_sin(x)); };
        mine["g_cos_" + n] = [x] { return one(mathr_cos(x)); };
        mine["g_atan_" + n] = [x] { return one(mathr_atan(x)); };
        mine["g_sinh_" + n] = [x] { return one(mathr_sinh(x)); };
        mine["g_cosh_" + n] = [x] { return one(mathr_cosh(x)); };
        mine["g_tanh_" + n] = [x] { return one(mathr_tanh(x)); };
        mine["g_asinh_" + n] = [x] { return one(mathr_asinh(x)); };
        // The factor stretches the range to about -70 to 70, far below the 710 at which EXP
        // reports an overflow.
        mine["g_exp_" + n] = [x] { return one(mathr_exp(x * 7.0)); };
        mine["g_cbrt_" + n] = [x] { return one(mathr_cbrt(x * 100.0)); };
        // The second argument falls from 1.5 to -2.5 and changes sign around step 15, while x
        // changes sign at step 20. The points therefore cover three quadrants: x negative with a
        // positive and then a negative second argument, and finally x positive with a negative
        // one.
        mine["g_atan2_" + n] = [x, i] { return one(mathr_atan_rrr(x, 1.5 - (double)i * 0.1)); };
        // Scaled to about -1.30 to 1.30, which stays inside the poles at plus and minus pi/2
        // (about 1.571).
        mine["g_tan_" + n] = [x] { return one(mathr_tan(x * 0.13)); };
        // Runs from 0.013 to 100.013 and so stays positive, as the logarithms, the square root and
        // the power with a fractional exponent require.
        double y = 0.013 + (double)i * 2.5;
        mine["g_log_" + n] = [y] { return one(mathr_log(y)); };
        mine["g_log2_" + n] = [y] { return one(mathr_log2(y)); };
        mine["g_log10_" + n] = [y] { return one(mathr_log10(y)); };
        mine["g_sqrt_" + n] = [y] { return one(mathr_sqrt(y)); };
        mine["g_logb_" + n] = [y] { return one(mathr_log_rrr(y, 7.0)); };
        mine["g_pow_" + n] = [y] { return one(mathr_starstar(y, 1.7)); };
        // The integer base runs from 2 to 42, which avoids 0 and 1; those bases are covered by the
        // exact ipow ids.
        mine["g_ipow_" + n] = [i] { return one(mathr_starstar_irr(i + 2, 0.37)); };
        // Adding 1 moves the smallest argument to 1.013, inside the domain of ARCCOSH, which
        // reports arguments below 1.0.
        mine["g_acosh_" + n] = [y] { return one(mathr_acosh(1.0 + y)); };
        // Runs from -0.99 to 0.99 and stays inside the open interval that ARCTANH needs. Around
        // step 20 it passes through about zero, where the absolute part of the tolerance decides.
        double z = -0.99 + (double)i * 0.0495;
        mine["g_asin_" + n] = [z] { return one(mathr_asin(z)); };
        mine["g_acos_" + n] = [z] { return one(mathr_acos(z)); };
        mine["g_atanh_" + n] = [z] { return one(mathr_atanh(z)); };
    }
    // UNIFORM: the draws of each seed pair in order, then the seeds.
    const int32_t seeds[3][2] = {{1, 1}, {12345, 67890}, {2147483562, 2147483398}};
    // The third pair holds the largest seeds that UNIFORM accepts; the bad-seed cases further down
    // go one above each.
    for (int k = 0; k < 3; k++) {
        int32_t s1 = seeds[k][0], s2 = seeds[k][1];
        for (int i = 1; i <= 1000; i++) {
            double x;
            // Each call advances both seeds in place, so the draws have to be made here in
            // sequence. They cannot wait for the closures, which run in id order: u0_10 sorts
            // before u0_2.
            mathr_uniform(&s1, &s2, &x);
            std::string id = "u" + std::to_string(k) + "_" + std::to_string(i);
            // Captures the finished draw by value, so the closure only hands it back and does not
            // touch the generator.
            mine[id] = [x] { return std::vector<double>{x}; };
        }
        std::string id = "u" + std::to_string(k);
        // Asserted first because the lookups below use operator[], which would insert a pair of
        // zeros for a missing id.
        ASSERT_TRUE(g.seeds.count(id));
        // The recorded seeds are those after all 1000 draws, so a single wrong step anywhere in
        // the run shows up here too.
        EXPECT_EQ(s1, g.seeds[id].first);
        EXPECT_EQ(s2, g.seeds[id].second);
    }
    // Case 1 puts the first seed one above its limit and case 2 the second, with the other seed
    // legal at 5. This direct call exists to compare the seeds afterwards with the recorded pair.
    for (int bad = 1; bad <= 2; bad++) {
        int32_t s1 = bad == 1 ? 2147483563 : 5, s2 = bad == 1 ? 5 : 2147483399;
        double x = 0.5;
        mathr_uniform(&s1, &s2, &x);
        std::string id = "u_bad" + std::to_string(bad);
        EXPECT_EQ(s1, g.seeds[id].first);
        EXPECT_EQ(s2, g.seeds[id].second);
        // Repeats the call on fresh variables, so that the error report arises while the
        // comparison loop is collecting for this id. The output starts at 0.5 to reveal whether
        // the call overwrites it.
        mine[id] = [bad] {
            int32_t t1 = bad == 1 ? 2147483563 : 5, t2 = bad == 1 ? 5 : 2147483399;
            double y = 0.5;
            mathr_uniform(&t1, &t2, &y);
            return std::vector<double>{y};
        };
    }
    // Discards the reports of the direct bad-seed calls above; their texts are checked when the
    // closures repeat those calls.
    take_reports();

    // Kept only for the summary line printed at the end; it decides nothing. Close to zero the
    // relative figure can exceed 1e-7 while the value still passes on the absolute limit.
    double worst = 0.0;
    std::string worst_id;
    for (const auto &entry : g.values) {
        const std::string &id = entry.first;
        SCOPED_TRACE(id);
        auto m = mine.find(id);
        // An assertion, because the iterator is dereferenced just below. A golden id without a
        // closure therefore ends the whole test.
        ASSERT_NE(m, mine.end()) << "no case for golden id " << id;
        // Emptied right before the call, so whatever is in the list afterwards was reported by
        // this closure.
        vhdl_reports().clear();
        std::vector<double> got = m->second();
        std::vector<std::string> messages;
        // Every report must have error severity. The texts keep their order, so two messages in
        // the wrong sequence also count as a mismatch.
        for (const auto &r : vhdl_reports()) {
            EXPECT_EQ(r.severity, SEV_ERROR);
            messages.push_back(r.text);
        }
        vhdl_reports().clear();
        const difference *diff = nullptr;
        for (const auto &d : differences)
            if (id == d.id)
                diff = &d;
        // Working copies, because the expectations are adjusted below while the golden data is
        // iterated as const.
        std::vector<double> want = entry.second.values;
        std::vector<std::string> want_messages = entry.second.messages;
        // GHDL's body gives REAL'HIGH where this system gives 1.0E308.
        for (double &w : want)
            if (fabs(w) == DBL_MAX)
                w = w > 0 ? 1.0E308 : -1.0E308;
        // Applied after the REAL'HIGH replacement, so that the table has the last word.
        if (diff) {
            // NAN marks "keep GHDL's value" and has to be tested with isnan, because it does not
            // compare equal even to itself.
            if (!std::isnan(diff->a))
                want[0] = diff->a;
            if (!std::isnan(diff->b))
                want[1] = diff->b;
            // Replaces the whole list, so exactly one report is expected for such an id.
            if (diff->message)
                want_messages = {diff->message};
        }
        // The element loop indexes both vectors up to the size of got, so unequal sizes must stop
        // the test first.
        ASSERT_EQ(got.size(), want.size());
        EXPECT_EQ(messages, want_messages);
        for (size_t k = 0; k < got.size(); k++) {
            // The two limits in this branch meet at 0.1. An expected value of 0.013 may be off by
            // 1e-8 and one of 100 by 1e-5. Ids without the prefix are compared with ==, under
            // which 0.0 and -0.0 are equal.
            if (id.rfind("g_", 0) == 0) {
                // The floor of 1e-300 prevents a division by zero; for an expected zero the next
                // step uses the absolute size of the result instead.
                double rel = fabs(got[k] - want[k]) / std::max(fabs(want[k]), 1e-300);
                if (want[k] == 0.0)
                    rel = fabs(got[k]);
                if (rel > worst) {
                    worst = rel;
                    worst_id = id;
                }
                // The reference body's series and CORDIC steps are good to
                // about 1e-7 relative or 1e-8 absolute, whichever is larger.
                EXPECT_LE(fabs(got[k] - want[k]), std::max(1e-7 * fabs(want[k]), 1e-8))
                    << got[k] << " vs " << want[k];
            } else {
                EXPECT_EQ(got[k], want[k]) << k;
            }
        }
    }
    // Every golden id has found its closure by now, so equal sizes mean that no closure is left
    // without a golden line.
    EXPECT_EQ(mine.size(), g.values.size());
    printf("math grid: worst relative difference from the GHDL body %.3g at %s\n", worst, worst_id.c_str());
}
