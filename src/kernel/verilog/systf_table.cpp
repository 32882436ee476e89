/*
 * Holds the built-in system tasks and functions as a constant table and hands it, row by row, to
 * whichever task layer has bound systf_registry. Registration therefore has to come after that
 * binding, since the default hook only reports a fatal error. Once entered, a row's routines are
 * called with a reason code, and many rows name one routine for both the check and the call, which
 * then tells the two apart by that code. The rest are small routines that rows share: the argument
 * reports, which add file, line and task name to a text, the result widths, and the hook that
 * stores a module's time unit.
 */
#include "kernel/verilog/systf_table.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "kernel/verilog/display.h"
#include "kernel/verilog/file_tasks.h"
#include "kernel/verilog/readmem.h"
#include "kernel/verilog/systf_args.h"
#include "kernel/verilog/systf_drivers.h"
#include "kernel/verilog/systf_dump.h"
#include "kernel/verilog/systf_math.h"
#include "kernel/verilog/systf_pla.h"
#include "kernel/verilog/systf_queue.h"
#include "kernel/verilog/systf_time.h"
#include "shared/base/messages.h"

// $sdf_annotate lives with the SDF annotator, which binds it here.
systf_routine vl_sdf_annotate_task = systf_not_built;
// The constant table holds this forwarder and not the pointer's value, so an annotator that binds
// vl_sdf_annotate_task after registration still takes effect. The row uses it for check and call
// alike; while systf_not_built is bound, the check passes and the call reports the fatal error.
static int sdf_annotate_entry(int data, int reason, int argument)
{
    return vl_sdf_annotate_task(data, reason, argument);
}

// data comes back to the routine as its first argument, which lets several rows share one routine.
// The display family passes the letter of its default radix. The array and plane rows pass a sum:
// 1 for plane, 0, 2, 4 or 6 for and, nand, or, nor, and 8 for sync, so $sync$nor$plane is 8 + 6 +
// 1 = 15. A new row of that family has to keep to this coding.
#define TASK(name, call, check, misc, data) {name, SYSTF_TASK, 0, call, check, nullptr, misc, data, 1}
// Unlike TASK it takes a sizetf, which gives the width of the result; some rows leave it null.
#define FUNC(name, call, check, size, misc, data) \
    {name, SYSTF_FUNCTION, SYSTF_FUNCTION_SIZED, call, check, size, misc, data, 1}

