/*
 * Backs the arithmetic calls of generated code with one small function per operation. Each
 * real-valued result passes through cell, which leaves the bit pattern in the shared real_result
 * and also returns it, so callers can pick up either. The integer operators come in two sets: the
 * tarok_ ones report division by zero, quotient overflow and negative exponents through rt_report,
 * while the vl_ ones return a fixed value without a report. The 64-bit operations rebuild a
 * tvrTime64T from its two words, call the shared int64 routines and pack the answer back into one
 * 64-bit return value.
 */
#include "kernel/load/arith/arith_builtins.h"

#include "shared/base/messages.h"
#include "shared/text/time_values.h"

#include <climits>
#include <cmath>
#include <cstring>

// Written by cell and set_real_result. Comparisons, integer operators and conversions to integers
// leave it as it was.
uint64_t real_result;

// Copies the bytes because reading a double through an integer pointer would break the aliasing
// rules.
static uint64_t bits(double d)
{
    uint64_t b;
    memcpy(&b, &d, 8);
    return b;
}

static uint64_t cell(double d)
{
    real_result = bits(d);
    return real_result;
}

extern "C" uint64_t set_real_result(uint32_t lo, uint32_t hi)
{
    // hi is widened before the shift, as shifting a 32-bit value by 32 is undefined. Example: lo 0
    // and hi 0x3FF00000 give the pattern of 1.0.
    real_result = (uint64_t)hi << 32 | lo;
    return real_result;
}

