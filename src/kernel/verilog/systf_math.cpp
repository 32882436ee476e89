// The conversion functions, $random and the $dist_ functions, and the
// plus-option test and the operating system's command processor.
#include "kernel/verilog/systf_math.h"

#include "shared/base/messages.h"
#include "kernel/verilog/systf_args.h"
#include "kernel/verilog/systf_table.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

// ------------------------------------------------------------ conversions

// A real truncated toward zero, its low 32 bits (a value too large for 32
// bits wraps instead of being undefined).
static int32_t truncate32(double value)
{
    // An infinity or a NaN has no low bits: fmod would give a NaN, and converting that to an
    // integer is undefined.
    if (!std::isfinite(value))
        return 0;
    double m = std::fmod(std::trunc(value), 4294967296.0);
    // fmod keeps the sign of its first operand, so a negative remainder is moved up into the
    // unsigned range: -1.5 becomes -1, then 4294967295, which the casts turn back into -1.
    // 4294967301.0 simply leaves 5.
    if (m < 0)
        m += 4294967296.0;
    return (int32_t)(uint32_t)m;
}

static int is_real_arg(int n)
{
    int t = systf_args.arg_type(n);
    return t == TF_READONLYREAL || t == TF_READWRITEREAL;
}

static int one_real_check(void)
{
    if (systf_args.arg_count() != 1 || !is_real_arg(1))
        return systf_arg_error("takes one argument of type real");
    return 0;
}

static int one_arg_check(void)
{
    if (systf_args.arg_count() != 1)
        return systf_arg_error(nullptr);
    return 0;
}

int systf_rtoi(int, int reason, int)
{
    // Every reason other than the call runs the argument check, here and in the functions below.
    if (reason != REASON_CALLTF)
        return one_real_check();
    systf_args.put_int(0, truncate32(systf_args.arg_real(1)));
    return 0;
}

int systf_itor(int, int reason, int)
{
    if (reason != REASON_CALLTF)
        return one_arg_check();
    // A signed argument (an integer, a signed reg: its decimal text has the
    // sign) as a signed value, any other as an unsigned one.
    int32_t v = systf_args.arg_int(1);
    // An unsigned reg of 32 ones gives 4294967295.0, while an integer holding -1 gives -1.0. With
    // the top bit clear both readings agree, so the argument's kind and text are looked at only
    // for a negative v.
    double r = (double)(uint32_t)v;
    if (v < 0 && (systf_args.arg_node_type(1) == TF_INTEGER_NODE || strchr(systf_args.arg_text(1, 'd', 0), '-')))
        r = (double)v;
    systf_args.put_real(0, r);
    return 0;
}

int systf_realtobits(int, int reason, int)
{
    if (reason != REASON_CALLTF)
        return one_real_check();
    double r = systf_args.arg_real(1);
    int64_t bits;
    // Copies the bit pattern, where a cast would convert the number: 1.0 gives hexadecimal
    // 3FF0000000000000.
    memcpy(&bits, &r, sizeof bits);
    systf_args.put_long(0, bits);
    return 0;
}

int systf_bitstoreal(int, int reason, int)
{
    if (reason != REASON_CALLTF)
        return one_arg_check();
    // The value's low 64 bits from its binary text (x and z read as 0).
    const char *text = systf_args.arg_text(1, 'b', 0);
    uint64_t bits = 0;
    // The most significant digit comes first and each shift drops the top bit, so a longer text
    // keeps its last 64 digits and a shorter one leaves the upper bits 0.
    for (const char *p = text; *p; p++)
        bits = (bits << 1) | (*p == '1' ? 1u : 0u);
    double r;
    memcpy(&r, &bits, sizeof r);
    systf_args.put_real(0, r);
    return 0;
}

// ------------------------------------------------------------ $random

static int32_t random_seed;

void systf_random_reset() { random_seed = 0; }

