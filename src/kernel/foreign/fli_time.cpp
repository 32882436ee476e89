// Time and resolution for foreign code, the runs a cosimulation host or
// foreign code drives, the host's option parse, the product version and
// the obsolete component-style cosimulation entry points.
#include "kernel/foreign/fli_internal.h"
#include "kernel/foreign/fli_trace.h"

#include "kernel/commands/kernel_interp.h"
#include "kernel/commands/run_control.h"
#include "kernel/core/assert_msg.h"
#include "kernel/core/fail_guard.h"
#include "kernel/core/kernel_run.h"
#include "kernel/core/time_wheel.h"
#include "kernel/core/wheel_state.h"
#include "kernel/load/libmap/ini_file.h"
#include "kernel/load/startup/arg_files.h"
#include "kernel/load/startup/options.h"
#include "kernel/load/startup/transcript.h"
#include "shared/base/messages.h"
#include "shared/base/pools.h"
#include "shared/text/radix.h"
#include "shared/text/time_values.h"

#include <cstdio>
#include <cstring>

// Joins the two halves into one signed tick count. The high word goes through uint32_t first, so a
// negative one is not sign-extended before the shift, and the low word must join without a sign of
// its own. With hi 1 and lo 5 the result is 4294967301.
static int64_t t64_of(const tvrTime64T *t) { return (int64_t)(((uint64_t)(uint32_t)t->hi << 32) | t->lo); }
// The inverse of t64_of: the low 32 bits go to the first field and the signed upper half to the
// second, so 4294967301 splits into 5 and 1.
static tvrTime64T time_of(int64_t v) { return tvrTime64T{(uint32_t)v, (int32_t)(v >> 32)}; }
// The kernel's current time as a flat tick count, so that the run and component routines can
// compare it with plain integer operators.
static int64_t now64(void) { return t64_of(&now); }

// ------------------------------------------------------ time

extern "C" tvrTime64T * tvr_NowIndirect(tvrTime64T *time);
// Copies the current time into the caller's structure and returns that same pointer. With a null
// argument the result is a fresh heap_calloc block, which nothing here keeps or frees.
static tvrTime64T * tvr_NowIndirect_body(tvrTime64T *time)
{
    if (!time)
        time = static_cast<tvrTime64T *>(heap_calloc(sizeof(tvrTime64T)));
    *time = now;
    return time;
}

// Returns 1 after reporting a null pointer under the routine's name, and 0 when the pointer can be
// used. The callers that return int then give back 0, so a 0 from them can also mean a refused
// argument.
static int refuse_null_time(const tvrTime64T *time, const char *routine)
{
    if (time)
        return 0;
    fli_null_arg("tvrTime64T pointer", routine);
    return 1;
}

extern "C" int tvr_GetNextEventTime(tvrTime64T *time);
// Passes on the kernel's answer as it is, without the limit to stop_time that
// tvr_GetNextNextEventTime applies.
static int tvr_GetNextEventTime_body(tvrTime64T *time)
{
    if (refuse_null_time(time, "tvr_GetNextEventTime"))
        return 0;
    return get_next_event_time(time);
}

extern "C" int tvr_GetNextNextEventTime(tvrTime64T *time);
static int tvr_GetNextNextEventTime_body(tvrTime64T *time)
{
    if (refuse_null_time(time, "tvr_GetNextNextEventTime"))
        return 0;
    // The status stays that of the lookup even when the time below is replaced. With the event
    // after next at 500 and stop_time at 300, the caller reads 300.
    int status = get_next_next_event_time(time);
    // The end of the run comes first when it is earlier.
    if (stop_time < t64_of(time))
        *time = time_of(stop_time);
    return status;
}

extern "C" void tvr_GetRunStopTime(tvrTime64T *time);
static void tvr_GetRunStopTime_body(tvrTime64T *time)
{
    if (refuse_null_time(time, "tvr_GetRunStopTime"))
        return;
    *time = time_of(stop_time);
}

extern "C" int tvr_GetResolutionLimit(void);
// time_resolution counts powers of ten upward from a femtosecond, so taking off 15 gives the
// exponent in seconds: 0 gives -15, 6 (ns) gives -9 and 15 gives 0.
static int tvr_GetResolutionLimit_body(void) { return time_resolution - 15; }

// One name for every third power of ten, indexed by time_resolution / 3. The bound of 6 in
// tvr_Resolution must follow the length of this table.
static const char *const unit_names[] = {"fs", "ps", "ns", "us", "ms", "sec"};

