// IEEE math_real built-ins: exact special cases and illegal-argument
// reports (severity 2, then a defined result); the standard functions run
// in the x87's 80-bit precision and are rounded to a double at the end.
#include "kernel/vhdl/math_real.h"

#include "shared/base/messages.h"

#include <cmath>

// Computes the REAL functions that compiled code calls through the mathr_ entry points. A typical
// one first tests its argument for illegal values, which go through error_result to rt_report and
// yield a substitute result, then for arguments whose exact answer is known, and hands the rest to
// a long double library function. Results leave as bit patterns through real_bits, or through r,
// which rounds a long double first. The std_ helpers round to double at once, so formulas built on
// them continue from a rounded value. mathr_uniform differs in keeping its state in the caller's
// two seeds.
static real_result error_result(const char *message, double result)
{
    rt_report(SEV_ERROR, "%s", message);
    return real_bits(result);
}

static real_result r(long double v) { return real_bits((double)v); }

static double std_floor(double x) { return (double)floorl(x); }
static double std_ceil(double x) { return (double)ceill(x); }
static double std_ln(double x) { return (double)logl(x); }

extern "C" real_result mathr_sign(double x)
{
    if (x > 0.0)
        return real_bits(1.0);
    if (x == 0.0)
        return real_bits(0.0);
    return real_bits(-1.0);
}

extern "C" real_result mathr_ceil(double x) { return real_bits(std_ceil(x)); }

extern "C" real_result mathr_floor(double x)
{
    // Both zeros give +0.0, because -0.0 == 0.0 holds; floorl alone would keep the minus sign.
    return real_bits(x == 0.0 ? 0.0 : std_floor(x));
}

extern "C" real_result mathr_round(double x)
{
    if (x == 0.0)
        return real_bits(0.0);
    // Halves go away from zero: 2.5 becomes floor(3.0) = 3.0 and -2.5 becomes ceil(-3.0) = -3.0.
    return real_bits(x > 0.0 ? std_floor(x + 0.5) : std_ceil(x - 0.5));
}

extern "C" real_result mathr_trunc(double x)
{
    if (x == 0.0)
        return real_bits(0.0);
    // Floor for positive and ceil for negative values both cut toward zero: 2.7 gives 2.0 and -2.7
    // gives -2.0.
    return real_bits(x > 0.0 ? std_floor(x) : std_ceil(x));
}

extern "C" real_result mathr_mod(double x, double y)
{
    if (y == 0.0)
        return error_result("MOD(X, 0,0) is undefined.", 0.0);
    double ay = fabs(y);
    double q = fabs(x) / ay;
    // q is the quotient of the magnitudes, and floor or ceil is picked so that a nonzero result
    // takes the sign of Y. For 5.0 mod -3.0, q is 1.67 and the result 5 - 3 * 2 = -1; for -5.0 mod
    // 3.0 it is -5 + 3 * 2 = 1.
    if (x >= 0.0)
        return real_bits(y >= 0.0 ? x - ay * std_floor(q) : x - ay * std_ceil(q));
    return real_bits(y >= 0.0 ? x + ay * std_ceil(q) : x + ay * std_floor(q));
}

extern "C" real_result mathr_realmax(double x, double y) { return real_bits(x >= y ? x : y); }
extern "C" real_result mathr_realmin(double x, double y) { return real_bits(x > y ? y : x); }

// One step of a multiplicative congruential generator, (a * seed) mod m,
// in Schrage's form so nothing overflows: q = m / a, r = m % a.
static int32_t lcg_step(int32_t seed, int32_t a, int32_t q, int32_t r, int32_t m)
{
    // The seed is split as k * q + remainder. With a = 40014, q = 53668, r = 12211 and seed 53668,
    // k is 1 and the remainder 0, so s is -12211; adding m = 2147483563 gives 2147471352, which is
    // 40014 * 53668.
    int32_t k = seed / q;
    int64_t s = (int64_t)a * (seed - k * q) - (int64_t)k * r;
    if (s < 0)
        s += m;
    return (int32_t)s;
}

