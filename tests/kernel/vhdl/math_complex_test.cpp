// IEEE math_complex built-ins: record layout, conversions, special cases,
// ARG = -pi checks in their order, and the division messages.
#include "kernel/vhdl/math_complex.h"

#include "vhdl_fixture.h"

#include <cmath>

using MathComplex = VhdlTest;

namespace {

constexpr double PI = MATH_PI, PI2 = MATH_PI_OVER_2;

// Records laid out as the descriptors say.
struct rec {
    // First and second field of either record: RE and IM when read by c_of, MAG and ARG when read
    // by p_of. The reader chosen decides the meaning, so a mix-up would still compile.
    double a, b;
};
rec c_of(const void *p) { return {math_read(math_complex_type(), p).a, math_read(math_complex_type(), p).b}; }
rec p_of(const void *p)
{
    math_pair m = math_read(math_complex_polar_type(), p);
    return {m.a, m.b};
}
void *C(double re, double im) { return mathc_complex_rr(re, im); }
// Stores the angle as given, with no check or wrapping, so the tests can hand the built-ins an
// illegal angle of -PI.
void *P(double mag, double arg) { return math_make(math_complex_polar_type(), mag, arg); }

// Gives the text that take_reports returns for one message: the prefix "2:", the message and a
// newline. A null message gives an empty string, so rows that must stay quiet need no separate
// check.
std::string reported(const char *m) { return m ? std::string("2:") + m + "\n" : ""; }

}  // namespace

TEST_F(MathComplex, RecordDescriptors)
{
    const type_desc *c = math_complex_type(), *p = math_complex_polar_type();
    EXPECT_EQ(c->kind, TD_RECORD);
    EXPECT_EQ(c->size, 16);
    EXPECT_EQ(td_member_count(c), 2);
    EXPECT_STREQ(td_members(c)[0].name, "RE");
    EXPECT_EQ(td_members(c)[0].offset, 0);
    EXPECT_STREQ(td_members(c)[1].name, "IM");
    EXPECT_EQ(td_members(c)[1].offset, 8);
    EXPECT_STREQ(td_members(p)[0].name, "MAG");
    EXPECT_STREQ(td_members(p)[1].name, "ARG");
    EXPECT_EQ(td_members(p)[1].offset, 8);
    EXPECT_EQ(math_complex_type(), c);   // built once
    // A record made here is two doubles in that order.
    const double *raw = (const double *)C(1.5, -2.5);
    // Reads the memory without the descriptors. c_of could not show a wrong layout, since a record
    // written and read through the same wrong offsets would still agree.
    EXPECT_EQ(raw[0], 1.5);
    EXPECT_EQ(raw[1], -2.5);
}

