// The tf routines on simulation time not bound elsewhere, the instance
// forms of the time routines, and the routine and tf list words of an
// instance.
#include "kernel/foreign/pli_tf_untraced.h"
#include <cmath>
#include <cstdint>
#include <cstdio>

#include "kernel/core/wheel_state.h"
#include "kernel/foreign/pli_systf.h"
#include "kernel/foreign/pli_tf.h"
#include "kernel/verilog/systf_args.h"
#include "kernel/verilog/systf_time.h"
#include "kernel/verilog/vl_delay.h"
#include "shared/text/time_values.h"
#include "kernel/foreign/include/veriuser.h"

#pragma GCC visibility push(protected)
extern "C" {

// Gives the time in raw ticks, not scaled to any module's unit. At tick 4294967301 the high word
// stored is 1 and the result is 5; a low word of 2^31 or more comes back negative, so callers must
// join the words as bit patterns.
PLI_INT32 tf_getlongsimtime(PLI_INT32 *high)
{
    if (!high) {
        pli_tf_refuse("tf_getlongsimtime", "aof_hightime", 0);
        return 0;
    }
    *high = now.hi;
    return (PLI_INT32)now.lo;
}

double tf_getrealtime(void)
{
    // Adding 15 turns a power-of-ten exponent into the index vl_time_convert takes: -9 becomes 6.
    // time_resolution is already such an index.
    return vl_time_convert((double)time64_value(now), time_resolution, systf_args.time_unit() + 15);
}

char *tf_strgettime(void)
{
    // One buffer serves all calls, so the next call overwrites the text a caller still holds. The
    // longest signed 64-bit number needs 20 characters and the terminator.
    static char text[32];
    snprintf(text, sizeof text, "%lld", (long long)time64_value(now));
    return text;
}

PLI_INT32 tf_setroutine(p_tffn routine)
{
    // With no current instance nothing is stored, yet the result is still 1; only the instance
    // form answers 0, for a null instance.
    if (systf_state.current)
        systf_state.current->routine = reinterpret_cast<intptr_t>(routine);
    return 1;
}

p_tffn tf_getroutine(void)
{
    // The word is kept as an integer in the instance record, so it is cast back to the type
    // tf_setroutine took.
    return systf_state.current ? reinterpret_cast<p_tffn>(systf_state.current->routine) : nullptr;
}

PLI_INT32 tf_settflist(PLI_BYTE8 *tflist)
{
    // Only the pointer is kept, not what it points to, so the list must live as long as anyone may
    // fetch it.
    if (systf_state.current)
        systf_state.current->tflist = reinterpret_cast<intptr_t>(tflist);
    return 1;
}

PLI_BYTE8 *tf_gettflist(void)
{
    return systf_state.current ? reinterpret_cast<PLI_BYTE8 *>(systf_state.current->tflist) : nullptr;
}

// Without an instance the unit and precision are the design's.
PLI_INT32 tf_igettimeunit(PLI_BYTE8 *inst)
{
    // A null instance is a valid request here, so it is answered before pli_tf_serve, which would
    // refuse it with an error.
    if (!inst)
        return vl_time_precision() - 15;
    pli_tf_served kept = pli_tf_serve(inst, "tf_igettimeunit");
    // The plain routine reads the current instance, which pli_tf_serve has just switched; the
    // result is taken before the switch is undone.
    PLI_INT32 r = tf_gettimeunit();
    pli_tf_unserve(kept);
    return r;
}

PLI_INT32 tf_igettimeprecision(PLI_BYTE8 *inst)
{
    if (!inst)
        return vl_time_precision() - 15;
    pli_tf_served kept = pli_tf_serve(inst, "tf_igettimeprecision");
    PLI_INT32 r = tf_gettimeprecision();
    pli_tf_unserve(kept);
    return r;
}

}   // extern "C"