int32_t systf_random_step(int32_t *seed)
{
    uint32_t s = (uint32_t)*seed;
    // Seed 0 is replaced by a fixed start value and so draws the same sequence as that value.
    if (s == 0)
        s = 259341593u;
    s = s * 69069u + 1u;
    *seed = (int32_t)s;
    double v = (double)(s >> 9) * 512.00006103515625 + -2147483136.0;
    // Together with the truncation this rounds a fractional negative value down. Seed 1 steps to
    // 69070, the shift leaves 134, v is about -2147414527.99 and the result is -2147414528.
    if (v < 0)
        v -= 1;
    return truncate32(v);
}

int systf_random(int, int reason, int)
{
    int n = systf_args.arg_count();
    if (reason != REASON_CALLTF)
        return n > 1 ? systf_arg_error(nullptr) : 0;
    // A given seed is written back so that the next call continues its sequence. Without one, or
    // with an empty argument, the call advances the shared random_seed.
    if (n == 1 && systf_args.arg_type(1) != TF_NULLPARAM) {
        int32_t seed = systf_args.arg_int(1);
        int32_t v = systf_random_step(&seed);
        systf_args.put_int(1, seed);
        systf_args.put_int(0, v);
    } else {
        systf_args.put_int(0, systf_random_step(&random_seed));
    }
    return 0;
}

// ------------------------------------------------------------ $dist_

double systf_dist_uniform_draw(int32_t *seed)
{
    // The minimal standard generator with its mask.
    const int32_t mask = 123459876;
    // The mask turns seed 0 into a nonzero state; a zero state would stay zero under the
    // multiplication.
    int64_t s = (int64_t)(*seed ^ mask);
    int64_t k = s / 127773;
    // Taking k whole moduli off the 64-bit product leaves less than one modulus either way, so one
    // addition below is enough. Seed 0 gives s = 123459876 and k = 966, the new s is 520932930 and
    // the draw about 0.2426.
    s = s * 16807 - k * 2147483647;
    if (s < 0)
        s += 2147483647;
    double u = (double)s * (1.0 / 2147483647.0);
    *seed = (int32_t)s ^ mask;
    return u;
}

static int at_least(int n)
{
    if (systf_args.arg_count() < n)
        return systf_arg_error("has insufficient number of arguments");
    return 0;
}

// A refused draw: the error, result 0, the seed as it was.
static int refuse(const char *text)
{
    systf_arg_error(text);
    systf_args.put_int(0, 0);
    return 0;
}

// Writes the advanced seed back to argument 1, so the next call continues the sequence, and
// returns the value truncated toward zero.
static void result(int32_t seed, double value)
{
    systf_args.put_int(1, seed);
    systf_args.put_int(0, truncate32(value));
}

int systf_dist_uniform(int, int reason, int)
{
    if (reason != REASON_CALLTF)
        return at_least(3);
    int32_t seed = systf_args.arg_int(1);
    int32_t start = systf_args.arg_int(2), end = systf_args.arg_int(3);
    if (start >= end)
        return refuse("start is not less than end");
    double u = systf_dist_uniform_draw(&seed);
    // The difference is taken in double because end - start can exceed 32 bits. From 0 to 10 with
    // seed 0 the draw 0.2426 gives 2.426, so the result is 2.
    result(seed, (double)start + u * ((double)end - (double)start));
    return 0;
}

int systf_dist_normal(int, int reason, int)
{
    if (reason != REASON_CALLTF)
        return at_least(3);
    int32_t seed = systf_args.arg_int(1);
    double mean = systf_args.arg_int(2), deviation = systf_args.arg_int(3);
    double x, y, r;
    // The polar method: points are drawn in a square until one falls inside the unit circle. r ==
    // 0 is rejected too, since the formula takes its logarithm and divides by it. Each try uses
    // two draws, so the seed advances by a varying number of steps.
    do {
        x = 2 * systf_dist_uniform_draw(&seed) - 1;
        y = 2 * systf_dist_uniform_draw(&seed) - 1;
        r = x * x + y * y;
    } while (r >= 1 || r == 0);
    result(seed, mean + deviation * x * std::sqrt(-2 * std::log(r) / r));
    return 0;
}