extern "C" {

uint64_t tarok_fadd(double x, double y) { return cell(x + y); }
uint64_t tarok_fsub(double x, double y) { return cell(x - y); }
uint64_t tarok_fmult(double x, double y) { return cell(x * y); }
// There is no test of the divisor and no report: in IEEE arithmetic 1.0 / 0.0 becomes infinity and
// 0.0 / 0.0 a NaN.
uint64_t tarok_fdiv(double x, double y) { return cell(x / y); }
uint64_t tarok_fneg(double x) { return cell(-x); }
uint64_t tarok_fabs(double x) { return cell(std::fabs(x)); }

// Integer powers in extended precision, rounded to double once at the end.
uint64_t tarok_fexp(double x, int32_t n)
{
    long double r = 1.0L;
    if (n >= 0) {
        // An exponent of 0 skips the loop and gives 1.0, for x = 0.0 as well.
        for (int32_t i = 0; i < n; i++)
            r *= x;
    } else if (x == 0.0) {
        // Zero to a negative power yields 0.0 instead of the infinity that the dividing loop would
        // produce.
        r = 0.0L;
    } else {
        // Counts up from n to zero, so n is never negated and INT32_MIN needs no special case.
        // Example: x = 2.0, n = -3 divides 1 three times and gives 0.125.
        for (int64_t i = n; i < 0; i++)
            r /= x;
    }
    return cell((double)r);
}

// With a NaN on either side this and the other comparisons return 0, except tarok_fneq, which
// returns 1.
int32_t tarok_flt(double x, double y) { return x < y; }
int32_t tarok_fleq(double x, double y) { return x <= y; }
int32_t tarok_fgt(double x, double y) { return x > y; }
int32_t tarok_fgeq(double x, double y) { return x >= y; }
int32_t tarok_feq(double x, double y) { return x == y; }
int32_t tarok_fneq(double x, double y) { return x != y; }

uint64_t tarok_int_to_real(int32_t v) { return cell((double)v); }

// Rounded half away from zero; a value beyond the integer range (or not a
// number) gives the most negative integer instead of an undefined conversion.
int32_t tarok_real_to_int(double x)
{
    // Rounding comes before the range test, so 2147483647.4 still converts while 2147483647.5
    // becomes 2147483648 and is refused. 2.5 gives 3 and -2.5 gives -3.
    double r = std::round(x);
    // Written as a negated "in range" test so that a NaN, for which both comparisons are false,
    // also takes this branch.
    if (!(r >= -2147483648.0 && r <= 2147483647.0))
        return INT32_MIN;
    return (int32_t)r;
}

// Multiplies as unsigned because signed overflow is undefined; the product wraps modulo 2^32.
// Example: 65536 * 65536 gives 0.
int32_t tarok_mult(int32_t a, int32_t b) { return (int32_t)((uint32_t)a * (uint32_t)b); }

int32_t tarok_div(int32_t a, int32_t b)
{
    // The return after the report matters, as rt_report may come back and the division below must
    // not run with b = 0.
    if (b == 0) {
        rt_report(SEV_FATAL, "Integer divide by zero.");
        return 0;
    }
    // The true quotient, 2147483648, does not fit in 32 bits, and the x86 divide instruction traps
    // on it.
    if (a == INT32_MIN && b == -1) {
        rt_report(SEV_FATAL, "Integer divide overflow.");
        return INT32_MIN;
    }
    // Truncates toward zero: -7 / 2 is -3.
    return a / b;
}

int32_t tarok_rem(int32_t a, int32_t b)
{
    if (b == 0) {
        rt_report(SEV_FATAL, "Integer divide (rem) by zero.");
        return 0;
    }
    // Each integer is a multiple of -1, so the answer is 0; computing INT32_MIN % -1 would
    // overflow like the division.
    if (b == -1)
        return 0;
    // The result takes the sign of the dividend: -7 rem 3 is -1 and 7 rem -3 is 1.
    return a % b;
}

int32_t tarok_mod(int32_t a, int32_t b)
{
    if (b == 0) {
        rt_report(SEV_FATAL, "Integer divide (mod) by zero.");
        return 0;
    }
    if (b == -1)
        return 0;
    int32_t r = a % b;
    // VHDL mod takes the sign of the divisor while % takes that of the dividend, so a nonzero
    // remainder of the other sign is moved by one divisor. -7 mod 3: r = -1, then 2. 7 mod -3: r =
    // 1, then -2.
    if (r != 0 && (r < 0) != (b < 0))
        r += b;
    return r;
}

int32_t tarok_exp(int32_t a, int32_t n)
{
    // An integer result cannot hold a fraction, so a negative exponent is an error even for a = 1.
    if (n < 0) {
        rt_report(SEV_FATAL, "Negative exponent in integer exponentiation.");
        return 0;
    }
    // Unsigned for the same wrapping as tarok_mult. n = 0 leaves 1, also for a = 0.
    uint32_t r = 1;
    for (int32_t i = 0; i < n; i++)
        r *= (uint32_t)a;
    return (int32_t)r;
}

int32_t vl_mult(int32_t a, int32_t b) { return (int32_t)((uint32_t)a * (uint32_t)b); }
uint32_t vl_umult(uint32_t a, uint32_t b) { return a * b; }

int32_t vl_div(int32_t a, int32_t b)
{
    // Unlike tarok_div, a zero divisor gives 0 with no report, and the overflowing quotient below
    // returns INT32_MIN just as quietly.
    if (b == 0)
        return 0;
    if (a == INT32_MIN && b == -1)
        return INT32_MIN;
    return a / b;
}

uint32_t vl_udiv(uint32_t a, uint32_t b) { return b ? a / b : 0; }

int32_t vl_rem(int32_t a, int32_t b)
{
    // Both divisors are answered before %, which would trap on x86 for 0 and for INT32_MIN % -1.
    if (b == 0 || b == -1)
        return 0;
    if (b < 0)
        b = -b;
    return a % b;
}

uint32_t vl_urem(uint32_t a, uint32_t b) { return b ? a % b : 0; }

// Places the high word in the upper half, which a 32-bit x86 caller receives in EDX, with the low
// word in EAX.
static uint64_t pack(tvrTime64T v) { return (uint64_t)v.lo | (uint64_t)(uint32_t)v.hi << 32; }
// Sign-extends to two words: -5 becomes lo 0xFFFFFFFB, hi -1, and 5 becomes lo 5, hi 0.
static tvrTime64T wide(int32_t v) { return tvrTime64T{(uint32_t)v, v < 0 ? -1 : 0}; }

uint64_t tarok_mult64_32(uint32_t lo, int32_t hi, int32_t b) { return pack(int64_mul(tvrTime64T{lo, hi}, wide(b))); }
// Multiplication commutes, so the operands are swapped and the 64 by 32 form does the work.
uint64_t tarok_mult32_64(int32_t a, uint32_t lo, int32_t hi) { return tarok_mult64_32(lo, hi, a); }
uint64_t tarok_div64_32(uint32_t lo, int32_t hi, int32_t b) { return pack(int64_div(tvrTime64T{lo, hi}, wide(b))); }
uint64_t tarok_div64_return_32(uint32_t alo, int32_t ahi, uint32_t blo, int32_t bhi)
{
    return pack(int64_div(tvrTime64T{alo, ahi}, tvrTime64T{blo, bhi}));
}
// The only 64-bit conversion here that ends in a real, so it also updates real_result;
// tarok_real_to_int64 does not.
uint64_t tarok_int64_to_real(uint32_t lo, int32_t hi) { return cell(int64_to_real(tvrTime64T{lo, hi})); }
uint64_t tarok_real_to_int64(double x) { return pack(int64_from_real(x)); }

}  // extern "C"