extern "C" const char * tvr_Resolution(void);
// Only a resolution of exactly one unit has a name to return: index 6 gives "ns", while 7, ten
// nanoseconds, is no multiple of 3 and goes to the fatal report. The names are string literals, so
// the caller must not free or change them.
static const char * tvr_Resolution_body(void)
{
    if (time_resolution % 3 == 0 && time_resolution / 3 < 6)
        return unit_names[time_resolution / 3];
    rt_report(SEV_FATAL, "Foreign module called tvr_Resolution(), cannot return %s\n",
              resolution_table[time_resolution].name);
    return nullptr;
}

extern "C" void tvr_SetResolution(const char *text);
// Both errors leave the resolution as it was and show up only in the transcript, since the routine
// returns nothing to its caller.
static void tvr_SetResolution_body(const char *text)
{
    if (!text || !*text) {
        transcript_printf("ERROR: No resolution specified in tvr_SetResolution()\n");
        return;
    }
    int index = resolution_lookup(text);
    if (index < 0) {
        transcript_printf("ERROR: Bad resolution string \"%s\" in tvr_SetResolution()\n", text);
        return;
    }
    time_set_resolution(index);
}

// ------------------------------------------------------ runs

extern "C" void tvr_RunPrepare(void);
static void tvr_RunPrepare_body(void) { run_prepare(); }

// Runs until the kernel stops, the end scheduled at end (ticks). A run
// to an end is no step, also after tvr_Step left the kernel stepping.
static int run_to(int64_t end)
{
    // Both step flags are cleared before the kernel is entered, as a leftover one would still be
    // in force when run_until_stop starts.
    step_mode = 0;
    step_over = 0;
    // stop_time is also what tvr_GetRunStopTime and tvr_GetNextNextEventTime read, so it is set
    // together with the scheduled end.
    stop_time = end;
    stop_time_active = 1;
    sched_set_stop_time(end);
    int status = run_until_stop();
    // Dropped only after the run, so that a break asked for during this run does not carry over
    // into the next one.
    fli_break_request = 0;
    return status;
}

extern "C" int tvr_Run(tvrTime64T *end);
// The requested end is recorded before it is checked, so tvr_GetRunStopTime reports it even if no
// run follows. With now at 100, an end of 99 returns 0 at once, while an end of 100 still runs,
// for what is left at the current time.
static int tvr_Run_body(tvrTime64T *end)
{
    if (refuse_null_time(end, "tvr_Run"))
        return 0;
    int64_t t = t64_of(end);
    stop_time = t;
    stop_time_active = 1;
    if (t < now64())
        return 0;
    return run_to(t);
}

extern "C" int tvr_RunUntil(tvrTime64T *time);
// Runs everything before the given time but nothing at it. Unlike tvr_Run, it refuses a time equal
// to now, because the end one tick earlier would lie in the past, and a refused call leaves
// stop_time alone.
static int tvr_RunUntil_body(tvrTime64T *time)
{
    if (refuse_null_time(time, "tvr_RunUntil"))
        return 0;
    int64_t t = t64_of(time);
    if (t <= now64())
        return 0;
    // For a time of 200 the run ends at 199, and the wheel then moves to 200 with that tick's
    // events still waiting. A run that stopped early, by status or by time, stays where it
    // stopped. stop_time remains 199.
    int status = run_to(t - 1);
    // The events of the last tick stay queued: time moves on to it alone.
    if (status == 0 && now64() == t - 1)
        wheel_advance_slot();
    return status;
}

extern "C" int tvr_RunAll(void);
static int tvr_RunAll_body(void)
{
    int status = run_to(END_OF_TIME);
    // run_to marks the stop time as active, but a run to END_OF_TIME has no end that the caller
    // chose, so the mark is taken back. stop_time itself keeps END_OF_TIME.
    stop_time_active = 0;
    return status;
}

extern "C" int tvr_Step(int over, int unnamed_1);
// Goes straight to run_step and not through run_to, so no stop time is set here. The second
// argument is accepted but has no effect.
static int tvr_Step_body(int over, int)
{
    return run_step(over);
}

extern "C" void tvr_RunComplete(void);
static void tvr_RunComplete_body(void) { run_complete(); }

// ------------------------------------------------------ hosts