TEST_F(MathComplex, ConversionsAndArguments)
{
    struct {
        double re, im, mag, arg;
    } polar[] = {
        {-2.0, 0.0, 2.0, PI}, {3.0, 0.0, 3.0, 0.0}, {0.0, 0.0, 0.0, 0.0},
        {0.0, -3.0, 3.0, -PI2}, {0.0, 4.0, 4.0, PI2}, {3.0, 4.0, 5.0, atan2(4.0, 3.0)},
    };
    // The angle is checked on two paths, the polar conversion and ARG, which must agree exactly.
    // On the negative real axis it is PI and not -PI, and for (0, 0) it is 0.
    for (const auto &c : polar) {
        SCOPED_TRACE(std::to_string(c.re) + "," + std::to_string(c.im));
        rec p = p_of(mathc_to_polar_c(C(c.re, c.im)));
        EXPECT_EQ(p.a, c.mag);
        EXPECT_EQ(p.b, c.arg);
        EXPECT_EQ(real_value(mathc_arg_c(C(c.re, c.im))), c.arg);
    }
    rec z = c_of(mathc_to_complex_p(P(2.0, PI2)));
    // The cosine of the double nearest pi/2 is about 6e-17 and not 0, so the real part needs a
    // tolerance. The sine rounds to exactly 1, which makes the imaginary part exactly 2.
    EXPECT_NEAR(z.a, 0.0, 1e-15);
    EXPECT_EQ(z.b, 2.0);
    EXPECT_EQ(real_value(mathc_cabs_c(C(3.0, -4.0))), 5.0);
    EXPECT_EQ(real_value(mathc_cabs_p(P(7.0, 1.0))), 7.0);
    EXPECT_EQ(real_value(mathc_arg_p(P(7.0, 1.0))), 1.0);
    EXPECT_EQ(take_reports(), "");
    // An angle of -PI is illegal in a polar operand: each of these three calls returns zero and
    // adds one report, in call order.
    z = c_of(mathc_to_complex_p(P(2.0, -PI)));
    EXPECT_EQ(z.a, 0.0);
    EXPECT_EQ(real_value(mathc_cabs_p(P(7.0, -PI))), 0.0);
    EXPECT_EQ(real_value(mathc_arg_p(P(7.0, -PI))), 0.0);
    EXPECT_EQ(take_reports(), "2:Z.ARG = -MATH_PI in POLAR_TO_COMPLEX(Z)\n2:Z.ARG = -MATH_PI in ABS(Z)\n"
                              "2:Z.ARG = -MATH_PI in ARG(Z)\n");
    // Angles come back to (-pi, pi]; infinities do not hang the loop.
    EXPECT_EQ(principal_value(-PI), PI);
    EXPECT_EQ(principal_value(PI), PI);
    EXPECT_NEAR(principal_value(3 * PI), PI, 1e-12);
    // The nearest multiple is 159155 turns, so 1e6 comes back as about -0.358. The tolerance is
    // wider here because the error grows with the number of turns removed.
    EXPECT_NEAR(principal_value(1e6), remainder(1e6, 2 * PI), 1e-9);
    EXPECT_TRUE(std::isinf(principal_value(HUGE_VAL)));
    // Angles so large that adding 2pi no longer changes them still come
    // back in range (stepping by 2pi alone would never end).
    for (double far : {1e300, -1e300, 1e17}) {
        // At 1e17 neighbouring doubles are 16 apart, so adding or subtracting 2pi, about 6.28,
        // rounds back to the same number. The result must lie above -PI and may equal PI.
        double a = principal_value(far);
        EXPECT_GT(a, -PI) << far;
        EXPECT_LE(a, PI) << far;
    }
}

