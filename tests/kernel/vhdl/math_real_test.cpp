// IEEE math_real built-ins: special values, illegal arguments with their
// messages, the methods (CBRT, EXP, UNIFORM) and the calling convention of
// REAL results.
#include "kernel/vhdl/math_real.h"

#include "vhdl_fixture.h"

#include <cfloat>
#include <cmath>
#include <limits>

using MathReal = VhdlTest;

namespace {

// The built-ins return real_result, so a row's result must go through real_value before it is
// compared with a double.
typedef real_result (*fn1)(double);
// Covers only functions with two REAL parameters. The power with an integer base takes an int32_t
// first, which is why it gets its own table inside the test.
typedef real_result (*fn2)(double, double);

// One call with its exact outcome. The value is compared with ==, and a null message means that
// the call must report nothing at all.
struct case1 {
    const char *name;
    fn1 f;
    double x;
    double want;
    const char *message;   // reported at severity 2, or null
};

constexpr double PI = MATH_PI;

const case1 exact1[] = {
    {"SIGN", mathr_sign, 2.5, 1.0, nullptr},
    {"SIGN", mathr_sign, 0.0, 0.0, nullptr},
    {"SIGN", mathr_sign, -0.1, -1.0, nullptr},
    {"CEIL", mathr_ceil, -1.5, -1.0, nullptr},
    {"CEIL", mathr_ceil, 1.2, 2.0, nullptr},
    {"FLOOR", mathr_floor, -1.5, -2.0, nullptr},
    {"FLOOR", mathr_floor, 1.9, 1.0, nullptr},
    {"ROUND", mathr_round, 2.5, 3.0, nullptr},
    {"ROUND", mathr_round, -2.5, -3.0, nullptr},
    {"ROUND", mathr_round, 0.5, 1.0, nullptr},
    {"ROUND", mathr_round, -0.5, -1.0, nullptr},
    {"ROUND", mathr_round, 0.49, 0.0, nullptr},
    {"TRUNC", mathr_trunc, -2.7, -2.0, nullptr},
    {"TRUNC", mathr_trunc, 2.7, 2.0, nullptr},
    {"SQRT", mathr_sqrt, 0.0, 0.0, nullptr},
    {"SQRT", mathr_sqrt, 1.0, 1.0, nullptr},
    {"SQRT", mathr_sqrt, 16.0, 4.0, nullptr},
    {"SQRT", mathr_sqrt, -4.0, -1.0E308, "X < 0.0 in SQRT(X)"},
    {"CBRT", mathr_cbrt, 0.0, 0.0, nullptr},
    {"CBRT", mathr_cbrt, 1.0, 1.0, nullptr},
    {"CBRT", mathr_cbrt, -1.0, -1.0, nullptr},
    {"EXP", mathr_exp, 0.0, 1.0, nullptr},
    {"EXP", mathr_exp, 1.0, 2.718281828459045, nullptr},
    {"EXP", mathr_exp, -1.0, 0.36787944117144233, nullptr},
    {"EXP", mathr_exp, 2.0, 7.38905609893065, nullptr},
    {"EXP", mathr_exp, -2.0, 0.1353352832366127, nullptr},
    {"EXP", mathr_exp, 10.0, 22026.465794806718, nullptr},
    {"EXP", mathr_exp, -10.0, 4.539992976248485E-05, nullptr},
    {"EXP", mathr_exp, -800.0, 0.0, nullptr},
    {"EXP", mathr_exp, 710.0, 1.0E308, "X > LOG(REAL'HIGH) in EXP(X)"},
    {"LOG", mathr_log, 1.0, 0.0, nullptr},
    {"LOG", mathr_log, MATH_E, 1.0, nullptr},
    {"LOG", mathr_log, 0.0, -1.0E308, "X <= 0.0 in LOG(X)"},
    {"LOG2", mathr_log2, 2.0, 1.0, nullptr},
    {"LOG2", mathr_log2, 1.0, 0.0, nullptr},
    {"LOG2", mathr_log2, -1.0, -1.0E308, "X <= 0.0 in LOG2(X)"},
    {"LOG10", mathr_log10, 10.0, 1.0, nullptr},
    {"LOG10", mathr_log10, 0.0, -1.0E308, "X <= 0.0 in LOG10(X)"},
    {"SIN", mathr_sin, PI, 0.0, nullptr},
    {"SIN", mathr_sin, -PI, 0.0, nullptr},
    {"SIN", mathr_sin, MATH_PI_OVER_2, 1.0, nullptr},
    {"SIN", mathr_sin, -MATH_PI_OVER_2, -1.0, nullptr},
    {"SIN", mathr_sin, MATH_3_PI_OVER_2, -1.0, nullptr},
    {"SIN", mathr_sin, MATH_2_PI, 0.0, nullptr},
    {"COS", mathr_cos, 0.0, 1.0, nullptr},
    {"COS", mathr_cos, PI, -1.0, nullptr},
    {"COS", mathr_cos, MATH_PI_OVER_2, 0.0, nullptr},
    {"COS", mathr_cos, -MATH_3_PI_OVER_2, 0.0, nullptr},
    {"TAN", mathr_tan, PI, 0.0, nullptr},
    {"TAN", mathr_tan, MATH_PI_OVER_2, 1.0E308, "X is a multiple of MATH_PI_OVER_2 in TAN(X)"},
    {"TAN", mathr_tan, -MATH_PI_OVER_2, -1.0E308, "X is a multiple of MATH_PI_OVER_2 in TAN(X)"},
    {"TAN", mathr_tan, MATH_3_PI_OVER_2, -1.0E308, "X is a multiple of MATH_3_PI_OVER_2 in TAN(X)"},
    {"ARCSIN", mathr_asin, 1.0, MATH_PI_OVER_2, nullptr},
    {"ARCSIN", mathr_asin, -1.0, -MATH_PI_OVER_2, nullptr},
    {"ARCSIN", mathr_asin, 1.5, 1.5, "ABS(X) > 1.0 in ARCSIN(X)"},
    {"ARCCOS", mathr_acos, -1.0, PI, nullptr},
    {"ARCCOS", mathr_acos, 0.0, MATH_PI_OVER_2, nullptr},
    {"ARCCOS", mathr_acos, -2.0, -2.0, "ABS(X) > 1.0 in ARCCOS(X)"},
    {"ARCSINH", mathr_asinh, 0.0, 0.0, nullptr},
    {"ARCCOSH", mathr_acosh, 1.0, 0.0, nullptr},
    {"ARCCOSH", mathr_acosh, 0.5, 0.5, "X < 1.0 in ARCCOSH(X)"},
    {"ARCTANH", mathr_atanh, 0.0, 0.0, nullptr},
    {"ARCTANH", mathr_atanh, 1.0, 1.0, "ABS(X) >= 1.0 in ARCTANH(X)"},
};

struct case2 {
    const char *name;
    fn2 f;
    // First and second argument in call order, whatever the function calls them. In the
    // ARCTAN(Y,X) rows x therefore holds Y: 1.0 and -1.0 lie in the second quadrant and give
    // 3*PI/4.
    double x, y;
    double want;
    const char *message;
};

// MOD takes the sign of the divisor: -7 mod 2 is -7 - 2*(-4) = 1, and 7 mod -2 is 7 - (-2)*(-4) =
// -1. For the power, -2.0**0.0 is a legal 1.0, whereas 0.0**0.0 is reported and gives 0.0.
const case2 exact2[] = {
    {"MOD", mathr_mod, 7.0, 2.0, 1.0, nullptr},
    {"MOD", mathr_mod, -7.0, 2.0, 1.0, nullptr},
    {"MOD", mathr_mod, 7.0, -2.0, -1.0, nullptr},
    {"MOD", mathr_mod, -7.0, -2.0, -1.0, nullptr},
    {"MOD", mathr_mod, 6.0, 2.0, 0.0, nullptr},
    {"MOD", mathr_mod, 7.5, 0.0, 0.0, "MOD(X, 0,0) is undefined."},
    {"REALMAX", mathr_realmax, 1.0, 2.0, 2.0, nullptr},
    {"REALMAX", mathr_realmax, -1.0, -2.0, -1.0, nullptr},
    {"REALMIN", mathr_realmin, 1.0, 2.0, 1.0, nullptr},
    {"REALMIN", mathr_realmin, 3.0, -2.0, -2.0, nullptr},
    {"**", mathr_starstar, 0.0, 2.5, 0.0, nullptr},
    {"**", mathr_starstar, -2.0, 0.0, 1.0, nullptr},
    {"**", mathr_starstar, 1.0, 99.0, 1.0, nullptr},
    {"**", mathr_starstar, 3.25, 1.0, 3.25, nullptr},
    {"**", mathr_starstar, 2.0, 10.0, 1024.0, nullptr},
    {"**", mathr_starstar, -2.0, 0.5, 0.0, "X < 0.0 and Y /= 0.0 in X**Y"},
    {"**", mathr_starstar, 0.0, -1.0, 0.0, "X = 0.0 and Y <= 0.0 in X**Y"},
    {"**", mathr_starstar, 0.0, 0.0, 0.0, "X = 0.0 and Y <= 0.0 in X**Y"},
    {"LOG(X,B)", mathr_log_rrr, 1.0, 3.0, 0.0, nullptr},
    {"LOG(X,B)", mathr_log_rrr, 3.0, 3.0, 1.0, nullptr},
    {"LOG(X,B)", mathr_log_rrr, 8.0, 2.0, 3.0, nullptr},
    {"LOG(X,B)", mathr_log_rrr, 0.0, 2.0, -1.0E308, "X <= 0.0 in LOG(X, BASE)"},
    {"LOG(X,B)", mathr_log_rrr, 2.0, 1.0, -1.0E308, "BASE <= 0.0 or BASE = 1.0 in LOG(X, BASE)"},
    {"LOG(X,B)", mathr_log_rrr, 2.0, -3.0, -1.0E308, "BASE <= 0.0 or BASE = 1.0 in LOG(X, BASE)"},
    {"ARCTAN(Y,X)", mathr_atan_rrr, 1.0, -1.0, 3 * PI / 4, nullptr},
    {"ARCTAN(Y,X)", mathr_atan_rrr, 0.0, 0.0, 0.0, "ARCTAN(0.0, 0.0) is undetermined"},
};

// Builds the text that take_reports returns for a single report: severity, colon, message,
// newline, as in "2:X < 0.0 in SQRT(X)" plus the line end. Null becomes the empty string, so
// silence is checked as strictly as a message.
std::string expected_report(const char *message)
{
    return message ? std::string("2:") + message + "\n" : "";
}

}  // namespace