// Before the kernel starts only: the parse sets every option back first,
// and once the kernel runs its option texts are the kernel allocator's.
extern "C" int tvr_ParseTarokArgs(int argc, char **argv);
static int tvr_ParseTarokArgs_body(int argc, char **argv)
{
    // An existing interpreter is the sign that the kernel has started. tvr_Initialize makes one
    // too, so a host that uses both must parse its arguments first.
    if (kernel_interp) {
        transcript_printf("ERROR: tvr_ParseTarokArgs() called after the kernel started\n");
        return 1;
    }
    // Both steps take the addresses of the local argc and argv, so parse_options works on whatever
    // list scan_arg_files leaves, while the caller's own variables keep their values. A nonzero
    // status from the scan ends the parse there.
    int status = scan_arg_files(&argc, &argv);
    if (status)
        return status;
    return parse_options(&argc, &argv);
}

extern "C" const char * tvr_GetProductVersion(void);
static const char * tvr_GetProductVersion_body(void) { return version_string(); }

// The obsolete component interface.
static tvrComponentIdT current_component;
// The tick handed to eval_component_run along with current_component. tvr_SetComponent sets it to
// now, tvr_SetNowDouble to the time it is given, and fli_time_reset clears both variables.
static int64_t component_time;

static void obsolete(const char *routine)
{
    transcript_printf("# WARNING: %s() is OBSOLETE and will be removed in the next major revision.\n", routine);
}

extern "C" tvrComponentIdT tvr_SetComponent(tvrComponentIdT component);
// A null component is reported and leaves the earlier one selected. Otherwise the component time
// restarts at now, which replaces a time set earlier through tvr_SetNowDouble.
static tvrComponentIdT tvr_SetComponent_body(tvrComponentIdT component)
{
    obsolete("tvr_SetComponent");
    if (!component) {
        fli_null_arg("component ID", "tvr_SetComponent");
        return nullptr;
    }
    set_component_core(component);
    current_component = component;
    component_time = now64();
    return component;
}

// 64-bit results come back in EDX:EAX, as the C compiler returns long long.
extern "C" long long tvr_EvalComponent(void);
static long long tvr_EvalComponent_body(void)
{
    obsolete("tvr_EvalComponent");
    // With no component selected the result is 0 and no error is printed, whereas tvr_SetNowDouble
    // does print one.
    if (!current_component)
        return 0;
    return eval_component_run(current_component, component_time);
}

extern "C" long long tvr_SetNowDouble(double time);
// The time counts kernel ticks, as it is compared with now directly. It is stored before either
// check, so a call that returns 0 still changes the time that the next tvr_EvalComponent uses.
// With now at 1000, a call with 800 runs nothing but leaves 800 stored.
static long long tvr_SetNowDouble_body(double time)
{
    obsolete("tvr_SetNowDouble");
    tvrTime64T t = int64_from_real(time);
    component_time = t64_of(&t);
    if (!current_component) {
        transcript_printf("ERROR: tvr_SetNowDouble() called with no component loaded\n");
        return 0;
    }
    if (component_time <= now64())
        return 0;
    return eval_component_run(current_component, component_time);
}

// The component-style host's set-up. Nothing fills a cosimulation
// resolution text, so the kernel's own resolution stands.
extern "C" void tvr_Initialize(void);
static void tvr_Initialize_body(void)
{
    // Guards only the install root, the banner and the obsolete warning. The ini settings further
    // down are read again on every call.
    static int done;
    if (!done) {
        done = 1;
        set_install_root("tarok");
        transcript_printf("# Tavrel Sorvan tarok Cosimulation 5.4e\n");
        transcript_printf("# Copyright Tavrel. All rights reserved.\n");
        obsolete("tvr_Initialize");
    }
    char radix[64];
    ini_read_string("DefaultRadix", "symbolic", radix, (int)sizeof radix);
    // A name that radix_from_name does not know gives a negative index, and the default radix then
    // falls back to symbolic, the same as for an absent entry.
    int r = radix_from_name(radix);
    default_radix = r < 0 ? radix_from_name("symbolic") : r;
    set_std_arith_no_warnings(ini_read_int("StdArithNoWarnings", 0));
    set_numeric_std_no_warnings(ini_read_int("NumericStdNoWarnings", 0));
    // A component-style host that never started the kernel program has
    // no interpreter yet: made here from the ini's start-up script.
    if (!kernel_interp) {
        // Once the interpreter exists, later calls skip this step and tvr_ParseTarokArgs refuses
        // to run.
        char init_file[256];
        ini_read_string("TCL_InitFile", "./init.tcl", init_file, (int)sizeof init_file);
        kernel_interp = kernel_tcl_init(init_file);
    }
}