int systf_dist_exponential(int, int reason, int)
{
    if (reason != REASON_CALLTF)
        return at_least(2);
    int32_t seed = systf_args.arg_int(1);
    int32_t mean = systf_args.arg_int(2);
    if (mean < 0)
        return refuse("mean is negative");
    double u = systf_dist_uniform_draw(&seed);
    // u can be 0 but not 1, so 1 - u keeps the logarithm finite. Mean 10 with u = 0.5 gives 6.93,
    // result 6.
    result(seed, -(double)mean * std::log(1 - u));
    return 0;
}

int systf_dist_poisson(int, int reason, int)
{
    if (reason != REASON_CALLTF)
        return at_least(2);
    int32_t seed = systf_args.arg_int(1);
    int32_t mean = systf_args.arg_int(2);
    if (mean < 0)
        return refuse("mean is negative");
    double g = std::exp(-(double)mean), t = 1;
    int32_t factors = 0;
    // Counts the draws until their product falls below e^-mean; the last one is not counted. For
    // mean 1 the limit is about 0.368, and draws 0.9, 0.5 and 0.5 give 0.9, 0.45 and 0.225, so the
    // result is 2.
    do {
        t *= systf_dist_uniform_draw(&seed);
        factors++;
    } while (t >= g);
    result(seed, factors - 1);
    return 0;
}

int systf_dist_erlang(int, int reason, int)
{
    if (reason != REASON_CALLTF)
        return at_least(3);
    int32_t seed = systf_args.arg_int(1);
    int32_t k = systf_args.arg_int(2), mean = systf_args.arg_int(3);
    if (k < 0)
        return refuse("k_stage is negative");
    if (mean < 0)
        return refuse("mean is negative");
    if (k == 0) {
        // No stages: 0 by 0; the result is 0 and the seed stays.
        systf_args.put_int(0, 0);
        return 0;
    }
    double t = 1;
    for (int32_t i = 0; i < k; i++)
        t *= systf_dist_uniform_draw(&seed);
    // The logarithm of the product is the sum of the k stage logarithms. Two draws of 0.5 with
    // mean 10 give 1.386 * 10 / 2 = 6.93, result 6.
    result(seed, -std::log(t) * (double)mean / (double)k);
    return 0;
}

static int unsupported(int reason)
{
    if (reason != REASON_CALLTF) {
        if (at_least(2))
            return 1;
        return systf_arg_warning("function is not yet supported");
    }
    int32_t seed = systf_args.arg_int(1);
    if (systf_args.arg_int(2) < 0)
        return refuse("degree_of_freedom is negative");
    systf_args.put_int(1, seed);
    systf_args.put_int(0, 0);
    return 0;
}

int systf_dist_chi_square(int, int reason, int) { return unsupported(reason); }
int systf_dist_t(int, int reason, int) { return unsupported(reason); }

// ------------------------------------------------------------ the outside

// NOT-BUILT until the kernel binds the command line's plus-options.
static const char *scan_not_built(const char *)
{
    rt_report(SEV_FATAL, "systf_scan_plusargs: routine not built");
    return nullptr;
}
const char *(*systf_scan_plusargs)(const char *text) = scan_not_built;

int systf_test_plusargs(int, int reason, int)
{
    if (reason != REASON_CALLTF)
        return one_arg_check();
    // The test is on the pointer, so an option that matches with nothing after the text still
    // gives 1.
    systf_args.put_int(0, systf_scan_plusargs(systf_args.arg_cstring(1)) != nullptr);
    return 0;
}

int systf_system(int, int reason, int)
{
    if (reason != REASON_CALLTF)
        return one_arg_check();
    // Running the text is the task's job; the kernel's own output goes
    // first.
    fflush(stdout);
    fflush(stderr);
    int status = system(systf_args.arg_cstring(1));
    (void)status;
    return 0;
}