TEST_F(MathComplex, UnaryFunctions)
{
    typedef void *(*fn)(const void *);
    // Here a and b are the operand's fields, and ra and rb the expected result's. The two flags
    // pick the record type for building the operand and reading the result; a wrong flag would not
    // be noticed by the compiler, as the functions take and return untyped pointers.
    struct {
        const char *name;
        fn f;
        bool polar_in, polar_out;
        double a, b, ra, rb;
        // A row with a message still fixes the result, and that differs by function: for an angle
        // of -PI, negation gives (0, 0), CONJ, SQRT and EXP give the operand's values back, and
        // LOG gives (1.0E308, PI). With magnitude 0 and angle -PI together, LOG reports only the
        // magnitude.
        const char *message;
    } cases[] = {
        {"-c", mathc_cminus_c, false, false, 1, -2, -1, 2, nullptr},
        {"-p", mathc_cminus_p, true, true, 2, PI2, 2, -PI2, nullptr},
        {"-p", mathc_cminus_p, true, true, 2, -PI, 0, 0, "Z.ARG = -MATH_PI in -(Z)"},
        {"conj c", mathc_conj_c, false, false, 1, 2, 1, -2, nullptr},
        {"conj p", mathc_conj_p, true, true, 3, 1, 3, -1, nullptr},
        {"conj p", mathc_conj_p, true, true, 3, PI, 3, PI, nullptr},
        {"conj p", mathc_conj_p, true, true, 3, -PI, 3, -PI, "Z.ARG = -MATH_PI in CONJ(Z)"},
        {"sqrt c", mathc_csqrt_c, false, false, 0, 0, 0, 0, nullptr},
        {"sqrt c", mathc_csqrt_c, false, false, 4, 0, 2, 0, nullptr},
        {"sqrt p", mathc_csqrt_p, true, true, 4, PI, 2, PI2, nullptr},
        {"sqrt p", mathc_csqrt_p, true, true, 4, -PI, 4, -PI, "Z.ARG = -MATH_PI in SQRT(Z)"},
        {"exp c", mathc_cexp_c, false, false, 0, 0, 1, 0, nullptr},
        {"exp c", mathc_cexp_c, false, false, 0, PI, -1, 0, nullptr},
        {"exp c", mathc_cexp_c, false, false, 0, -PI, -1, 0, nullptr},
        {"exp c", mathc_cexp_c, false, false, 0, PI2, 0, 1, nullptr},
        {"exp c", mathc_cexp_c, false, false, 0, -PI2, 0, -1, nullptr},
        {"exp c", mathc_cexp_c, false, false, 1, 0, MATH_E, 0, nullptr},
        {"exp p", mathc_cexp_p, true, true, 0, 0, 1, 0, nullptr},
        {"exp p", mathc_cexp_p, true, true, PI, PI2, 1, PI, nullptr},
        {"exp p", mathc_cexp_p, true, true, PI, -PI2, 1, PI, nullptr},
        {"exp p", mathc_cexp_p, true, true, PI2, PI2, 1, PI2, nullptr},
        {"exp p", mathc_cexp_p, true, true, PI2, -PI2, 1, -PI2, nullptr},
        {"exp p", mathc_cexp_p, true, true, 5, -PI, 5, -PI, "Z.ARG = -MATH_PI in EXP(Z)"},
        {"log c", mathc_clog_c, false, false, -1, 0, 0, PI, nullptr},
        {"log c", mathc_clog_c, false, false, MATH_E, 0, 1, 0, nullptr},
        {"log c", mathc_clog_c, false, false, 1, 0, 0, 0, nullptr},
        {"log c", mathc_clog_c, false, false, 0, 1, 0, PI2, nullptr},
        {"log c", mathc_clog_c, false, false, 0, -1, 0, -PI2, nullptr},
        {"log c", mathc_clog_c, false, false, 0, 0, -1.0E308, 0, "Z.RE = 0.0 and Z.IM = 0.0 in LOG(Z)"},
        {"log p", mathc_clog_p, true, true, 1, 0, 0, 0, nullptr},
        {"log p", mathc_clog_p, true, true, 1, PI, PI, PI2, nullptr},
        {"log p", mathc_clog_p, true, true, 1, PI2, PI2, PI2, nullptr},
        {"log p", mathc_clog_p, true, true, 1, -PI2, PI2, -PI2, nullptr},
        {"log p", mathc_clog_p, true, true, MATH_E, 0, 1, 0, nullptr},
        {"log p", mathc_clog_p, true, true, 0, -PI, 1.0E308, PI, "Z.MAG <= 0.0 in LOG(Z)"},
        {"log p", mathc_clog_p, true, true, 2, -PI, 1.0E308, PI, "Z.ARG = -MATH_PI in LOG(Z)"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.name) + " " + std::to_string(c.a) + "," + std::to_string(c.b));
        void *in = c.polar_in ? P(c.a, c.b) : C(c.a, c.b);
        void *out = c.f(in);
        // The result must be a new record even where the values pass through unchanged, as in CONJ
        // of (3, PI).
        EXPECT_NE(out, in);
        rec r = c.polar_out ? p_of(out) : c_of(out);
        // The comparison is exact, so angles on the axes cannot go through plain sine and cosine:
        // EXP of (0, PI) must give an imaginary part of 0, while the sine of PI as a double is
        // about 1.2e-16.
        EXPECT_EQ(r.a, c.ra);
        EXPECT_EQ(r.b, c.rb);
        // Taking the reports also empties them, so each row sees only its own message.
        EXPECT_EQ(take_reports(), reported(c.message));
    }
    // SQRT((-4, 0)) = (0, 2) up to rounding.
    rec s = c_of(mathc_csqrt_c(C(-4.0, 0.0)));
    EXPECT_NEAR(s.a, 0.0, 1e-15);
    EXPECT_NEAR(s.b, 2.0, 1e-15);
}