// Rows whose calltf is null belong to tasks not built yet: they keep their
// place in the order and are entered with systf_not_built as their calltf.
const systf_builtin_row systf_builtin_rows[] = {
    TASK("$display", systf_display, display_checktf, nullptr, 'd'),
    TASK("$displayb", systf_display, display_checktf, nullptr, 'b'),
    TASK("$displayo", systf_display, display_checktf, nullptr, 'o'),
    TASK("$displayh", systf_display, display_checktf, nullptr, 'h'),
    TASK("$write", systf_write, display_checktf, nullptr, 'd'),
    TASK("$writeb", systf_write, display_checktf, nullptr, 'b'),
    TASK("$writeo", systf_write, display_checktf, nullptr, 'o'),
    TASK("$writeh", systf_write, display_checktf, nullptr, 'h'),
    TASK("$strobe", systf_strobe, display_checktf, systf_strobe, 'd'),
    TASK("$strobeb", systf_strobe, display_checktf, systf_strobe, 'b'),
    TASK("$strobeo", systf_strobe, display_checktf, systf_strobe, 'o'),
    TASK("$strobeh", systf_strobe, display_checktf, systf_strobe, 'h'),
    TASK("$monitor", systf_monitor, display_checktf, systf_monitor, 'd'),
    TASK("$monitorb", systf_monitor, display_checktf, systf_monitor, 'b'),
    TASK("$monitoro", systf_monitor, display_checktf, systf_monitor, 'o'),
    TASK("$monitorh", systf_monitor, display_checktf, systf_monitor, 'h'),
    TASK("$monitoron", systf_monitoron, systf_checktf_noargs, nullptr, 0),
    TASK("$monitoroff", systf_monitoroff, systf_checktf_noargs, nullptr, 0),
    TASK("$fdisplay", systf_fdisplay, fdisplay_checktf, nullptr, 'd'),
    TASK("$fdisplayb", systf_fdisplay, fdisplay_checktf, nullptr, 'b'),
    TASK("$fdisplayo", systf_fdisplay, fdisplay_checktf, nullptr, 'o'),
    TASK("$fdisplayh", systf_fdisplay, fdisplay_checktf, nullptr, 'h'),
    TASK("$fwrite", systf_fwrite, fdisplay_checktf, nullptr, 'd'),
    TASK("$fwriteb", systf_fwrite, fdisplay_checktf, nullptr, 'b'),
    TASK("$fwriteo", systf_fwrite, fdisplay_checktf, nullptr, 'o'),
    TASK("$fwriteh", systf_fwrite, fdisplay_checktf, nullptr, 'h'),
    TASK("$fstrobe", systf_fstrobe, fdisplay_checktf, systf_fstrobe, 'd'),
    TASK("$fstrobeb", systf_fstrobe, fdisplay_checktf, systf_fstrobe, 'b'),
    TASK("$fstrobeo", systf_fstrobe, fdisplay_checktf, systf_fstrobe, 'o'),
    TASK("$fstrobeh", systf_fstrobe, fdisplay_checktf, systf_fstrobe, 'h'),
    TASK("$fmonitor", systf_fmonitor, fdisplay_checktf, systf_fmonitor, 'd'),
    TASK("$fmonitorb", systf_fmonitor, fdisplay_checktf, systf_fmonitor, 'b'),
    TASK("$fmonitoro", systf_fmonitor, fdisplay_checktf, systf_fmonitor, 'o'),
    TASK("$fmonitorh", systf_fmonitor, fdisplay_checktf, systf_fmonitor, 'h'),
    TASK("$fclose", systf_fclose, systf_fclose, nullptr, 0),
    FUNC("$fopen", systf_fopen, systf_fopen, nullptr, nullptr, 0),
    TASK("$readmemb", systf_readmemb, systf_readmemb, nullptr, 0),
    TASK("$readmemh", systf_readmemh, systf_readmemh, nullptr, 0),
    TASK("$sreadmemb", systf_sreadmemb, systf_sreadmemb, nullptr, 0),
    TASK("$sreadmemh", systf_sreadmemh, systf_sreadmemh, nullptr, 0),
    FUNC("$getpattern", systf_getpattern, systf_getpattern, getpattern_sizetf, nullptr, 0),
    TASK("$stop", systf_stop, systf_stop, nullptr, 0),
    TASK("$finish", systf_finish, systf_finish, nullptr, 0),
    TASK("$timeformat", systf_timeformat, systf_timeformat, nullptr, 0),
    TASK("$printtimescale", systf_printtimescale, systf_printtimescale, nullptr, 0),
    TASK("$system", systf_system, systf_system, nullptr, 0),
    TASK("$sdf_annotate", sdf_annotate_entry, sdf_annotate_entry, nullptr, 0),
    FUNC("$time", systf_time, systf_checktf_noargs, systf_sizetf_64, time_misctf, 0),
    FUNC("$stime", systf_stime, systf_checktf_noargs, nullptr, nullptr, 0),
    FUNC("$realtime", systf_realtime, systf_checktf_noargs, systf_sizetf_real, nullptr, 0),
    FUNC("$rtoi", systf_rtoi, systf_rtoi, systf_sizetf_signed32, nullptr, 0),
    FUNC("$itor", systf_itor, systf_itor, systf_sizetf_real, nullptr, 0),
    FUNC("$realtobits", systf_realtobits, systf_realtobits, systf_sizetf_64, nullptr, 0),
    FUNC("$bitstoreal", systf_bitstoreal, systf_bitstoreal, systf_sizetf_real, nullptr, 0),
    FUNC("$random", systf_random, systf_random, systf_sizetf_signed32, nullptr, 0),
    FUNC("$test$plusargs", systf_test_plusargs, systf_test_plusargs, nullptr, nullptr, 0),
    FUNC("$countdrivers", systf_countdrivers, countdrivers_checktf, nullptr, nullptr, 0),
    TASK("$async$and$array", systf_pla, systf_pla, systf_pla, 0),
    TASK("$async$nand$array", systf_pla, systf_pla, systf_pla, 2),
    TASK("$async$or$array", systf_pla, systf_pla, systf_pla, 4),
    TASK("$async$nor$array", systf_pla, systf_pla, systf_pla, 6),
    TASK("$async$and$plane", systf_pla, systf_pla, systf_pla, 1),
    TASK("$async$nand$plane", systf_pla, systf_pla, systf_pla, 3),
    TASK("$async$or$plane", systf_pla, systf_pla, systf_pla, 5),
    TASK("$async$nor$plane", systf_pla, systf_pla, systf_pla, 7),
    TASK("$sync$and$array", systf_pla, systf_pla, systf_pla, 8),
    TASK("$sync$nand$array", systf_pla, systf_pla, systf_pla, 10),
    TASK("$sync$or$array", systf_pla, systf_pla, systf_pla, 12),
    TASK("$sync$nor$array", systf_pla, systf_pla, systf_pla, 14),
    TASK("$sync$and$plane", systf_pla, systf_pla, systf_pla, 9),
    TASK("$sync$nand$plane", systf_pla, systf_pla, systf_pla, 11),
    TASK("$sync$or$plane", systf_pla, systf_pla, systf_pla, 13),
    TASK("$sync$nor$plane", systf_pla, systf_pla, systf_pla, 15),
    TASK("$q_initialize", systf_q_initialize, systf_q_initialize, nullptr, 0),
    TASK("$q_add", systf_q_add, systf_q_add, nullptr, 0),
    TASK("$q_remove", systf_q_remove, systf_q_remove, nullptr, 0),
    TASK("$q_exam", systf_q_exam, systf_q_exam, nullptr, 0),
    FUNC("$q_full", systf_q_full, systf_q_full, nullptr, nullptr, 0),
    FUNC("$dist_uniform", systf_dist_uniform, systf_dist_uniform, systf_sizetf_signed32, nullptr, 0),
    FUNC("$dist_normal", systf_dist_normal, systf_dist_normal, systf_sizetf_signed32, nullptr, 0),
    FUNC("$dist_exponential", systf_dist_exponential, systf_dist_exponential, systf_sizetf_signed32, nullptr, 0),
    FUNC("$dist_poisson", systf_dist_poisson, systf_dist_poisson, systf_sizetf_signed32, nullptr, 0),
    FUNC("$dist_chi_square", systf_dist_chi_square, systf_dist_chi_square, systf_sizetf_signed32, nullptr, 0),
    FUNC("$dist_t", systf_dist_t, systf_dist_t, systf_sizetf_signed32, nullptr, 0),
    FUNC("$dist_erlang", systf_dist_erlang, systf_dist_erlang, systf_sizetf_signed32, nullptr, 0),
    TASK("$dumpfile", systf_dumpfile, systf_dumpfile, nullptr, 0),
    TASK("$dumpoff", systf_dumpoff, systf_dumpoff, nullptr, 0),
    TASK("$dumpon", systf_dumpon, systf_dumpon, nullptr, 0),
    TASK("$dumpall", systf_dumpall, systf_dumpall, nullptr, 0),
    TASK("$dumplimit", systf_dumplimit, systf_dumplimit, nullptr, 0),
    TASK("$dumpflush", systf_dumpflush, systf_dumpflush, nullptr, 0),
    TASK("$dumpvars", systf_dumpvars, systf_dumpvars, systf_dumpvars, 0),
};
// Taken from the array itself, so a row added to or removed from the table needs no other change
// here.
const int systf_builtin_row_count = (int)(sizeof systf_builtin_rows / sizeof systf_builtin_rows[0]);