extern "C" void mathr_uniform(int32_t *seed1, int32_t *seed2, double *x)
{
    // Both limits are tested before either seed is stored, so a rejected call leaves the two seeds
    // as they were.
    if (*seed1 > 2147483562) {
        rt_report(SEV_ERROR, "SEED1 > 2147483562 in UNIFORM");
        *x = 0.0;
        return;
    }
    if (*seed2 > 2147483398) {
        rt_report(SEV_ERROR, "SEED2 > 2147483398 in UNIFORM");
        *x = 0.0;
        return;
    }
    int32_t s1 = lcg_step(*seed1, 40014, 53668, 12211, 2147483563);
    int32_t s2 = lcg_step(*seed2, 40692, 52774, 3791, 2147483399);
    // The two generators are combined by subtraction and the difference is wrapped to at least 1,
    // which keeps *x above zero. Seeds 1 and 1 step to 40014 and 40692; their difference -678
    // wraps to 2147482884, and the scaling turns that into just under 1.0.
    int64_t z = (int64_t)s1 - s2;
    if (z < 1)
        z += 2147483562;
    *seed1 = s1;
    *seed2 = s2;
    *x = (double)z * 4.656613E-10;
}

extern "C" real_result mathr_sqrt(double x)
{
    if (x == 0.0 || x == 1.0)
        return real_bits(x);
    if (x < 0.0)
        return error_result("X < 0.0 in SQRT(X)", -MATH_ERROR_HIGH);
    return r(sqrtl(x));
}

extern "C" real_result mathr_cbrt(double x)
{
    if (x == 0.0 || x == 1.0 || x == -1.0)
        return real_bits(x);
    double a = fabs(x);
    // An infinity would make a / (p * p) a NaN in the loop below, so it is returned before the
    // iteration starts.
    if (std::isnan(a) || std::isinf(a))
        return real_bits(x);
    // The starting guess is 2 to the power log2(a) / 3, already close to the root, so few steps
    // are normally needed.
    double log2_a = std_ln(a) * MATH_LOG2_OF_E;
    double p = (double)exp2l(log2_a * MATH_LOG_OF_2 * 0.3333333333333333 * MATH_LOG2_OF_E);
    double g = p;
    for (int step = 0; step < 150; step++) {
        // Newton's step for the cube root, (a / p^2 + 2p) / 3. For a = 8 and p = 2 it gives (2 +
        // 4) / 3 = 2, so the root is a fixed point.
        g = (a / (p * p) - p * -2.0) * 0.3333333333333333;
        double d = g - p;
        // Both the relative and the absolute change must be small. For a large root neighbouring
        // doubles lie further apart than 1.0E-10, so the absolute test may need two equal
        // iterates; the limit of 150 steps ends the loop regardless.
        if (fabs(d / g) <= 1.0E-10 && fabs(d) <= 1.0E-10)
            break;
        p = g;
    }
    return real_bits(x < 0.0 ? -g : g);
}

extern "C" real_result mathr_starstar(double x, double y)
{
    // The order of the tests decides the corner cases: 0.0 ** 0.0 is caught as an error before the
    // Y = 0.0 shortcut is reached, while a negative X with Y = 0.0 passes both error tests and
    // gives 1.0.
    if (x < 0.0 && y != 0.0)
        return error_result("X < 0.0 and Y /= 0.0 in X**Y", 0.0);
    if (x == 0.0 && y <= 0.0)
        return error_result("X = 0.0 and Y <= 0.0 in X**Y", 0.0);
    if (x == 0.0)
        return real_bits(0.0);
    if (x == 1.0 || y == 0.0)
        return real_bits(1.0);
    if (y == 1.0)
        return real_bits(x);
    return r(powl(x, y));
}

// Runs the same tests in the same order as mathr_starstar. Long double holds each 32-bit X
// exactly, so widening it loses nothing.
extern "C" real_result mathr_starstar_irr(int32_t x, double y)
{
    if (x < 0 && y != 0.0)
        return error_result("X < 0 and Y /= 0.0 in X**Y", 0.0);
    if (x == 0 && y <= 0.0)
        return error_result("X = 0 and Y <= 0.0 in X**Y", 0.0);
    if (x == 0)
        return real_bits(0.0);
    if (x == 1 || y == 0.0)
        return real_bits(1.0);
    if (y == 1.0)
        return real_bits((double)x);
    return r(powl((long double)x, y));
}

