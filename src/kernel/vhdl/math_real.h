// IEEE math_real as built-ins. Compiled code passes REAL arguments as
// 64-bit doubles on the stack (pushed high word first, as every 64-bit
// argument) and takes every 64-bit built-in result in EDX:EAX, so a REAL
// result is returned as the double's bit pattern (real_result), never on
// the x87 stack.
#pragma once
#include <cstdint>
#include <cstring>

typedef uint64_t real_result;

inline real_result real_bits(double d)
{
    real_result r;
    memcpy(&r, &d, sizeof r);
    return r;
}
inline double real_value(real_result r)
{
    double d;
    memcpy(&d, &r, sizeof d);
    return d;
}

// Constants of the package.
constexpr double MATH_E = 2.718281828459045;
constexpr double MATH_PI = 3.141592653589793;
constexpr double MATH_PI_OVER_2 = 1.5707963267948966;
constexpr double MATH_3_PI_OVER_2 = 4.71238898038469;
constexpr double MATH_2_PI = 6.283185307179586;
constexpr double MATH_1_OVER_2_PI = 0.15915494309189535;
constexpr double MATH_LOG2_OF_E = 1.4426950408889634;
constexpr double MATH_LOG10_OF_E = 0.4342944819032518;
constexpr double MATH_LOG_OF_2 = 0.6931471805599453;
constexpr double LOG_OF_REAL_HIGH = 709.1962086421661;
constexpr double MATH_ERROR_HIGH = 1.0E308;

// e to the power X by the package's method (2 to the power X * log2(e),
// split into an integral scaling and a fraction); no special cases.
double math_exp_core(double x);

extern "C" {
real_result mathr_sign(double x);
real_result mathr_ceil(double x);
real_result mathr_floor(double x);
real_result mathr_round(double x);
real_result mathr_trunc(double x);
real_result mathr_mod(double x, double y);
real_result mathr_realmax(double x, double y);
real_result mathr_realmin(double x, double y);
void mathr_uniform(int32_t *seed1, int32_t *seed2, double *x);
real_result mathr_sqrt(double x);
real_result mathr_cbrt(double x);
real_result mathr_starstar(double x, double y);
real_result mathr_starstar_irr(int32_t x, double y);
real_result mathr_exp(double x);
real_result mathr_log(double x);
real_result mathr_log2(double x);
real_result mathr_log10(double x);
real_result mathr_log_rrr(double x, double base);
real_result mathr_sin(double x);
real_result mathr_cos(double x);
real_result mathr_tan(double x);
real_result mathr_asin(double x);
real_result mathr_acos(double x);
real_result mathr_atan(double y);
real_result mathr_atan_rrr(double y, double x);
real_result mathr_sinh(double x);
real_result mathr_cosh(double x);
real_result mathr_tanh(double x);
real_result mathr_asinh(double x);
real_result mathr_acosh(double x);
real_result mathr_atanh(double x);
}