// Forgets the selected component, so that a handle from before the reset is not evaluated after
// it. The once-only flag in tvr_Initialize is not touched, so the banner does not come again.
void fli_time_reset(void)
{
    current_component = nullptr;
    component_time = 0;
}

// ------------------------------------------------------ traced entries

extern "C" tvrTime64T * tvr_NowIndirect(tvrTime64T *time)
{
    // The pattern of all the entries below: with tracing off, the body is called directly. With it
    // on, the arguments are traced and closed before the body runs, then come the result and the
    // exit, which must name the same class as the enter.
    if (!fli_trace_on)
        return tvr_NowIndirect_body(time);
    fli_trace_enter_class("tvr_NowIndirect", TC_RUN);
    fli_trace_arg_time64(time);
    fli_trace_args_done();
    tvrTime64T * r = tvr_NowIndirect_body(time);
    fli_trace_return_time64(r);
    fli_trace_exit_class(TC_RUN);
    return r;
}

extern "C" int tvr_GetNextEventTime(tvrTime64T *time)
{
    if (!fli_trace_on)
        return tvr_GetNextEventTime_body(time);
    fli_trace_enter_class("tvr_GetNextEventTime", TC_RUN);
    // Traced before the body fills in the time, so the trace line for the result carries only the
    // status.
    fli_trace_arg_time64(time);
    fli_trace_args_done();
    int r = tvr_GetNextEventTime_body(time);
    fli_trace_return_int(r);
    fli_trace_exit_class(TC_RUN);
    return r;
}

extern "C" int tvr_GetNextNextEventTime(tvrTime64T *time)
{
    if (!fli_trace_on)
        return tvr_GetNextNextEventTime_body(time);
    fli_trace_enter_class("tvr_GetNextNextEventTime", TC_RUN);
    fli_trace_arg_time64(time);
    fli_trace_args_done();
    int r = tvr_GetNextNextEventTime_body(time);
    fli_trace_return_int(r);
    fli_trace_exit_class(TC_RUN);
    return r;
}

extern "C" void tvr_GetRunStopTime(tvrTime64T *time)
{
    // Returning a void call is valid in a void function and keeps the untraced path to one
    // statement.
    if (!fli_trace_on)
        return tvr_GetRunStopTime_body(time);
    fli_trace_enter_class("tvr_GetRunStopTime", TC_RUN);
    fli_trace_arg_time64(time);
    fli_trace_args_done();
    tvr_GetRunStopTime_body(time);
    fli_trace_exit_class(TC_RUN);
}

extern "C" int tvr_GetResolutionLimit(void)
{
    if (!fli_trace_on)
        return tvr_GetResolutionLimit_body();
    fli_trace_enter_class("tvr_GetResolutionLimit", TC_RUN);
    fli_trace_args_done();
    int r = tvr_GetResolutionLimit_body();
    fli_trace_return_int(r);
    fli_trace_exit_class(TC_RUN);
    return r;
}

extern "C" const char * tvr_Resolution(void)
{
    if (!fli_trace_on)
        return tvr_Resolution_body();
    fli_trace_enter_class("tvr_Resolution", TC_PLAIN);
    fli_trace_args_done();
    const char * r = tvr_Resolution_body();
    fli_trace_return_string(r);
    fli_trace_exit_class(TC_PLAIN);
    return r;
}

extern "C" void tvr_SetResolution(const char *text)
{
    if (!fli_trace_on)
        return tvr_SetResolution_body(text);
    fli_trace_enter_class("tvr_SetResolution", TC_RUN);
    fli_trace_arg_string(text, 1);
    fli_trace_args_done();
    tvr_SetResolution_body(text);
    fli_trace_exit_class(TC_RUN);
}

extern "C" void tvr_RunPrepare(void)
{
    if (!fli_trace_on)
        return tvr_RunPrepare_body();
    fli_trace_enter_class("tvr_RunPrepare", TC_RUN);
    fli_trace_args_done();
    tvr_RunPrepare_body();
    fli_trace_exit_class(TC_RUN);
}

extern "C" int tvr_Run(tvrTime64T *end)
{
    if (!fli_trace_on)
        return tvr_Run_body(end);
    fli_trace_enter_class("tvr_Run", TC_RUN);
    fli_trace_arg_time64(end);
    fli_trace_args_done();
    int r = tvr_Run_body(end);
    fli_trace_return_int(r);
    fli_trace_exit_class(TC_RUN);
    return r;
}