double math_exp_core(double x)
{
    long double t = (long double)x * MATH_LOG2_OF_E;
    if (std::isnan(t))
        return x;
    // For X = 3.0, t is about 4.328: whole is 4, frac 0.328, and 2^0.328 = 1.2553 scaled by 2^4
    // gives 20.0855. Keeping frac below 1 in magnitude lets scalbnl carry the size of the result.
    long double whole = truncl(t);
    // The scaling stays far inside int for every finite X that gets here
    // (|X| <= LOG(REAL'HIGH)); anything wider is clamped, never converted
    // out of range.
    if (whole > 4096.0L)
        whole = 4096.0L;
    if (whole < -4096.0L)
        whole = -4096.0L;
    long double frac = t - whole;
    return (double)scalbnl(exp2l(frac), (int)whole);
}

extern "C" real_result mathr_exp(double x)
{
    static const struct {
        double x, value;
    } specials[] = {
        {0.0, 1.0},
        {1.0, 2.718281828459045},
        {-1.0, 0.36787944117144233},
        {2.0, 7.38905609893065},
        {-2.0, 0.1353352832366127},
        {10.0, 22026.465794806718},
        {-10.0, 4.539992976248485E-05},
    };
    for (const auto &s : specials)
        if (x == s.x)
            return real_bits(s.value);
    // Overflow is reported, whereas the underflow side below returns 0.0 silently. A NaN fails all
    // of these comparisons and reaches math_exp_core, which hands it back.
    if (x > LOG_OF_REAL_HIGH)
        return error_result("X > LOG(REAL'HIGH) in EXP(X)", MATH_ERROR_HIGH);
    if (x < -LOG_OF_REAL_HIGH)
        return real_bits(0.0);
    return real_bits(math_exp_core(x));
}

extern "C" real_result mathr_log(double x)
{
    if (x <= 0.0)
        return error_result("X <= 0.0 in LOG(X)", -MATH_ERROR_HIGH);
    if (x == 1.0)
        return real_bits(0.0);
    if (x == MATH_E)
        return real_bits(1.0);
    return real_bits(std_ln(x));
}

extern "C" real_result mathr_log2(double x)
{
    if (x <= 0.0)
        return error_result("X <= 0.0 in LOG2(X)", -MATH_ERROR_HIGH);
    if (x == 1.0)
        return real_bits(0.0);
    if (x == 2.0)
        return real_bits(1.0);
    return real_bits(std_ln(x) * MATH_LOG2_OF_E);
}

extern "C" real_result mathr_log10(double x)
{
    if (x <= 0.0)
        return error_result("X <= 0.0 in LOG10(X)", -MATH_ERROR_HIGH);
    if (x == 1.0)
        return real_bits(0.0);
    if (x == 10.0)
        return real_bits(1.0);
    return real_bits(std_ln(x) * MATH_LOG10_OF_E);
}

extern "C" real_result mathr_log_rrr(double x, double base)
{
    if (x <= 0.0)
        return error_result("X <= 0.0 in LOG(X, BASE)", -MATH_ERROR_HIGH);
    // A base of 1.0 has logarithm zero and would make the final division divide by zero.
    if (base <= 0.0 || base == 1.0)
        return error_result("BASE <= 0.0 or BASE = 1.0 in LOG(X, BASE)", -MATH_ERROR_HIGH);
    if (x == 1.0)
        return real_bits(0.0);
    if (x == base)
        return real_bits(1.0);
    return real_bits(std_ln(x) / std_ln(base));
}

// The angle reduced to [0, 2pi] for the special-angle tests.
static double reduce_angle(double x, const char *message)
{
    // Whole turns are removed from the magnitude, so 7.0 becomes about 0.717. The sign is dropped
    // here, and callers look at their original argument where it matters.
    double xl = fabs(x);
    if (xl > MATH_2_PI)
        xl = xl - std_floor(xl * MATH_1_OVER_2_PI) * MATH_2_PI;
    if (xl < 0.0) {
        rt_report(SEV_ERROR, "%s", message);
        xl = fabs(xl);
    }
    return xl;
}

extern "C" real_result mathr_sin(double x)
{
    // The reduced angle serves just the exact comparisons; sinl is given the unreduced x. For x =
    // -MATH_PI_OVER_2 the reduced angle is MATH_PI_OVER_2 and the sign of x makes the result -1.0.
    double xl = reduce_angle(x, "XLOCAL <= 0.0 after reduction in SIN(X)");
    if (xl == 0.0 || xl == MATH_2_PI || xl == MATH_PI)
        return real_bits(0.0);
    if (xl == MATH_PI_OVER_2)
        return real_bits(x >= 0.0 ? 1.0 : -1.0);
    if (xl == MATH_3_PI_OVER_2)
        return real_bits(x >= 0.0 ? -1.0 : 1.0);
    return r(sinl(x));
}