// Reports are taken after every call, so that a message is matched with the row that caused it and
// the next row starts with none.
TEST_F(MathReal, ExactValuesAndIllegalArguments)
{
    for (const auto &c : exact1) {
        SCOPED_TRACE(std::string(c.name) + "(" + std::to_string(c.x) + ")");
        EXPECT_EQ(real_value(c.f(c.x)), c.want);
        EXPECT_EQ(take_reports(), expected_report(c.message));
    }
    for (const auto &c : exact2) {
        SCOPED_TRACE(std::string(c.name) + "(" + std::to_string(c.x) + ", " + std::to_string(c.y) + ")");
        EXPECT_EQ(real_value(c.f(c.x, c.y)), c.want);
        EXPECT_EQ(take_reports(), expected_report(c.message));
    }
    // A separate table because the base is an integer. Its messages say "X < 0" and "X = 0" where
    // the REAL version writes 0.0, which shows that the right overload reported.
    struct {
        int32_t x;
        double y, want;
        const char *message;
    } irr[] = {
        {0, 2.5, 0.0, nullptr},
        {-3, 0.0, 1.0, nullptr},
        {1, -7.0, 1.0, nullptr},
        {5, 1.0, 5.0, nullptr},
        {2, 3.0, 8.0, nullptr},
        {-2, 1.0, 0.0, "X < 0 and Y /= 0.0 in X**Y"},
        {0, -1.0, 0.0, "X = 0 and Y <= 0.0 in X**Y"},
    };
    for (const auto &c : irr) {
        SCOPED_TRACE(c.x);
        EXPECT_EQ(real_value(mathr_starstar_irr(c.x, c.y)), c.want);
        EXPECT_EQ(take_reports(), expected_report(c.message));
    }
}

