// $time, $stime and $realtime: the simulation time in the calling module's
// time unit.
#include "kernel/verilog/systf_time.h"

#include "shared/base/messages.h"
#include "kernel/verilog/systf_args.h"
#include "kernel/verilog/systf_table.h"
#include "shared/text/time_values.h"

// NOT-BUILT until the kernel binds its clock: a fatal report, time 0.
static uint64_t now_not_built()
{
    rt_report(SEV_FATAL, "systf_now: routine not built");
    return 0;
}
uint64_t (*systf_now)(void) = now_not_built;

static tvrTime64T now_ticks()
{
    uint64_t t = systf_now();
    return {(uint32_t)t, (int32_t)(t >> 32)};
}

// The module's unit exponent: from the work area that end of compile
// fills, else asked of the call.
static int module_unit()
{
    intptr_t w = systf_args.get_workarea(systf_args.current_instance());
    return w ? (int)w - 15 : systf_args.time_unit();
}

static double now_in_unit(int unit)
{
    double ticks = uint64_to_real(now_ticks());
    return vl_time_convert_hook(ticks, systf_args.sim_precision(), unit);
}

int64_t systf_time_in_unit(int unit)
{
    if (unit == systf_args.sim_precision())
        return (int64_t)systf_now();
    tvrTime64T t = int64_from_real(now_in_unit(unit));
    return (int64_t)(((uint64_t)(uint32_t)t.hi << 32) | t.lo);
}

int32_t systf_gettime_low(void) { return (int32_t)systf_time_in_unit(module_unit()); }

int systf_time(int, int reason, int)
{
    if (reason == REASON_CALLTF)
        systf_args.put_long(0, systf_time_in_unit(module_unit()));
    return 0;
}

int systf_stime(int, int reason, int)
{
    if (reason == REASON_CALLTF)
        systf_args.put_int(0, (int32_t)systf_time_in_unit(module_unit()));
    return 0;
}

int systf_realtime(int, int reason, int)
{
    if (reason == REASON_CALLTF) {
        int unit = module_unit();
        double t = unit == systf_args.sim_precision() ? (double)systf_now() : now_in_unit(unit);
        systf_args.put_real(0, t);
    }
    return 0;
}

// $stop and $finish take at most one argument; 0 keeps them quiet.
static int control_check()
{
    if (systf_args.arg_count() > 1)
        return systf_arg_error(nullptr);
    return 0;
}

static bool says_so()
{
    return systf_args.arg_count() == 0 || systf_args.arg_int(1) != 0;
}

int systf_stop(int, int reason, int)
{
    if (reason != REASON_CALLTF)
        return control_check();
    if (systf_args.arg_count() > 0 && systf_args.arg_int(1) != 0)
        systf_args.message(TF_MSG_NOTE, nullptr, nullptr, "$stop");
    systf_args.dostop();
    return 0;
}

int systf_finish(int, int reason, int)
{
    if (reason != REASON_CALLTF)
        return control_check();
    if (says_so())
        systf_args.message(TF_MSG_NOTE, nullptr, nullptr, "$finish");
    systf_args.confirm_finish(0);
    systf_args.dostop();
    return 0;
}
