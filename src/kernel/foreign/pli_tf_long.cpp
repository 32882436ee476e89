// The tf routines on 64-bit values held as (low, high) word pairs, and the
// refusal and instance helpers the tf routines of this folder share.
#include "kernel/foreign/pli_tf_untraced.h"
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "kernel/foreign/pli_systf.h"
#include "kernel/foreign/pli_tf.h"
#include "kernel/verilog/systf_args.h"
#include "shared/text/time_values.h"
#include "kernel/foreign/include/veriuser.h"

extern "C" int acc_error_flag;

void pli_tf_refuse(const char *routine, const char *argument, int invalid)
{
    char text[160];
    snprintf(text, sizeof text, "PLI function '%s': %s '%s'%s", pli_tf_caller_name(routine),
             invalid ? "invalid value for argument" : "argument", argument, invalid ? "" : " is NULL");
    acc_error_flag = 1;
    systf_args.message(TF_MSG_ERROR, nullptr, nullptr, text);
}

pli_tf_served pli_tf_serve(void *inst, const char *routine)
{
    pli_tf_served kept = {systf_state.current, pli_tf_serving_name, pli_tf_serving_instance};
    if (!inst) {
        pli_tf_refuse(routine, "instance_p", 0);
        return kept;
    }
    systf_state.current = static_cast<systf_instance_rec *>(inst);
    pli_tf_serving_name = routine;
    pli_tf_serving_instance = systf_state.current;
    return kept;
}

void pli_tf_unserve(const pli_tf_served &kept)
{
    systf_state.current = kept.current;
    pli_tf_serving_name = kept.name;
    pli_tf_serving_instance = kept.instance;
}

static int64_t pair(PLI_INT32 low, PLI_INT32 high)
{
    return (int64_t)(((uint64_t)(uint32_t)high << 32) | (uint32_t)low);
}

static void split(int64_t v, PLI_INT32 *low, PLI_INT32 *high)
{
    *low = (PLI_INT32)(uint32_t)(uint64_t)v;
    *high = (PLI_INT32)(uint32_t)((uint64_t)v >> 32);
}

// The first pair's pointers, both required.
static int pair_ok(PLI_INT32 *low, PLI_INT32 *high, const char *routine)
{
    if (!low) {
        pli_tf_refuse(routine, "aof_low1", 0);
        return 0;
    }
    if (!high) {
        pli_tf_refuse(routine, "aof_high1", 0);
        return 0;
    }
    return 1;
}

#pragma GCC visibility push(protected)
extern "C" {

// Sums, differences and products wrap modulo 2^64, computed unsigned so
// that an overflow is defined.
PLI_INT32 tf_add_long(PLI_INT32 *low1, PLI_INT32 *high1, PLI_INT32 low2, PLI_INT32 high2)
{
    if (!pair_ok(low1, high1, "tf_add_long"))
        return 0;
    split((int64_t)((uint64_t)pair(*low1, *high1) + (uint64_t)pair(low2, high2)), low1, high1);
    return 0;
}

PLI_INT32 tf_subtract_long(PLI_INT32 *low1, PLI_INT32 *high1, PLI_INT32 low2, PLI_INT32 high2)
{
    if (!pair_ok(low1, high1, "tf_subtract_long"))
        return 0;
    split((int64_t)((uint64_t)pair(*low1, *high1) - (uint64_t)pair(low2, high2)), low1, high1);
    return 0;
}

PLI_INT32 tf_multiply_long(PLI_INT32 *low1, PLI_INT32 *high1, PLI_INT32 low2, PLI_INT32 high2)
{
    if (!pair_ok(low1, high1, "tf_multiply_long"))
        return 0;
    split((int64_t)((uint64_t)pair(*low1, *high1) * (uint64_t)pair(low2, high2)), low1, high1);
    return 0;
}

// A zero divisor, and the smallest value by -1 (whose quotient has no
// 64-bit form), trap in the processor: refused, the pair unchanged.
PLI_INT32 tf_divide_long(PLI_INT32 *low1, PLI_INT32 *high1, PLI_INT32 low2, PLI_INT32 high2)
{
    if (!pair_ok(low1, high1, "tf_divide_long"))
        return 0;
    int64_t a = pair(*low1, *high1), b = pair(low2, high2);
    if (b == 0) {
        pli_tf_refuse("tf_divide_long", "low2", 1);
        return 0;
    }
    if (b == -1 && a == INT64_MIN) {
        pli_tf_refuse("tf_divide_long", "high2", 1);
        return 0;
    }
    split(a / b, low1, high1);
    return 0;
}

PLI_INT32 tf_compare_long(PLI_INT32 low1, PLI_INT32 high1, PLI_INT32 low2, PLI_INT32 high2)
{
    int64_t a = pair(low1, high1), b = pair(low2, high2);
    return a == b ? 0 : a > b ? 1 : -1;
}

void tf_long_to_real(PLI_INT32 low, PLI_INT32 high, double *real)
{
    if (!real) {
        pli_tf_refuse("tf_long_to_real", "aof_real", 0);
        return;
    }
    *real = (double)pair(low, high);
}

// Rounded half away from zero; a value outside the 64-bit range (or NaN)
// has no pair and is refused.
void tf_real_to_long(double real, PLI_INT32 *low, PLI_INT32 *high)
{
    if (!low) {
        pli_tf_refuse("tf_real_to_long", "aof_int_lo", 0);
        return;
    }
    if (!high) {
        pli_tf_refuse("tf_real_to_long", "aof_int_hi", 0);
        return;
    }
    if (!(std::fabs(real) < 9223372036854775807.0)) {
        pli_tf_refuse("tf_real_to_long", "real", 1);
        return;
    }
    split(time64_value(int64_from_real(real)), low, high);
}

PLI_BYTE8 *tf_longtime_tostr(PLI_INT32 low, PLI_INT32 high)
{
    static char text[32];
    snprintf(text, sizeof text, "%lld", (long long)pair(low, high));
    return text;
}

}   // extern "C"
#pragma GCC visibility pop