TEST_F(MathComplex, ComplexArithmetic)
{
    rec r = c_of(mathc_cplus_cc(C(1, 2), C(3, 4)));
    EXPECT_EQ(r.a, 4);
    EXPECT_EQ(r.b, 6);
    r = c_of(mathc_cplus_rc(1.5, C(3, 4)));
    EXPECT_EQ(r.a, 4.5);
    EXPECT_EQ(r.b, 4);
    r = c_of(mathc_cplus_cr(C(3, 4), -1));
    EXPECT_EQ(r.a, 2);
    r = c_of(mathc_cminus_cc(C(1, 2), C(3, 5)));
    EXPECT_EQ(r.a, -2);
    EXPECT_EQ(r.b, -3);
    r = c_of(mathc_cminus_rc(10, C(3, 4)));
    EXPECT_EQ(r.a, 7);
    EXPECT_EQ(r.b, -4);
    r = c_of(mathc_cminus_cr(C(3, 4), 1));
    EXPECT_EQ(r.a, 2);
    EXPECT_EQ(r.b, 4);
    // (1 + 2i)(3 + 4i) is 3 - 8 + (4 + 6)i, so (-5, 10); the division below takes that back to (1,
    // 2). Such small whole numbers are exact in doubles, so no tolerance is needed.
    r = c_of(mathc_cmult_cc(C(1, 2), C(3, 4)));
    EXPECT_EQ(r.a, -5);
    EXPECT_EQ(r.b, 10);
    r = c_of(mathc_cmult_rc(2, C(3, 4)));
    EXPECT_EQ(r.a, 6);
    EXPECT_EQ(r.b, 8);
    r = c_of(mathc_cmult_cr(C(3, 4), -1));
    EXPECT_EQ(r.b, -4);
    r = c_of(mathc_cdiv_cc(C(-5, 10), C(3, 4)));
    EXPECT_EQ(r.a, 1);
    EXPECT_EQ(r.b, 2);
    r = c_of(mathc_cdiv_rc(25, C(3, 4)));
    EXPECT_EQ(r.a, 3);
    EXPECT_EQ(r.b, -4);
    r = c_of(mathc_cdiv_cr(C(3, 4), 2));
    EXPECT_EQ(r.a, 1.5);
    EXPECT_EQ(take_reports(), "");
    // The calls run while the table is being initialised, and a braced list is evaluated from left
    // to right. The reports therefore pile up in row order, and the loop joins the expected texts
    // in that same order for one comparison at the end.
    struct {
        void *result;
        const char *message;
    } errors[] = {
        {mathc_cdiv_cc(C(1, 0), C(0, 0)), "Attempt to divide COMPLEX by (0.0, 0.0)"},
        {mathc_cdiv_rc(1, C(0, 0)), "Attempt to divide COMPLEX by (0.0, 0.0)"},
        {mathc_cdiv_cr(C(1, 0), 0), "Attempt to divide COMPLEX by 0.0"},
    };
    std::string want;
    for (const auto &e : errors) {
        rec x = c_of(e.result);
        // Division by zero gives this large finite number with a zero second field, not an
        // infinity.
        EXPECT_EQ(x.a, 1.0E308);
        EXPECT_EQ(x.b, 0.0);
        want += reported(e.message);
    }
    EXPECT_EQ(take_reports(), want);
}