#undef TASK
#undef FUNC

// NOT-BUILT: the task layer binds systf_table_add; until then
// registration reports it as a fatal error and enters nothing.
static void *default_table_add(systf_routine, systf_routine, systf_routine, systf_routine, const char *name, int,
                               int, int, int, int)
{
    // The null returned after the report is what makes vl_register_systasks stop at its first row.
    rt_report(SEV_FATAL, "systf_table_add is not built (registering %s)", name);
    return nullptr;
}

systf_registry_hooks systf_registry = {default_table_add};

void systf_registry_reset_defaults()
{
    // Drops a bound task layer; registering again before a new one is bound ends in the fatal
    // report.
    systf_registry.systf_table_add = default_table_add;
}

// NOT-BUILT: the routines of a table row not built yet; a call of it
// reports the task as a fatal error.
int systf_not_built(int, int reason, int)
{
    // Other reasons pass silently, so a design that merely mentions such a task gets through its
    // checks and fails only when the task is executed.
    if (reason == REASON_CALLTF)
        rt_report(SEV_FATAL, "System task %s is not built", systf_args.task_name());
    return 0;
}

int vl_register_systasks()
{
    int entered = 0;
    // Table order is registration order. The loop ends at the first row the hook answers with
    // null, leaving the earlier rows entered, so a result below systf_builtin_row_count means that
    // registration was cut short.
    for (int i = 0; i < systf_builtin_row_count; i++) {
        const systf_builtin_row *r = &systf_builtin_rows[i];
        // Only the calltf is replaced; a missing checktf, sizetf or misctf is handed on as null.
        systf_routine calltf = r->calltf ? r->calltf : systf_not_built;
        if (!systf_registry.systf_table_add(calltf, r->checktf, r->sizetf, r->misctf, r->name, r->user_data,
                                            r->kind, r->function_type, SYSTF_CALL_TF, r->builtin))
            break;
        entered++;
    }
    return entered;
}

