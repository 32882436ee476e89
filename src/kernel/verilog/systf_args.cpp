/*
 * Holds the table of function pointers through which the built-in system tasks reach the
 * task/function layer, plus two options and the time-unit conversion. The table starts as a copy
 * of a constant set of defaults, so a call made before a layer binds its routines lands on a stub
 * instead of a null pointer. A binder overwrites entries of the global table, and the reset copies
 * the constant set back over it. The time conversion sits behind its own pointer, outside the
 * table.
 */
#include "kernel/verilog/systf_args.h"

#include <cmath>

#include "kernel/core/core_message.h"
#include "shared/base/messages.h"

systf_options_rec systf_options = {0, 0};

// NOT-BUILT: the task/function layer binds every entry below; until it
// does, a call reports the routine it needed as a fatal error and answers
// an empty result.
static void not_built(const char *routine)
{
    // The name passed in is that of the underlying routine, not of the table entry, so several
    // entries can report the same one: tf_nodeinfo stands for node type, strength and memory.
    rt_report(SEV_FATAL, "System task argument routine %s is not built", routine);
}

static void *d_current_instance() { not_built("tf_getinstance"); return nullptr; }
static int d_arg_count() { not_built("tf_nump"); return 0; }
static int d_arg_type(int) { not_built("tf_typep"); return TF_NULLPARAM; }
static int d_arg_node_type(int) { not_built("tf_nodeinfo"); return TF_NULL_NODE; }
static int d_arg_width(int) { not_built("tf_sizep"); return 0; }
static const char *d_arg_text(int, int, int) { not_built("tf_strgetp"); return ""; }
static const char *d_arg_cstring(int) { not_built("tf_getcstringp"); return ""; }
static int32_t d_arg_int(int) { not_built("tf_getp"); return 0; }
static double d_arg_real(int) { not_built("tf_getrealp"); return 0.0; }
static int d_arg_take_pvc(int, int) { not_built("systf_arg_take_pvc"); return 0; }
// Value code 3 is X. The result 0 tells the caller that only the value code was set; both strength
// sets stay unwritten.
static int d_arg_strength(int, int *value, int *, int *) { not_built("tf_nodeinfo"); *value = 3; return 0; }
static int d_arg_memory(int, systf_memory_info *) { not_built("tf_nodeinfo"); return 0; }
static void d_put_int(int, int32_t) { not_built("tf_putp"); }
static void d_put_long(int, int64_t) { not_built("tf_putlongp"); }
static void d_put_real(int, double) { not_built("tf_putrealp"); }
static void d_propagate(int) { not_built("tf_propagatep"); }
static const char *d_call_file() { not_built("systf_instance_file"); return ""; }
static int d_call_line() { not_built("systf_instance_line"); return 0; }
static const char *d_task_name() { not_built("systf_instance_name"); return ""; }
static const char *d_scope_name() { not_built("tf_spname"); return ""; }
// Only the name is set; with result 0 the unit and precision keep whatever the caller had in them.
static int d_module_timescale(int, const char **name, int *, int *) { not_built("tf_mipname"); *name = ""; return 0; }
static int d_time_unit() { not_built("tf_gettimeunit"); return 0; }
static int d_sim_precision() { not_built("tf_gettimeprecision"); return 0; }
static void d_rosynchronize(void *) { not_built("tf_irosynchronize"); }
static void d_asynch_on(void *) { not_built("tf_iasynchon"); }
static void d_asynch_off(void *) { not_built("tf_iasynchoff"); }
static void d_set_workarea(void *, intptr_t) { not_built("tf_isetworkarea"); }
static intptr_t d_get_workarea(void *) { not_built("tf_igetworkarea"); return 0; }
static void d_message(int, const char *, const char *, const char *) { not_built("tf_message"); }
static void d_warning(const char *) { not_built("tf_warning"); }
static int d_elab_error(const char *) { not_built("vl_elab_error"); return 0; }
static int d_elab_warning(const char *) { not_built("vl_elab_warning"); return 0; }
static void d_dostop() { not_built("tf_dostop"); }
static void d_confirm_finish(int) { not_built("gui_confirm_verilog_finish"); }
static int d_put_value(int, const vreg *, int) { not_built("tf_putp"); return 0; }
static int d_result_target(int *, int *) { not_built("systf_result_target"); return 0; }

// Transcript text goes through the core's message stream until the command
// layer's transcript takes it.
static void d_transcript(const char *text) { core_printf("%s", text); }

// Initialised by position, so the order must follow the fields of systf_arg_source. Neighbours of
// the same type, such as d_asynch_on and d_asynch_off, would swap without a compile error.
static const systf_arg_source default_args = {
    d_current_instance, d_arg_count, d_arg_type, d_arg_node_type, d_arg_width,
    d_arg_text, d_arg_cstring, d_arg_int, d_arg_real, d_arg_take_pvc,
    d_arg_strength, d_arg_memory, d_put_int, d_put_long, d_put_real, d_propagate,
    d_call_file, d_call_line, d_task_name, d_scope_name, d_module_timescale,
    d_time_unit, d_sim_precision,
    d_rosynchronize, d_asynch_on, d_asynch_off, d_set_workarea, d_get_workarea,
    d_message, d_warning, d_elab_error, d_elab_warning, d_transcript,
    d_dostop, d_confirm_finish,
    d_put_value, d_result_target,
};

systf_arg_source systf_args = default_args;

void systf_args_reset_defaults()
{
    // Drops every binding at once, transcript included, but leaves systf_options and
    // vl_time_convert_hook as they are.
    systf_args = default_args;
}

// Units are exponents of ten: 5 from -9 to -12 gives d = 3 and 5000; 5 from -12 to -9 gives d = -3
// and 0.005. Both must be real exponents: SYSTF_TIMESCALE_NOT_SET would drive f to infinity.
double vl_time_scale_pow10(double value, int from_unit, int to_unit)
{
    int d = from_unit - to_unit;
    double f = 1.0;
    for (int i = 0; i < (d < 0 ? -d : d); i++)
        f *= 10.0;
    // Dividing by a whole power of ten rounds once, whereas a factor such as 0.001 is already
    // inexact.
    return d < 0 ? value / f : value * f;
}

double (*vl_time_convert_hook)(double value, int from_unit, int to_unit) = vl_time_scale_pow10;