extern "C" int tvr_RunUntil(tvrTime64T *time)
{
    if (!fli_trace_on)
        return tvr_RunUntil_body(time);
    fli_trace_enter_class("tvr_RunUntil", TC_RUN);
    fli_trace_arg_time64(time);
    fli_trace_args_done();
    int r = tvr_RunUntil_body(time);
    fli_trace_return_int(r);
    fli_trace_exit_class(TC_RUN);
    return r;
}

extern "C" int tvr_RunAll(void)
{
    if (!fli_trace_on)
        return tvr_RunAll_body();
    fli_trace_enter_class("tvr_RunAll", TC_RUN);
    fli_trace_args_done();
    int r = tvr_RunAll_body();
    fli_trace_return_int(r);
    fli_trace_exit_class(TC_RUN);
    return r;
}

extern "C" int tvr_Step(int over, int unnamed_1)
{
    if (!fli_trace_on)
        return tvr_Step_body(over, unnamed_1);
    fli_trace_enter_class("tvr_Step", TC_RUN);
    fli_trace_arg_int((int)over);
    // Traced although the body ignores it, so the trace shows the call as the foreign code made
    // it.
    fli_trace_arg_int((int)unnamed_1);
    fli_trace_args_done();
    int r = tvr_Step_body(over, unnamed_1);
    fli_trace_return_int(r);
    fli_trace_exit_class(TC_RUN);
    return r;
}

extern "C" void tvr_RunComplete(void)
{
    if (!fli_trace_on)
        return tvr_RunComplete_body();
    fli_trace_enter_class("tvr_RunComplete", TC_RUN);
    fli_trace_args_done();
    tvr_RunComplete_body();
    fli_trace_exit_class(TC_RUN);
}

extern "C" int tvr_ParseTarokArgs(int argc, char **argv)
{
    if (!fli_trace_on)
        return tvr_ParseTarokArgs_body(argc, argv);
    fli_trace_enter_class("tvr_ParseTarokArgs", TC_PLAIN);
    fli_trace_arg_int((int)argc);
    // The array is traced as the host passed it, before any argument files are read.
    fli_trace_arg_string_array(argv, argc);
    fli_trace_args_done();
    int r = tvr_ParseTarokArgs_body(argc, argv);
    fli_trace_return_int(r);
    fli_trace_exit_class(TC_PLAIN);
    return r;
}

extern "C" const char * tvr_GetProductVersion(void)
{
    if (!fli_trace_on)
        return tvr_GetProductVersion_body();
    fli_trace_enter_class("tvr_GetProductVersion", TC_CREATE);
    fli_trace_args_done();
    const char * r = tvr_GetProductVersion_body();
    fli_trace_return_string(r);
    fli_trace_exit_class(TC_CREATE);
    return r;
}

extern "C" tvrComponentIdT tvr_SetComponent(tvrComponentIdT component)
{
    if (!fli_trace_on)
        return tvr_SetComponent_body(component);
    fli_trace_enter_class("tvr_SetComponent", TC_RUN);
    fli_trace_arg_handle(component, TK_COMPONENT);
    fli_trace_args_done();
    tvrComponentIdT r = tvr_SetComponent_body(component);
    fli_trace_return_handle(r, TK_COMPONENT);
    fli_trace_exit_class(TC_RUN);
    return r;
}

extern "C" long long tvr_EvalComponent(void)
{
    if (!fli_trace_on)
        return tvr_EvalComponent_body();
    fli_trace_enter_class("tvr_EvalComponent", TC_RUN);
    fli_trace_args_done();
    long long r = tvr_EvalComponent_body();
    // The cast applies to the traced value only; the caller gets all 64 bits of r.
    fli_trace_return_long((long)r);
    fli_trace_exit_class(TC_RUN);
    return r;
}

extern "C" long long tvr_SetNowDouble(double time)
{
    if (!fli_trace_on)
        return tvr_SetNowDouble_body(time);
    fli_trace_enter_class("tvr_SetNowDouble", TC_RUN);
    // The trace gets the double as passed, before the body converts it to ticks.
    fli_trace_arg_double(time);
    fli_trace_args_done();
    long long r = tvr_SetNowDouble_body(time);
    fli_trace_return_long((long)r);
    fli_trace_exit_class(TC_RUN);
    return r;
}

extern "C" void tvr_Initialize(void)
{
    if (!fli_trace_on)
        return tvr_Initialize_body();
    fli_trace_enter_class("tvr_Initialize", TC_PLAIN);
    fli_trace_args_done();
    tvr_Initialize_body();
    fli_trace_exit_class(TC_PLAIN);
}