TEST_F(MathReal, TranscendentalsAgreeWithTheLibrary)
{
    // Away from the special values the standard functions are used; they
    // agree with the double library to within a few units in the last place.
    struct {
        fn1 f;
        // The pointer type selects the double overload of each library function named in the rows.
        double (*ref)(double);
        // The ranges stay inside each function's domain: TAN stops at 1.4, short of pi/2, EXP at
        // 700, below the overflow near 709.8, and ARCSIN at 0.99. The final check for no reports
        // depends on this.
        double lo, hi;
    } grid[] = {
        {mathr_sin, ::sin, -10, 10},   {mathr_cos, ::cos, -10, 10},    {mathr_tan, ::tan, -1.4, 1.4},
        {mathr_exp, ::exp, -700, 700}, {mathr_log, ::log, 0.01, 1e6},  {mathr_log2, ::log2, 0.01, 1e6},
        {mathr_log10, ::log10, 0.01, 1e6}, {mathr_sqrt, ::sqrt, 0.01, 1e6}, {mathr_cbrt, ::cbrt, -1e6, 1e6},
        {mathr_asin, ::asin, -0.99, 0.99}, {mathr_acos, ::acos, -0.99, 0.99}, {mathr_atan, ::atan, -50, 50},
        {mathr_sinh, ::sinh, -20, 20}, {mathr_cosh, ::cosh, -20, 20}, {mathr_tanh, ::tanh, -5, 5},
        {mathr_asinh, ::asinh, -100, 100}, {mathr_acosh, ::acosh, 1.01, 100}, {mathr_atanh, ::atanh, -0.99, 0.99},
    };
    for (const auto &g : grid) {
        for (int i = 0; i <= 200; i++) {
            // Gives 201 evenly spaced points with both ends included. For SIN the step is 0.1, and
            // i = 100 lands on 0.
            double x = g.lo + (g.hi - g.lo) * i / 200.0;
            // At these arguments several functions return fixed special values, which the exact
            // table covers.
            if (x == 0.0 || x == 1.0 || x == -1.0)
                continue;
            double got = real_value(g.f(x)), want = g.ref(x);
            // The limit is absolute for results up to 1 and relative above that. A fixed 1e-12
            // could not work for EXP, whose results reach about 1e304.
            EXPECT_NEAR(got, want, 1e-12 * std::max(1.0, fabs(want))) << x;
        }
    }
    EXPECT_EQ(take_reports(), "");
}