TEST_F(MathComplex, PolarArithmeticAndTheirChecks)
{
    // Magnitudes multiply and angles add: 3 + 1 = 4 is above pi, so 2pi comes off and about -2.283
    // is left.
    rec r = p_of(mathc_cmult_pp(P(2, 3), P(3, 1)));
    EXPECT_EQ(r.a, 6);
    EXPECT_NEAR(r.b, 4 - 2 * PI, 1e-15);
    // A magnitude cannot be negative, so the factor -2 counts as 2 with half a turn added: 1 + pi
    // is about 4.142, which wraps to about -2.142.
    r = p_of(mathc_cmult_rp(-2, P(3, 1)));
    EXPECT_EQ(r.a, 6);
    EXPECT_NEAR(r.b, 1 + PI - 2 * PI, 1e-15);
    r = p_of(mathc_cmult_pr(P(3, 1), 2));
    EXPECT_EQ(r.b, 1);
    r = p_of(mathc_cdiv_pp(P(6, 1), P(3, 0.5)));
    EXPECT_EQ(r.a, 2);
    EXPECT_EQ(r.b, 0.5);
    r = p_of(mathc_cdiv_rp(-6, P(3, 0.5)));
    EXPECT_EQ(r.a, 2);
    EXPECT_EQ(r.b, PI - 0.5);
    r = p_of(mathc_cdiv_pr(P(6, 0.5), -3));
    EXPECT_EQ(r.a, 2);
    EXPECT_EQ(r.b, 0.5 - PI);
    // In rectangular terms this is (1, 0) + (0, 1) = (1, 1), hence the magnitude sqrt(2) and the
    // angle pi/4.
    r = p_of(mathc_cplus_pp(P(1, 0), P(1, PI2)));
    EXPECT_NEAR(r.a, sqrt(2.0), 1e-15);
    EXPECT_NEAR(r.b, PI / 4, 1e-15);
    r = p_of(mathc_cminus_rp(1, P(1, PI)));
    EXPECT_NEAR(r.a, 2.0, 1e-15);
    EXPECT_NEAR(r.b, 0.0, 1e-15);
    r = p_of(mathc_cplus_pr(P(2, PI), 2));
    // The sum is -2 + 2, zero up to rounding. The angle is not checked, since for so small a
    // remainder it depends on the rounding alone.
    EXPECT_NEAR(r.a, 0.0, 1e-15);
    EXPECT_EQ(take_reports(), "");

    // These rows fix which check comes first as well as its result. An illegal angle gives (0, 0),
    // except when a polar value is divided by a real, where it gives 1.0E308 as a zero divisor
    // does. As in the complex table, the calls run in row order during initialisation.
    struct {
        void *result;
        double a, b;
        const char *messages;
    } errors[] = {
        // Both operands illegal: the left one is reported, and only it.
        {mathc_cplus_pp(P(1, -PI), P(1, -PI)), 0, 0, "2:L.ARG = -MATH_PI in +(L,R)\n"},
        {mathc_cdiv_pp(P(1, -PI), P(2, -PI)), 0, 0, "2:L.ARG = -MATH_PI in /(L,R)\n"},
        {mathc_cplus_rp(1, P(1, -PI)), 0, 0, "2:R.ARG = -MATH_PI in +(L,R)\n"},
        {mathc_cminus_pr(P(1, -PI), 1), 0, 0, "2:L.ARG = -MATH_PI in -(L,R)\n"},
        {mathc_cminus_pp(P(1, 0), P(1, -PI)), 0, 0, "2:R.ARG = -MATH_PI in -(L,R)\n"},
        {mathc_cmult_pp(P(1, -PI), P(1, 0)), 0, 0, "2:L.ARG = -MATH_PI in *(L,R)\n"},
        {mathc_cmult_rp(2, P(1, -PI)), 0, 0, "2:R.ARG = -MATH_PI in *(L,R)\n"},
        // The zero divisor is reported before the angles.
        {mathc_cdiv_pp(P(1, -PI), P(0, 0)), 1.0E308, 0,
         "2:Attempt to divide COMPLEX_POLAR by (0.0, 0.0)\n"},
        {mathc_cdiv_pp(P(1, -PI), P(2, 0)), 0, 0, "2:L.ARG = -MATH_PI in /(L,R)\n"},
        {mathc_cdiv_rp(1, P(0, 1)), 1.0E308, 0, "2:Attempt to divide COMPLEX_POLAR by (0.0, 0.0)\n"},
        {mathc_cdiv_rp(1, P(2, -PI)), 0, 0, "2:R.ARG = -MATH_PI in /(L,R)\n"},
        {mathc_cdiv_pr(P(2, 0), 0), 1.0E308, 0, "2:Attempt to divide COMPLEX_POLAR by 0.0\n"},
        {mathc_cdiv_pr(P(2, -PI), 3), 1.0E308, 0, "2:L.ARG = -MATH_PI in /(L,R)\n"},
    };
    std::string want;
    for (const auto &e : errors) {
        rec x = p_of(e.result);
        EXPECT_EQ(x.a, e.a);
        EXPECT_EQ(x.b, e.b);
        want += e.messages;
    }
    // One comparison of the whole text also catches an extra report, such as a second one for the
    // right operand when both angles are illegal.
    EXPECT_EQ(take_reports(), want);
}