extern "C" real_result mathr_cos(double x)
{
    double xl = reduce_angle(x, "XLOCAL <= 0.0 after reduction in COS(X)");
    if (xl == 0.0 || xl == MATH_2_PI)
        return real_bits(1.0);
    if (xl == MATH_PI)
        return real_bits(-1.0);
    if (xl == MATH_PI_OVER_2 || xl == MATH_3_PI_OVER_2)
        return real_bits(0.0);
    return r(cosl(x));
}

extern "C" real_result mathr_tan(double x)
{
    double xl = reduce_angle(x, "XLOCAL <= 0.0 after reduction in TAN(X)");
    // The substitute takes the sign of the pole as approached from inside the quadrant before it,
    // so the 3*pi/2 case below has the opposite signs.
    if (xl == MATH_PI_OVER_2)
        return error_result("X is a multiple of MATH_PI_OVER_2 in TAN(X)",
                            x >= 0.0 ? MATH_ERROR_HIGH : -MATH_ERROR_HIGH);
    if (xl == MATH_3_PI_OVER_2)
        return error_result("X is a multiple of MATH_3_PI_OVER_2 in TAN(X)",
                            x >= 0.0 ? -MATH_ERROR_HIGH : MATH_ERROR_HIGH);
    if (xl == 0.0 || xl == MATH_PI)
        return real_bits(0.0);
    return r(tanl(x));
}

extern "C" real_result mathr_asin(double x)
{
    // Outside the domain the argument itself is the result after the report, here and in
    // mathr_acos, mathr_acosh and mathr_atanh.
    if (fabs(x) > 1.0)
        return error_result("ABS(X) > 1.0 in ARCSIN(X)", x);
    if (x == 0.0)
        return real_bits(0.0);
    if (x == 1.0)
        return real_bits(MATH_PI_OVER_2);
    if (x == -1.0)
        return real_bits(-MATH_PI_OVER_2);
    return r(asinl(x));
}

extern "C" real_result mathr_acos(double x)
{
    if (fabs(x) > 1.0)
        return error_result("ABS(X) > 1.0 in ARCCOS(X)", x);
    if (x == 1.0)
        return real_bits(0.0);
    if (x == 0.0)
        return real_bits(MATH_PI_OVER_2);
    if (x == -1.0)
        return real_bits(MATH_PI);
    return r(acosl(x));
}

extern "C" real_result mathr_atan(double y) { return r(atan2l(y, 1.0L)); }

extern "C" real_result mathr_atan_rrr(double y, double x)
{
    if (y == 0.0 && x == 0.0)
        return error_result("ARCTAN(0.0, 0.0) is undetermined", 0.0);
    return r(atan2l(y, x));
}

extern "C" real_result mathr_sinh(double x) { return r(sinhl(x)); }
extern "C" real_result mathr_cosh(double x) { return r(coshl(x)); }
extern "C" real_result mathr_tanh(double x) { return r(tanhl(x)); }

extern "C" real_result mathr_asinh(double x)
{
    if (x == 0.0)
        return real_bits(0.0);
    return real_bits(std_ln(x + (double)sqrtl(x * x + 1.0)));
}

extern "C" real_result mathr_acosh(double x)
{
    if (x < 1.0)
        return error_result("X < 1.0 in ARCCOSH(X)", x);
    if (x == 1.0)
        return real_bits(0.0);
    return real_bits(std_ln(x + (double)sqrtl(x * x - 1.0)));
}

extern "C" real_result mathr_atanh(double x)
{
    if (fabs(x) >= 1.0)
        return error_result("ABS(X) >= 1.0 in ARCTANH(X)", x);
    if (x == 0.0)
        return real_bits(0.0);
    // Uses ln((1 + x) / (1 - x)) / 2: x = 0.5 gives ln(3) / 2, about 0.549. The test above keeps
    // the divisor from being zero.
    return real_bits(0.5 * std_ln((1.0 + x) / (1.0 - x)));
}