TEST_F(MathReal, UniformSequenceAndSeedChecks)
{
    // The combined generator, step by step, in 64-bit arithmetic.
    int32_t s1 = 1, s2 = 1;
    // A reference copy of the two seeds in 64 bits. A product such as 2147483562 * 40014 is about
    // 8.6e13, too large for 32 bits.
    int64_t r1 = 1, r2 = 1;
    for (int i = 0; i < 1000; i++) {
        double x = -1;
        mathr_uniform(&s1, &s2, &x);
        r1 = r1 * 40014 % 2147483563;
        r2 = r2 * 40692 % 2147483399;
        // First step from seeds 1 and 1: r1 = 40014 and r2 = 40692 give -678, which wraps to
        // 2147482884 and a draw of about 0.9999997. The wrap keeps z between 1 and 2147483562, so
        // the scaled value lies strictly between 0 and 1.
        int64_t z = r1 - r2;
        if (z < 1)
            z += 2147483562;
        // Assertions, because both sequences build on their previous state and one wrong step
        // would make the following ones fail as well.
        ASSERT_EQ(s1, r1);
        ASSERT_EQ(s2, r2);
        ASSERT_EQ(x, (double)z * 4.656613E-10);
        ASSERT_GT(x, 0.0);
        ASSERT_LT(x, 1.0);
    }
    // Seeds at the top of their range wrap without overflow.
    s1 = 2147483562;
    s2 = 2147483398;
    double x;
    mathr_uniform(&s1, &s2, &x);
    // The seed is congruent to -1 for its modulus, so the result is 2147483563 - 40014 =
    // 2147443549; the second seed likewise becomes 2147483399 - 40692 = 2147442707. The LL suffix
    // keeps the expected product in 64 bits.
    EXPECT_EQ(s1, (int32_t)(2147483562LL * 40014 % 2147483563));
    EXPECT_EQ(s2, (int32_t)(2147483398LL * 40692 % 2147483399));
    EXPECT_EQ(take_reports(), "");
    // One above the legal maximum. The call must report, set the result to 0.0 in place of the
    // preset 0.5, and leave both seeds as they were.
    s1 = 2147483563;
    s2 = 5;
    x = 0.5;
    mathr_uniform(&s1, &s2, &x);
    EXPECT_EQ(x, 0.0);
    EXPECT_EQ(s1, 2147483563);
    EXPECT_EQ(s2, 5);
    s1 = 5;
    s2 = 2147483399;
    mathr_uniform(&s1, &s2, &x);
    EXPECT_EQ(s1, 5);
    // Reports were not taken between the two bad calls, so both messages appear here in call
    // order.
    EXPECT_EQ(take_reports(), "2:SEED1 > 2147483562 in UNIFORM\n2:SEED2 > 2147483398 in UNIFORM\n");
}

TEST_F(MathReal, CbrtNewtonStepsAndNonFiniteArguments)
{
    EXPECT_EQ(real_value(mathr_cbrt(27.0)), 3.0);
    EXPECT_EQ(real_value(mathr_cbrt(-8.0)), -2.0);
    // The tolerance is scaled to the result, about ten significant digits. An ordinary limit such
    // as 1e-12 would accept even 0.0 here.
    EXPECT_NEAR(real_value(mathr_cbrt(1e-300)), 1e-100, 1e-110);
    // NaN and infinities pass through every function without undefined
    // conversions (the sanitizer build checks).
    double nan = std::numeric_limits<double>::quiet_NaN(), inf = HUGE_VAL;
    // The results are dropped on purpose: the calls only have to run. Converting a NaN or an
    // infinity to an integer type is undefined in C++, which matters for functions that split
    // their argument into whole and fractional parts.
    for (fn1 f : {mathr_exp, mathr_cbrt, mathr_sin, mathr_cos, mathr_tan, mathr_round, mathr_trunc,
                  mathr_floor, mathr_sqrt, mathr_log})
        for (double x : {nan, inf, -inf})
            (void)f(x);
    EXPECT_TRUE(std::isnan(real_value(mathr_exp(nan))));
    EXPECT_EQ(real_value(mathr_exp(-inf)), 0.0);
    // Clears whatever the loop above reported, for instance for a negative infinite argument;
    // those texts are not compared here.
    take_reports();
}