// Shared by the error and the warning form, which differ only in the reporter they pass in. The
// reporter's result is returned unchanged, so a checktf can return it directly as its own.
static int arg_report(int (*reporter)(const char *), const char *text)
{
    const char *file = systf_args.call_file();
    const char *task = systf_args.task_name();
    if (!text)
        text = "has invalid arguments";
    // The extra 32 bytes cover what the three strings don't: the punctuation and spaces, a line
    // number of up to 11 characters, and the terminating zero, 17 bytes at the most.
    size_t size = strlen(file) + strlen(task) + strlen(text) + 32;
    char *msg = (char *)malloc(size);
    // Without memory for the full message the bare text is still reported, only without its file,
    // line and task.
    if (!msg)
        return reporter(text);
    snprintf(msg, size, "%s(%d): %s %s", file, systf_args.call_line(), task, text);
    int r = reporter(msg);
    // The buffer lives only for the duration of the reporter's call, so a reporter that needs the
    // text later has to copy it.
    free(msg);
    return r;
}

int systf_arg_error(const char *text)
{
    return arg_report(systf_args.elab_error, text);
}

int systf_arg_warning(const char *text)
{
    return arg_report(systf_args.elab_warning, text);
}

int systf_checktf_noargs(int, int, int)
{
    // The reason isn't looked at: this routine serves purely as a checktf, beside a separate
    // calltf that does the work.
    if (systf_args.arg_count() > 0)
        return systf_arg_error("does not take arguments");
    return 0;
}

int systf_sizetf_real(int, int, int) { return 0; }
int systf_sizetf_64(int, int, int) { return 64; }
// The sign of the number carries the signedness and its magnitude the width, so -32 must not be
// turned into 32.
int systf_sizetf_signed32(int, int, int) { return -32; }

int time_misctf(int, int reason, int)
{
    // The 15 is an offset that module_unit in the time functions takes off again: a unit of -9 is
    // stored as 6 and read back as -9. Zero there means that nothing was stored. A unit of -15
    // also stores 0, and module_unit then asks the call for the unit, so the answer stays right.
    if (reason == REASON_ENDOFCOMPILE)
        systf_args.set_workarea(systf_args.current_instance(), (intptr_t)(systf_args.time_unit() + 15));
    return 0;
}