// The unit and precision indices (0 .. 17) of the instance's module; 0
// when the module has no timescale (or the instance is null, refused).
static int instance_scale(PLI_BYTE8 *inst, const char *routine, int *unit, int *precision)
{
    pli_tf_served kept = pli_tf_serve(inst, routine);
    // For a null instance pli_tf_serve has reported the error and switched nothing, so there is
    // nothing to restore. The two outputs stay unset.
    if (!inst)
        return 0;
    const char *name;
    int u = SYSTF_TIMESCALE_NOT_SET, p = SYSTF_TIMESCALE_NOT_SET;
    // Callers may use unit and precision only when this is nonzero. A module with unit -9 and
    // precision -12 yields 6 and 3; without a precision of its own it yields 6 and 6.
    int scaled = systf_args.module_timescale(0, &name, &u, &p) && u != SYSTF_TIMESCALE_NOT_SET;
    pli_tf_unserve(kept);
    *unit = u + 15;
    *precision = (p == SYSTF_TIMESCALE_NOT_SET ? u : p) + 15;
    return scaled;
}

// A delay in the module's unit as a count of the simulation's precision
// (rounded to the module's precision, then to resolution ticks).
static double scaled_delay(double delay, int unit, int precision)
{
    // With unit 1 ns, precision 100 ps and resolution 1 ps, a delay of 1.26 rounds to 1.3 ns and
    // gives 1300 ticks.
    double ticks = (double)time64_value(vl_delay_to_ticks(delay, unit, precision, time_resolution));
    int p = vl_time_precision();
    return p == time_resolution ? ticks : vl_time_convert(ticks, time_resolution, p);
}

// The low word passes through uint32_t so that its sign does not spread into the high half: low -1
// with high 0 is 4294967295, not -1.
static int64_t long_pair(PLI_INT32 low, PLI_INT32 high)
{
    return (int64_t)(((uint64_t)(uint32_t)high << 32) | (uint32_t)low);
}

static void long_split(int64_t v, PLI_INT32 *low, PLI_INT32 *high)
{
    *low = (PLI_INT32)(uint32_t)(uint64_t)v;
    *high = (PLI_INT32)(uint32_t)((uint64_t)v >> 32);
}

// Reports only the first null pointer, so a call gives at most one message here.
static int outputs_ok(const char *routine, PLI_INT32 *low, PLI_INT32 *high)
{
    if (!low)
        pli_tf_refuse(routine, "aof_delay_lo", 0);
    else if (!high)
        pli_tf_refuse(routine, "aof_delay_hi", 0);
    return low && high;
}

