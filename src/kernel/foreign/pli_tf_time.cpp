// The tf routines on simulation time not bound elsewhere, the instance
// forms of the time routines, and the routine and tf list words of an
// instance.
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
    return vl_time_convert((double)time64_value(now), time_resolution, systf_args.time_unit() + 15);
}

char *tf_strgettime(void)
{
    static char text[32];
    snprintf(text, sizeof text, "%lld", (long long)time64_value(now));
    return text;
}

PLI_INT32 tf_setroutine(p_tffn routine)
{
    if (systf_state.current)
        systf_state.current->routine = reinterpret_cast<intptr_t>(routine);
    return 1;
}

p_tffn tf_getroutine(void)
{
    return systf_state.current ? reinterpret_cast<p_tffn>(systf_state.current->routine) : nullptr;
}

PLI_INT32 tf_settflist(PLI_BYTE8 *tflist)
{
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
    if (!inst)
        return vl_time_precision() - 15;
    systf_instance_rec *kept = pli_tf_serve(inst, "tf_igettimeunit");
    PLI_INT32 r = tf_gettimeunit();
    systf_state.current = kept;
    return r;
}

PLI_INT32 tf_igettimeprecision(PLI_BYTE8 *inst)
{
    if (!inst)
        return vl_time_precision() - 15;
    systf_instance_rec *kept = pli_tf_serve(inst, "tf_igettimeprecision");
    PLI_INT32 r = tf_gettimeprecision();
    systf_state.current = kept;
    return r;
}

#define I_FORM(result, name, routine, params, args, empty) \
    result name params                                     \
    {                                                      \
        systf_instance_rec *kept = pli_tf_serve(inst, #name); \
        if (!inst)                                         \
            return empty;                                  \
        result r = routine args;                           \
        systf_state.current = kept;                        \
        return r;                                          \
    }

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