extern "C" {

void tf_scale_longdelay(PLI_BYTE8 *cell, PLI_INT32 delay_lo, PLI_INT32 delay_hi, PLI_INT32 *aof_delay_lo,
                        PLI_INT32 *aof_delay_hi)
{
    if (!outputs_ok("tf_scale_longdelay", aof_delay_lo, aof_delay_hi))
        return;
    int64_t delay = long_pair(delay_lo, delay_hi);
    int unit, precision;
    // Three outcomes: a timescale scales the delay, an instance without one passes it through
    // unchanged, and a null instance leaves the outputs untouched. The trip through double is
    // exact only up to 2^53.
    if (instance_scale(cell, "tf_scale_longdelay", &unit, &precision))
        delay = time64_value(int64_from_real(scaled_delay((double)delay, unit, precision)));
    else if (!cell)
        return;
    long_split(delay, aof_delay_lo, aof_delay_hi);
}

void tf_scale_realdelay(PLI_BYTE8 *cell, double realdelay, double *aof_realdelay)
{
    if (!aof_realdelay) {
        pli_tf_refuse("tf_scale_realdelay", "aof_realdelay", 0);
        return;
    }
    int unit, precision;
    // The same three outcomes as the long form, but the result stays a double.
    if (instance_scale(cell, "tf_scale_realdelay", &unit, &precision))
        *aof_realdelay = scaled_delay(realdelay, unit, precision);
    else if (cell)
        *aof_realdelay = realdelay;
}

void tf_unscale_longdelay(PLI_BYTE8 *cell, PLI_INT32 delay_lo, PLI_INT32 delay_hi, PLI_INT32 *aof_delay_lo,
                          PLI_INT32 *aof_delay_hi)
{
    if (!outputs_ok("tf_unscale_longdelay", aof_delay_lo, aof_delay_hi))
        return;
    int64_t delay = long_pair(delay_lo, delay_hi);
    int unit, precision;
    // The way back from the simulation's precision to the module's unit; the module's precision
    // plays no part. With 1 ps and 1 ns, 1500 becomes 1.5 and is stored as 2.
    if (instance_scale(cell, "tf_unscale_longdelay", &unit, &precision))
        delay = time64_value(int64_from_real(vl_time_convert((double)delay, vl_time_precision(), unit)));
    else if (!cell)
        return;
    long_split(delay, aof_delay_lo, aof_delay_hi);
}

void tf_unscale_realdelay(PLI_BYTE8 *cell, double realdelay, double *aof_realdelay)
{
    if (!aof_realdelay) {
        pli_tf_refuse("tf_unscale_realdelay", "aof_realdelay", 0);
        return;
    }
    int unit, precision;
    // Here 1500 stays 1.5. Without a timescale the value is rounded to a whole number, 2.5 to 3,
    // whereas tf_scale_realdelay passes it through.
    if (instance_scale(cell, "tf_unscale_realdelay", &unit, &precision))
        *aof_realdelay = vl_time_convert(realdelay, vl_time_precision(), unit);
    else if (cell)
        *aof_realdelay = std::round(realdelay);
}

// Builds an instance form: switch to the instance, run the plain routine, restore. The parameter
// list must name its instance inst, since the body uses that name. The argument list comes in its
// own parentheses, so its commas do not split the macro's arguments and it follows the routine
// name as a call.
#define I_FORM(result, name, routine, params, args, empty) \
    result name params                                     \
    {                                                      \
        pli_tf_served kept = pli_tf_serve(inst, #name); \
        if (!inst)                                         \
            return empty;                                  \
        result r = routine args;                           \
        pli_tf_unserve(kept);                        \
        return r;                                          \
    }

// The last argument is what a null instance returns after the refusal, so 0 here can also be a
// genuine time.
I_FORM(PLI_INT32, tf_igettime, tf_gettime, (PLI_BYTE8 *inst), (), 0)
I_FORM(PLI_INT32, tf_igetlongtime, tf_getlongtime, (PLI_INT32 *high, PLI_BYTE8 *inst), (high), 0)
I_FORM(double, tf_igetrealtime, tf_getrealtime, (PLI_BYTE8 *inst), (), 0.0)
I_FORM(PLI_INT32, tf_ipropagatep, tf_propagatep, (PLI_INT32 n, PLI_BYTE8 *inst), (n), 0)
I_FORM(PLI_INT32, tf_iputlongp, tf_putlongp, (PLI_INT32 n, PLI_INT32 low, PLI_INT32 high, PLI_BYTE8 *inst),
       (n, low, high), 0)
I_FORM(PLI_INT32, tf_isetroutine, tf_setroutine, (p_tffn routine, PLI_BYTE8 *inst), (routine), 0)
I_FORM(p_tffn, tf_igetroutine, tf_getroutine, (PLI_BYTE8 *inst), (), nullptr)
I_FORM(PLI_INT32, tf_isettflist, tf_settflist, (PLI_BYTE8 *tflist, PLI_BYTE8 *inst), (tflist), 0)
I_FORM(PLI_BYTE8 *, tf_igettflist, tf_gettflist, (PLI_BYTE8 *inst), (), nullptr)

#undef I_FORM

}   // extern "C"
#pragma GCC visibility pop
